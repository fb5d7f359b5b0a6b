// The conversion of an Access file, in the child and from the parent's side.
#include "transfer/lahman/AccessConversion.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "transfer/lahman/AccessCatalogue.h"
#include "transfer/lahman/StagingCopy.h"
#include "transfer/lahman/StagingRowWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <limits>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

void dumpLahmanTables(LahmanCatalogue& source, const QString& outputFile)
{
    auto db = Database::create(outputFile);
    const QStringList sourceTables = source.tableNames();
    Transaction transaction(*db);
    for (const auto& table : lahmanStagingTables()) {
        const QString sourceTable = sourceTableName(sourceTables, table);
        if (sourceTable.isEmpty())
            continue;
        const QStringList sourceColumns = source.columnNames(sourceTable);
        std::vector<LahmanColumnRequest> wanted;
        std::vector<QString> names;
        QStringList definitions;
        for (const int index : stagingColumnSources(sourceColumns, table)) {
            if (index < 0
                || std::any_of(wanted.begin(), wanted.end(), [index](const auto& r) { return r.index == index; }))
                continue;
            wanted.push_back({index, false}); // as the source gives it
            names.push_back(sourceColumns.at(index));
            definitions << quoteIdentifier(sourceColumns.at(index));
        }
        // A table without any of the columns is kept (with a placeholder column), so that the
        // reader names its columns as missing rather than the whole table.
        db->execute(QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(quoteIdentifier(sourceTable),
                            definitions.isEmpty() ? QStringLiteral("\"-\"") : definitions.join(QLatin1String(", "))));
        if (wanted.empty())
            continue;
        StagingRowWriter writer(*db, sourceTable, names);
        source.readRows(sourceTable, wanted,
            [&](const std::vector<Value>& values, const LahmanRowPlace&) { writer.append(values); });
    }
    transaction.commit();
}

int runAccessConversion(const QString& accessFile, const QString& outputFile)
{
    try {
        AccessCatalogue source(accessFile);
        dumpLahmanTables(source, outputFile);
        return 0;
    } catch (const std::exception& error) {
        QFile::remove(outputFile);
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

void convertAccessFile(const AccessConversionRun& run, const QString& accessFile, const QString& outputFile)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(run.program, {QString::fromLatin1(accessConversionArgument), accessFile, outputFile});
    if (!child.waitForStarted())
        throw LahmanReadError(QStringLiteral("The reader of Access files could not be started."));
    QElapsedTimer clock;
    clock.start();
    while (!child.waitForFinished(50)) {
        if (child.state() == QProcess::NotRunning)
            break;
        if (clock.elapsed() > run.timeoutMs) {
            child.kill();
            child.waitForFinished();
            QFile::remove(outputFile);
            throw LahmanReadError(QStringLiteral("Reading the Access file took too long."));
        }
        if (run.whileWaiting)
            run.whileWaiting();
    }
    const QString said = QString::fromLocal8Bit(child.readAll()).trimmed().section(QLatin1Char('\n'), 0, 0);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !QFile::exists(outputFile)) {
        QFile::remove(outputFile);
        throw LahmanReadError(
            said.isEmpty() ? QStringLiteral("The Access file is damaged or of an unknown kind.") : said);
    }
}

namespace {

const QString ConversionFolderPrefix = QStringLiteral("tarquel-lahman-");

// Whether a process of that ID may be running: told for certain only when there is none. No ID
// a process can have is taken as running.
bool isRunning(qint64 processId)
{
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max())
        return true;
    return ::kill(pid_t(processId), 0) == 0 || errno != ESRCH;
}

} // namespace

std::unique_ptr<QTemporaryDir> newConversionFolder()
{
    return std::make_unique<QTemporaryDir>(
        QDir(QDir::tempPath())
            .filePath(ConversionFolderPrefix + QString::number(QCoreApplication::applicationPid())
                + QStringLiteral("-XXXXXX")));
}

void removeAbandonedConversionFolders()
{
    static const QRegularExpression name(
        QStringLiteral("^%1([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(ConversionFolderPrefix)));
    QDir temporary(QDir::tempPath());
    for (const QString& entry : temporary.entryList(
             {ConversionFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const qint64 processId = match.captured(1).toLongLong();
        if (processId == QCoreApplication::applicationPid() || isRunning(processId))
            continue;
        // Another user's folder is never this program's to remove, whatever it lets in, and what
        // lies in it could be changed while it is removed.
        const QString path = temporary.filePath(entry);
        if (QFileInfo(path).ownerId() != uint(::geteuid()))
            continue;
        QDir(path).removeRecursively();
    }
}
