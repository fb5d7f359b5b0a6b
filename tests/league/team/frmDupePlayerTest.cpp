// The duplicate player report opened from the league organiser: its lists, a row chosen by a
// click and its flag switched and back, and the return to the organiser.
#include "league/team/windows/frmDupePlayer.h"

#include "league/organiser/OrganiserWindowRig.h"
#include "platform/forms/GridView.h"
#include "support/ContrastChecks.h"

#include <QApplication>
#include <QTabBar>

namespace {

// Drives the report through real clicks and key presses, then checks both the grid text and the
// season database. Each test adds its season rows before calling openReport, which registers the
// report with the organiser, opens it from the organiser's button and hands back the shown window.
// The helpers then click a row or read a cell of that window, and Cancel closes it again.
class frmDupePlayerTest : public OrganiserWindowTest {
protected:
    frmDupePlayer& openReport()
    {
        OrganiserLinks links;
        // The callback is the report's way back to the organiser, which openReport expects to find
        // disabled while the report is open and the first test expects enabled again after Cancel.
        links.windows["frmDupePlayer"] = [](Program& program, LeagueOrganiser& organiser) {
            return new frmDupePlayer(program, [&organiser] { organiser.returnToOrganiser(); });
        };
        frmLeagues& leagues = open(std::move(links));
        auto* button = control<CommandButton>("chkDupePlayer");
        EXPECT_TRUE(button->isEnabled());
        button->click();
        EXPECT_FALSE(leagues.isEnabled());
        auto* report = qobject_cast<frmDupePlayer*>(shownWindow("frmDupePlayer"));
        EXPECT_TRUE(report);
        return *report;
    }
    void clickRow(GridView* grid, int row)
    {
        // Column 2 holds the player's name. visualRect answers in viewport coordinates, so the
        // click goes to the viewport and not to the grid widget.
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString cell(frmDupePlayer& report, int row, int col) { return report.grdPlayers->grid().text(row, col); }
};

} // namespace

TEST_F(frmDupePlayerTest, ListsTheDuplicatesAndSwitchesTheChosenRow)
{
    // The id is kept because the season has another Rod Carew at CAL, so a query by name could not
    // tell the two rows apart.
    const qint32 carewBos = season.addBatter("BOS", "Rod Carew");
    season.addPitcher("ATL", "Mike Witt", {{"pitcherType", "R"}});
    frmDupePlayer& report = openReport();
    EXPECT_TRUE(report.windowTitle().endsWith("(Season: Test 1985)"));
    // Row 0 is the heading and row 1 Rod Carew, so the count takes in one row more.
    ASSERT_EQ(report.grdPlayers->grid().rows(), 3);
    EXPECT_EQ(cell(report, 0, 2), "Player");
    EXPECT_EQ(cell(report, 1, 2), "Rod Carew");
    EXPECT_EQ(cell(report, 1, 3), "Boston Red Sox");
    EXPECT_EQ(cell(report, 1, 4), "Active");

    // Nothing chosen yet: the warning, nothing written.
    report.chkActInact->click();
    EXPECT_EQ(folder.fakes.messages->last().text, "Please select Player Name");
    EXPECT_EQ(folder.fakes.messages->last().title, "Team Management - Activate/Inactivate Player");

    clickRow(report.grdPlayers, 1);
    report.chkActInact->click();
    EXPECT_EQ(cell(report, 1, 4), "Inactive");
    // A set flag is stored as -1 and a cleared one as 0. The count below shows that his namesake
    // was left alone.
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE playerID = ?", {carewBos}).toFlag(), -1);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE Inactive <> 0").toInt64(), 1);

    // The choice stays with its row across the tabs: the pitchers' tab, then the press.
    QTest::mouseClick(report.tabDupePlayer, Qt::LeftButton, {}, report.tabDupePlayer->tabRect(1).center());
    ASSERT_EQ(report.grdPlayers->grid().cols(), 6);
    EXPECT_EQ(cell(report, 1, 4), "Reliever");
    EXPECT_EQ(cell(report, 2, 4), "Starter");
    report.chkActInact->click();
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE playerID = ?", {carewBos}).toFlag(), 0);
    // The pitchers' list has a row 1 too, so this proves the press went to the batter chosen
    // earlier and not to the same row of the new tab.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTPitchers WHERE Inactive <> 0").toInt64(), 0);

    report.chkCancel->click();
    EXPECT_FALSE(shownWindow("frmDupePlayer"));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(frmDupePlayerTest, ATabChosenFromTheKeyboardShowsItsList)
{
    season.addBatter("BOS", "Rod Carew");
    season.addPitcher("ATL", "Mike Witt", {{"pitcherType", "R"}});
    frmDupePlayer& report = openReport();
    report.tabDupePlayer->setFocus();
    QTest::keyClick(report.tabDupePlayer, Qt::Key_Right);
    ASSERT_EQ(report.tabDupePlayer->currentIndex(), 1);
    ASSERT_EQ(report.grdPlayers->grid().cols(), 6);
    EXPECT_EQ(cell(report, 1, 2), "Mike Witt");
    QTest::keyClick(report.tabDupePlayer, Qt::Key_Left);
    ASSERT_EQ(report.tabDupePlayer->currentIndex(), 0);
    EXPECT_EQ(cell(report, 1, 2), "Rod Carew");
    report.chkCancel->click();
}

TEST_F(frmDupePlayerTest, ItsTabsReadOnTheDarkGreenWindowUnderEveryDesktop)
{
    season.addBatter("BOS", "Rod Carew");
    for (const QPalette& desktop : {QApplication::palette(), darkDesktopPalette(), highContrastDesktopPalette()}) {
        // Local to the loop body, so each palette lasts until its own report has been cancelled.
        DesktopPalette colours(desktop);
        frmDupePlayer& report = openReport();
        // Joining the list puts the offending texts themselves into the failure message.
        EXPECT_EQ(faintTexts(report).join(QLatin1Char('\n')).toStdString(), "");
        report.chkCancel->click();
    }
}
