// The guest's report page window on the offscreen platform: the page of the last start-up shown
// read-only, nothing in it fetched or followed; a page that never came gives the warning.
#include "support/TestDataFolder.h"

#include "net/startup/GuestReportPages.h"
#include "net/windows/frmGuestReportPage.h"
#include "platform/ui/ColorNumbers.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

// Puts a guest's page into a test data folder and opens the window on it. GuestPageWriter writes
// the lines and returns the file's name, the test stores that name in net.GuestPages, and
// openGuestReportPage finds the page through it, so the name has to be stored before the window is
// opened. Closing leaves the window to a deferred delete, which both tests deliver by hand before
// they check the tracking pointer and the count of close callbacks.
TEST(GuestReportPageWindow, ShowsTheLastStartUpsPageOrSaysItIsNotAvailable)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    int closed = 0;

    // No page name is stored yet. The callback still runs although no window was made, which is
    // why closed is 1 below.
    EXPECT_EQ(openGuestReportPage(*program, GuestReportPage::Standings, [&] { ++closed; }), nullptr);
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_EQ(
        folder.fakes.messages->last().text, QStringLiteral("Report not available to Internet Guest - file not found"));
    EXPECT_EQ(folder.fakes.messages->last().title, QStringLiteral("Game Play Reports"));
    EXPECT_EQ(*folder.fakes.messages->last().colors.background, rgbNumber(255, 69, 0)) << "a game's warning";
    EXPECT_EQ(closed, 1);

    // A name the guest's own files never hold does not reach outside the pages' folder.
    program->net.GuestPages[std::size_t(GuestReportPage::Standings)] = QStringLiteral("../InternetLog.txt");
    // An empty callback must be accepted on this path too. The message count is cumulative, so 2
    // means one more warning.
    EXPECT_EQ(openGuestReportPage(*program, GuestReportPage::Standings, {}), nullptr);
    EXPECT_EQ(folder.fakes.messages->shown.size(), 2u);

    GuestPageWriter writer(program->app.DataPath, QDateTime(QDate(1998, 6, 1), QTime(20, 15)));
    QString error;
    // Each append returns the page's name, which replaces the outside path stored above. The image
    // address and the file link are there as things the window must leave alone.
    for (const char* line : {"<html><body><h1>Standings</h1>", "<img src=\"http://127.0.0.1:1/x.png\">",
             "<a href=\"file:///etc/passwd\">Boston, 10-4</a>", "</body></html>"})
        program->net.GuestPages[std::size_t(GuestReportPage::Standings)]
            = *writer.append(GuestReportPage::Standings, QString::fromLatin1(line), error);
    QPointer<frmGuestReportPage> window = openGuestReportPage(*program, GuestReportPage::Standings, [&] { ++closed; });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Standings"));
    auto* page = window->findChild<QTextBrowser*>(QStringLiteral("txtPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isReadOnly());
    EXPECT_FALSE(page->openLinks());
    EXPECT_FALSE(page->openExternalLinks());
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Boston, 10-4")));
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 768);
    window->close();
    // No event loop runs here, so without this call the closed window would still exist and the
    // QPointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    // One call came from the missing page and one from this window.
    EXPECT_EQ(closed, 2);
}

// The host's pages lay their tables out in narrow percentage columns: each cell keeps its text on
// one line (the table grows, with a scroll bar), and the window goes at Escape as at Close.
TEST(GuestReportPageWindow, KeepsEachCellOnOneLineAndClosesAtEscape)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    GuestPageWriter writer(program->app.DataPath, QDateTime(QDate(1985, 6, 1), QTime(20, 15)));
    // The columns ask for 16% and eight times 4% of a table that is itself 57% wide. In a 1000
    // pixel view the first gets about 91 pixels, and names with spaces, such as "Last 10", could
    // wrap.
    QString row = QStringLiteral("<tr><td width='16%'><b>American League East</b></td>");
    for (const char* cell : {"Won", "Lost", "Pct", "Streak", "Last 10", ".000", "GIDP", "WHIP"})
        row += QStringLiteral("<td width='4%'><b>%1</b></td>").arg(QLatin1String(cell));
    QString error;
    for (const QString& line : {QStringLiteral("<HTML><BODY><table border='0' width='57%' id='table1'>"), row,
             QStringLiteral("</table></BODY></HTML>")})
        program->net.GuestPages[std::size_t(GuestReportPage::Standings)]
            = *writer.append(GuestReportPage::Standings, line, error);
    int closed = 0;
    QPointer<frmGuestReportPage> window = openGuestReportPage(*program, GuestReportPage::Standings, [&] { ++closed; });
    ASSERT_TRUE(window);
    QTextDocument& page = *window->txtPage->document();
    // Lays the page out at the visible width, so the line counts below are those a reader would
    // see. The document belongs to the window and must not be used after Escape.
    page.setTextWidth(window->txtPage->viewport()->width());
    QStringList broken;
    // A table cell's text is a block of its own, so a block with more than one line is a wrapped
    // cell.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        if (block.layout() && block.layout()->lineCount() > 1)
            broken << block.text();
    EXPECT_TRUE(broken.isEmpty()) << broken.join(QStringLiteral(", ")).toStdString();

    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(closed, 1);
}
