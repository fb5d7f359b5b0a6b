// The guest's page files: named after the page and the minute the start-up began, kept inside
// their folder whatever name is asked for, each start-up's page written afresh.
#include "net/startup/GuestReportPages.h"
#include "net/protocol/Messages.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

// Exercises the page files from name to content in a temporary folder, without a window or a
// connection. A page kind and a start-up time give the file name, guestPagePath turns a name into
// a path or refuses it, and GuestPageWriter appends lines and returns the name, or nothing when a
// line is refused. On the sending side, pageRecords cuts a page's text into one record per line.
TEST(GuestReportPages, APageNameWithAPathInItIsRefused)
{
    QTemporaryDir data;
    const QString folder = guestPagesFolder(data.path());
    EXPECT_TRUE(folder.endsWith(QStringLiteral("DATA08/Internet Guest Game Results")));
    EXPECT_EQ(guestPagePath(data.path(), QStringLiteral("Standings_InternetGuest_03-10-2017-1405.htm")),
        folder + QStringLiteral("/Standings_InternetGuest_03-10-2017-1405.htm"));
    // A check for '/' alone would let "..\InternetLog.txt" and "C:page.htm" through; the empty
    // name, the dot names and a line break inside a name are refused as well.
    for (const char* name : {"", ".", "..", "../InternetLog.txt", "..\\InternetLog.txt", "sub/page.htm", "C:page.htm",
             "C:\\Windows\\win.ini", "/etc/passwd", "page\n.htm"})
        EXPECT_FALSE(guestPagePath(data.path(), QString::fromLatin1(name))) << name;
}

TEST(GuestReportPages, EachStartUpWritesItsPagesAfreshUnderItsOwnMinute)
{
    QTemporaryDir data;
    // The seconds are dropped, not rounded: 14:05:59 gives 1405.
    const QDateTime startup(QDate(2017, 3, 10), QTime(14, 5, 59));
    EXPECT_EQ(guestPageFileName(GuestReportPage::Standings, startup),
        QStringLiteral("Standings_InternetGuest_03-10-2017-1405.htm"));
    // Month comes before day and each part is padded: 2 November, 9:07 gives 11-02-2017-0907.
    EXPECT_EQ(guestPageFileName(GuestReportPage::BattingLeaders, QDateTime(QDate(2017, 11, 2), QTime(9, 7))),
        QStringLiteral("BattingLeaders_InternetGuest_11-02-2017-0907.htm"));

    const auto readPage = [&](const QString& name) {
        // An unreadable file gives "missing", so it can't be confused with an empty page.
        QFile file(*guestPagePath(data.path(), name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    };
    QString error;
    // Both rounds use the same start-up time and so the same file name. If the second writer
    // appended to the old file, the content would come out doubled.
    for (int startUp = 0; startUp < 2; ++startUp) {
        GuestPageWriter writer(data.path(), startup);
        // A line arriving a minute later still belongs to the same file.
        const auto first = writer.append(GuestReportPage::Standings, QStringLiteral("<td>Smith, J.</td>"), error);
        // A null string is a blank line of the page, not a refusal.
        const auto second = writer.append(GuestReportPage::Standings, QString(), error);
        const auto third = writer.append(GuestReportPage::Standings, QStringLiteral("Zürich 100%"), error);
        ASSERT_TRUE(first && second && third) << error.toStdString();
        EXPECT_EQ(*first, *third);
        // Lines end in CR LF whatever the platform, and the text is UTF-8, where ü takes two
        // bytes.
        EXPECT_EQ(readPage(*first), QByteArray("<td>Smith, J.</td>\r\n\r\nZ\xc3\xbcrich 100%\r\n"));
    }
}

TEST(GuestReportPages, APageTravelsLineByLineAsItsWriterMadeIt)
{
    // Both line endings split the text, the blank line keeps its record, and the final line break
    // adds no fifth one. The comma in "a, b" stays inside a single field.
    const std::vector<StartupRecord> records
        = pageRecords({GuestReportPage::LeagueStats, QStringLiteral("<html>\r\n\r\n<p>a, b</p>\n</html>\n")});
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], (StartupRecord{MessageCode::LGS, {QStringLiteral("<html>")}}));
    EXPECT_EQ(records[1].fields, std::vector<QString>{QString()});
    EXPECT_EQ(records[2].fields, std::vector<QString>{QStringLiteral("<p>a, b</p>")});
    // An empty page gives no records at all, not one blank one.
    EXPECT_TRUE(pageRecords({GuestReportPage::TeamStats, QString()}).empty());
}

// A page refused after its first lines (the disk full, the page too long) is not left cut short
// among the pages; the pages before it stay whole.
TEST(GuestReportPages, APageRefusedPartWayIsNotLeftCutShort)
{
    const QDateTime startup(QDate(2017, 3, 10), QTime(14, 5));
    // These 18 characters and the line ending take 20 bytes, which fit under the 200 byte limit,
    // while the 4000 characters that follow do not.
    const QString standing = QStringLiteral("<td>Smith, J.</td>");
    const struct {
        const char* refusal;
        QString line;
        qint64 sizeLimit; // 0: none
        bool diskRefused;
    } cases[] = {
        {"the disk", QString(4000, QChar('x')), 200, true},
        {"the length", QString(int(kMaxGuestPageBytes), QChar('x')), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        QTemporaryDir data;
        GuestPageWriter writer(data.path(), startup);
        QString error;
        // The same writer also holds a second page, to show that a refusal removes only the page
        // it concerns.
        const auto leaders = writer.append(GuestReportPage::BattingLeaders, standing, error);
        const auto first = writer.append(GuestReportPage::Standings, standing, error);
        ASSERT_TRUE(leaders && first) << error.toStdString();
        bool diskRefused = false;
        std::optional<QString> next;
        {
            // The limit covers just the refused append: it is destroyed with this block, before
            // the checks. The length case runs without one.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit > 0)
                limit.emplace(rlim_t(c.sizeLimit));
            next = writer.append(GuestReportPage::Standings, c.line, error, &diskRefused);
        }
        EXPECT_FALSE(next);
        // The flag tells the two refusals apart: it is set for the disk and stays false for a page
        // that is too long.
        EXPECT_EQ(diskRefused, c.diskRefused) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(*guestPagePath(data.path(), *first)));
        // A missing file has size 0, so this checks both that the page exists and that it has
        // content.
        EXPECT_TRUE(QFileInfo(*guestPagePath(data.path(), *leaders)).size() > 0);
    }
}
