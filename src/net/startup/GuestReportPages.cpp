/*
 * Carries report pages as single lines and rebuilds them as files. One table ties each page to its
 * message code, file name word and progress text. pageRecords cuts a page's text into one record
 * per line, and GuestPageWriter::append adds such lines, one per call and in call order, to a file
 * named after the page and the start-up time. The writer keeps a started flag and a byte count per
 * page between calls, and both reset when a page is abandoned.
 */
#include "net/startup/GuestReportPages.h"

#include "net/protocol/Messages.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>

namespace {

struct PageInfo {
    MessageCode code;
    const char* word;
    const char* progress;
};

// The page's numeric value is the index, so the rows must stand in the enum's order.
const PageInfo& infoOf(GuestReportPage page)
{
    static const std::array<PageInfo, kGuestReportPages.size()> pages = {{
        {MessageCode::BLD, "BattingLeaders_", "Receiving Batting Leader data from host - please wait ..  "},
        {MessageCode::PLD, "PitchingLeaders_", "Receiving Pitching Leader data from host - please wait ..  "},
        {MessageCode::STN, "Standings_", "Receiving League Standings data from host - please wait ..  "},
        {MessageCode::LGS, "LeagueStats_", "Receiving League Stats data from host - please wait ..  "},
        {MessageCode::TMS, "TeamStats_", "Receiving Team Stats data from host - please wait ..  "},
    }};
    return pages[std::size_t(page)];
}

// Accepts a single path component only: "..", "a/b" or "C:x" could lead out of the folder that
// guestPagePath joins the name to.
bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace

MessageCode pageCode(GuestReportPage page)
{
    return infoOf(page).code;
}

std::optional<GuestReportPage> pageOfCode(MessageCode code)
{
    for (GuestReportPage page : kGuestReportPages)
        if (infoOf(page).code == code)
            return page;
    return std::nullopt;
}

QString pageProgressText(GuestReportPage page)
{
    return QString::fromLatin1(infoOf(page).progress);
}

std::vector<StartupRecord> pageRecords(const HostReportPage& page)
{
    std::vector<StartupRecord> records;
    if (page.text.isEmpty())
        return records;
    // "a\r\nb\n" splits into "a\r", "b" and an empty tail; the tail is dropped and the "\r"
    // chopped, leaving "a" and "b". Blank lines inside the page stay as records with empty text.
    QStringList lines = page.text.split(QLatin1Char('\n'));
    if (page.text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        records.push_back(StartupRecord{pageCode(page.page), {line}});
    }
    return records;
}

QString guestPagesFolder(const QString& dataPath)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08\\Internet Guest Game Results"));
}

// The time goes down to the minute only, so start-ups within the same minute share their file
// names.
QString guestPageFileName(GuestReportPage page, const QDateTime& startup)
{
    return QLatin1String(infoOf(page).word) + QStringLiteral("InternetGuest_")
        + startup.toString(QStringLiteral("MM-dd-yyyy-HHmm")) + QStringLiteral(".htm");
}

std::optional<QString> guestPagePath(const QString& dataPath, const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return std::nullopt;
    return QDir(guestPagesFolder(dataPath)).filePath(fileName);
}

GuestPageWriter::GuestPageWriter(QString dataPath, QDateTime startup)
    : dataPath_(std::move(dataPath))
    , startup_(std::move(startup))
{
}

// Returns the file's name once the line is on disk. On failure it returns nothing and fills
// `error`; `diskRefused` tells a folder or file failure from a page over the limit.
std::optional<QString> GuestPageWriter::append(
    GuestReportPage page, const QString& line, QString& error, bool* diskRefused)
{
    const QByteArray bytes = line.toUtf8() + "\r\n";
    qint64& written = written_[std::size_t(page)];
    if (diskRefused)
        *diskRefused = false;
    const QString name = guestPageFileName(page, startup_);
    bool& started = started_[std::size_t(page)];
    QFile file(*guestPagePath(dataPath_, name));
    // A page cut short is of no use: what this start-up wrote of it goes with it.
    const auto abandon = [&] {
        // A file this writer has neither started nor opened is left alone, even if it bears the
        // same name.
        if (started || file.isOpen()) {
            file.close();
            QFile::remove(file.fileName());
        }
        started = false;
        written = 0;
    };
    // Counts UTF-8 bytes with the line ending, so "abc" adds 5; a page of exactly the limit still
    // fits.
    if (written + bytes.size() > kMaxGuestPageBytes) {
        abandon();
        error = QStringLiteral("the page is too long");
        return std::nullopt;
    }
    const auto refused = [&](const QString& why) {
        if (diskRefused)
            *diskRefused = true;
        error = why;
        return std::nullopt;
    };
    const QString folder = guestPagesFolder(dataPath_);
    if (!QDir().mkpath(folder))
        return refused(QStringLiteral("The folder \"%1\" could not be made: check the disk, then join the game again")
                           .arg(QDir::toNativeSeparators(folder)));
    const auto unwritten = [&] {
        // Read before abandon(), because closing and removing the file clear its error.
        const QString why = file.errorString();
        abandon();
        return refused(
            QStringLiteral("The page \"%1\" could not be written (%2): check the disk, then join the game again")
                .arg(QDir::toNativeSeparators(file.fileName()), why));
    };
    if (!file.open(started ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
        return unwritten();
    // write() may only fill QFile's buffer, so a full disk can first show at flush().
    if (file.write(bytes) != bytes.size() || !file.flush())
        return unwritten();
    file.close();
    started = true;
    written += bytes.size();
    return name;
}
