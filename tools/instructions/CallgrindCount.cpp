// Instruction counts of a run from valgrind's callgrind.
#include "CallgrindCount.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <unordered_map>
#include <vector>

namespace {

// The function asked for that `name` ("SeasonRunner::playGame(PlayedGame&)", or "...'2" for a
// call within a recursion) stands for, or -1.
int askedIndex(const QString& name, const QStringList& functions)
{
    // The first asked name that fits wins, so the result is an index into `functions`, the same
    // one that readCallgrindFile uses for its sums.
    for (int i = 0; i < functions.size(); ++i) {
        const QString& asked = functions[i];
        // Testing the next character keeps "SeasonRunner::run" from also taking in a function such
        // as "SeasonRunner::runNext". The size test comes first, so the index stays within the
        // name.
        if (name.startsWith(asked)
            && (name.size() == asked.size() || name[asked.size()] == QLatin1Char('(')
                || name[asked.size()] == QLatin1Char('\'')))
            return i;
    }
    return -1;
}

// A name line's value, "(12) name" or "(12)" once the number has been named: the number and the
// name it stands for.
QString namedValue(QStringView value, std::unordered_map<qint64, QString>& names)
{
    // A value without a number in parentheses is the name itself and is not remembered.
    if (!value.startsWith(u'('))
        return value.toString();
    const qsizetype close = value.indexOf(u')');
    if (close < 0)
        return value.toString();
    // For "(12) main", `close` is 3, the id is 12 and the name "main" is stored. A later "(12)"
    // has nothing after the parenthesis, so the stored name is returned, or an empty one if the
    // number was never named.
    const qint64 id = value.mid(1, close - 1).toLongLong();
    const QStringView name = value.mid(close + 1).trimmed();
    if (!name.isEmpty())
        names[id] = name.toString();
    return names[id];
}

// Cost lines open with a position: a number, or one relative to the line before ("+3", "-2", "*").
// Header and name lines open with a letter.
bool isCostLine(QStringView line)
{
    if (line.isEmpty())
        return false;
    const QChar first = line.front();
    return first.isDigit() || first == u'+' || first == u'-' || first == u'*';
}

} // namespace

std::optional<CallgrindCounts> readCallgrindFile(const QString& path, const QStringList& functions, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1 cannot be read").arg(path);
        return std::nullopt;
    }
    CallgrindCounts counts;
    for (const QString& function : functions)
        counts.functions[function] = 0;
    std::vector<std::uint64_t> inclusive(size_t(functions.size()), 0);
    // Shared by the fn= and cfn= lines, because callgrind numbers functions in one sequence and
    // may name one first in either.
    std::unordered_map<qint64, QString> names;
    int positions = 1;
    int irColumn = 0;
    bool sawEvents = false;
    bool summed = false;
    int current = -1; // the asked function whose lines these are, or -1
    // The asked function that the last cfn= line named, or -1.
    int callee = -1;
    bool callCost = false; // the next cost line is a call's, its callee's whole cost
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringView text(line);
        if (isCostLine(text)) {
            // A call's cost line carries the callee's whole cost, so adding it makes the sum
            // inclusive. A call from an asked function to itself is left out: the callee's own
            // lines are already added to the same sum, and its cost would count twice.
            if (current >= 0 && !(callCost && callee == current)) {
                const auto fields = text.split(u' ', Qt::SkipEmptyParts);
                // The costs follow the positions. With "positions: line" and "events: Ir Dr", the
                // line "+3 40 7" has its instructions in field 1, which is 40. Callgrind may leave
                // off trailing zero costs, so a short line adds nothing.
                if (fields.size() > positions + irColumn)
                    inclusive[size_t(current)] += fields[positions + irColumn].toULongLong();
            }
            // Only the one line after calls= is the call's; the next is the function's own again.
            callCost = false;
            continue;
        }
        if (text.startsWith(u"fn=")) {
            current = askedIndex(namedValue(text.mid(3), names), functions);
        } else if (text.startsWith(u"cfn=")) {
            // Resolved even when the caller was not asked for, since this line may be the one that
            // gives the number its name.
            callee = askedIndex(namedValue(text.mid(4), names), functions);
        } else if (text.startsWith(u"calls=")) {
            callCost = true;
        } else if (text.startsWith(u"positions:")) {
            positions = int(text.mid(10).trimmed().split(u' ', Qt::SkipEmptyParts).size());
        } else if (text.startsWith(u"events:")) {
            const auto events = text.mid(7).trimmed().split(u' ', Qt::SkipEmptyParts);
            irColumn = 0;
            for (qsizetype i = 0; i < events.size(); ++i)
                if (events[i] == u"Ir")
                    irColumn = int(i);
            sawEvents = true;
        } else if (text.startsWith(u"summary:") || text.startsWith(u"totals:")) {
            // A file may hold both lines. The first is taken and the other is not added to it.
            if (!summed)
                counts.total = text.mid(text.indexOf(u':') + 1).trimmed().split(u' ')[0].toULongLong();
            summed = true;
        }
    }
    if (!sawEvents || !summed) {
        error = QStringLiteral("%1 is not a callgrind output file").arg(path);
        return std::nullopt;
    }
    for (qsizetype i = 0; i < functions.size(); ++i)
        counts.functions[functions[i]] = inclusive[size_t(i)];
    return counts;
}

std::optional<CallgrindCounts> countInstructions(const QString& program, const QStringList& arguments,
    const QStringList& functions, QString& error, int expectedExit, const QString& logPath)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        error = QStringLiteral("valgrind is not installed (apt-get install valgrind)");
        return std::nullopt;
    }
    // Removed with its contents when this function returns, so the output file has to be read
    // before then.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        error = QStringLiteral("no temporary folder for callgrind's output");
        return std::nullopt;
    }
    const QString output = folder.filePath(QStringLiteral("callgrind.out"));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setStandardOutputFile(logPath.isEmpty() ? QProcess::nullDevice() : logPath);
    run.start(valgrind,
        QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + output,
            QStringLiteral("--dump-instr=no"), program}
            + arguments);
    // -1 waits without a time limit, as a run under callgrind takes many times longer than a plain
    // one.
    if (!run.waitForStarted(-1) || !run.waitForFinished(-1)) {
        error = QStringLiteral("valgrind could not be run: %1").arg(run.errorString());
        return std::nullopt;
    }
    // Valgrind passes on the program's own exit status, so `expectedExit` is compared with what
    // `program` returned.
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != expectedExit) {
        error = QStringLiteral("the run under callgrind ended with status %1%2")
                    .arg(run.exitCode())
                    .arg(logPath.isEmpty() ? QString() : QStringLiteral(" (its output: %1)").arg(logPath));
        return std::nullopt;
    }
    return readCallgrindFile(output, functions, error);
}

QString instructionText(double instructions)
{
    // 12345678 gives "12.35 M" and 1500000000 gives "1.50 G".
    if (instructions >= 1e9)
        return QString::number(instructions / 1e9, 'f', 2) + QStringLiteral(" G");
    return QString::number(instructions / 1e6, 'f', 2) + QStringLiteral(" M");
}

QStringList argumentsWithout(const QStringList& arguments, const QString& flag, bool& found)
{
    QStringList kept;
    found = false;
    for (const QString& argument : arguments) {
        // Only an argument equal to the whole flag is dropped, however often it occurs;
        // "--flag=value" is kept.
        if (argument == flag)
            found = true;
        else
            kept << argument;
    }
    return kept;
}
