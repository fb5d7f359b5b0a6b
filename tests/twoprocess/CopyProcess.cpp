/*
 * Runs a separate program as the host or the guest of a game and reads back what it leaves in a
 * shared folder. The role chosen at construction picks the output, journal, result and data names,
 * so both roles can use one folder. Nothing is cached: a query reads the files again, so polling
 * through waitFor sees progress while the process still runs. freePortPair supplies the port that
 * both sides are given before they start.
 */
#include "twoprocess/CopyProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>

CopyProcess::CopyProcess(bool host, QString folder, quint16 port)
    : host_(host)
    , folder_(std::move(folder))
    , port_(port)
{
    // The folder must exist before the process starts in it and its output file is opened there.
    QDir().mkpath(folder_);
    process_.setWorkingDirectory(folder_);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps what was printed before a kill when the copy is started again. Merged channels
    // put standard error into the same file.
    process_.setStandardOutputFile(
        folder_ + (host_ ? QStringLiteral("/host.out") : QStringLiteral("/guest.out")), QIODevice::Append);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARQUEL_DATA_DIR"),
        folder_ + (host_ ? QStringLiteral("/host-data") : QStringLiteral("/guest-data")));
    process_.setProcessEnvironment(environment);
}

CopyProcess::~CopyProcess()
{
    // A test that fails halfway leaves no copy running; the wait lets the process end before its
    // QProcess is destroyed.
    if (!finished()) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void CopyProcess::start()
{
    QStringList arguments{host_ ? QStringLiteral("--host") : QStringLiteral("--guest"), QStringLiteral("--port"),
        QString::number(port_), QStringLiteral("--out"), folder_};
    arguments << options;
    process_.start(QStringLiteral(TARQUEL_NET_COPY), arguments);
    process_.waitForStarted(30000);
}

void CopyProcess::kill()
{
    process_.kill();
    // Waiting here lets finished() hold on return and the old process let go of its files before
    // start() is called again.
    process_.waitForFinished(10000);
}

std::vector<JournalLine> CopyProcess::journal() const
{
    std::vector<JournalLine> lines;
    QFile file(folder_ + (host_ ? QStringLiteral("/host.journal") : QStringLiteral("/guest.journal")));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QList<QByteArray> parts = raw.split('\t');
        // Skips the empty piece after the last newline and a line that has no tab yet.
        if (parts.size() < 2)
            continue;
        // The text is cut from the raw line so that its own tabs survive: in "12, tab, box, tab,
        // a, tab, b" it starts at 2 + 3 + 2 = 7 and is "a, tab, b".
        lines.push_back({parts[0].toLongLong(), QString::fromUtf8(parts[1]),
            parts.size() > 2 ? QString::fromUtf8(raw.mid(parts[0].size() + parts[1].size() + 2)) : QString()});
    }
    return lines;
}

bool CopyProcess::journalHas(const QString& kind) const
{
    for (const JournalLine& line : journal())
        if (line.kind == kind)
            return true;
    return false;
}

QStringList CopyProcess::journalTexts(const QString& kind) const
{
    QStringList texts;
    for (const JournalLine& line : journal())
        if (line.kind == kind)
            texts << line.text;
    return texts;
}

QString CopyProcess::result(const QString& name) const
{
    QFile file(
        folder_ + (host_ ? QStringLiteral("/host-") : QStringLiteral("/guest-")) + name + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString CopyProcess::tail() const
{
    const std::vector<JournalLine> lines = journal();
    QStringList shown;
    // With 30 lines this starts at 5; the test comes first because the unsigned size would wrap
    // below 25.
    for (std::size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i)
        shown << QStringLiteral("%1 %2 %3").arg(lines[i].ms).arg(lines[i].kind, lines[i].text.left(300));
    QFile printed(folder_ + (host_ ? QStringLiteral("/host.out") : QStringLiteral("/guest.out")));
    if (printed.open(QIODevice::ReadOnly))
        shown << QString::fromUtf8(printed.readAll().right(2000));
    return (host_ ? QStringLiteral("host:\n") : QStringLiteral("guest:\n")) + shown.join(QLatin1Char('\n'));
}

quint16 freePortPair()
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The range is 20000 to 59999, so port + 1 stays within 16 bits. Both listeners close on
        // return, leaving the ports for the copies; 0 means that 200 tries found no pair.
        const auto port = quint16(20000 + QRandomGenerator::global()->bounded(40000));
        QTcpServer main;
        QTcpServer side;
        if (main.listen(QHostAddress::AnyIPv4, port) && side.listen(QHostAddress::AnyIPv4, quint16(port + 1)))
            return port;
    }
    return 0;
}

bool waitFor(double seconds, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tried before the clock, so it is looked at once even with zero seconds.
    while (!done()) {
        if (clock.elapsed() > qint64(seconds * 1000))
            return false;
        // The processes' ends are noticed by the event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(100);
    }
    return true;
}
