// The team-versus-team window offscreen: the matrices of one, two and three leagues with the
// inter-league choice, the report view and its team, exports through the recording dialogs, and
// print through the recording printer.
#include "reports/windows/frmTeamVsTeam.h"

#include "data/roster/TeamVsTeam.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/standings/TeamVsTeamWriters.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// Opens the team-versus-team window on seasons of chosen size and checks its win matrices, its
// report view, its exports and its printed page. The fixture registers the window but leaves the
// season empty, so a test calls `season` first and `open` afterwards. Team codes and win counts
// follow a fixed pattern, which lets the expected cells be worked out by hand. `matricesShown`
// sums up which of the four matrix slots are in use, and `exported` runs one export through the
// recording file dialog and returns the bytes written.
class TeamVsTeamWindow : public ::testing::Test {
protected:
    TeamVsTeamWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        reports.registerWindow(ReportKind::TeamVsTeam,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmTeamVsTeam(p, r); });
    }
    ~TeamVsTeamWindow() override
    {
        // The window must really be destroyed, not just scheduled for it, before the program and
        // database members go.
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // `leagues` leagues of `teams` teams each; every team has beaten every other once, the
    // first team of each league its second twice.
    void season(int leagues, int teams)
    {
        Database& db = *program->season.SeasonDb;
        SeasonBuilder builder(db);
        const char* const names[] = {"American League", "National League", "Federal League"};
        const char* const shortNames[] = {"AL", "NL", "FL"};
        for (int lg = 0; lg < leagues; ++lg) {
            // League numbers in the database start at 1 while the loop counts from 0. Teams get
            // codes such as AL0 and names such as "AL Club 0".
            builder.addLeague(lg + 1, names[lg], shortNames[lg]);
            for (int at = 0; at < teams; ++at)
                builder.addTeam(QStringLiteral("%1%2").arg(shortNames[lg]).arg(at),
                    QStringLiteral("%1 Club %2").arg(shortNames[lg]).arg(at), {{"lgIdx", lg + 1}});
        }
        // The pairings are rebuilt after all the teams exist; the updates below change rows that
        // are already there and would miss a team added later.
        RebuildTeamVsTeam(db);
        // This has to come before the next update, which raises some of the pairs to 2; the other
        // way round it would reset them to 1.
        db.execute("UPDATE TeamVsTeam SET vsTeamWins = 1");
        // The patterns look at the last digit of the code alone. AL0 therefore also has two wins
        // over NL1, and in a league of more than ten teams AL10 has two over AL11.
        db.execute("UPDATE TeamVsTeam SET vsTeamWins = 2 WHERE TeamIndex IN (SELECT TeamIdx FROM ZOLTTeams WHERE "
                   "teamID LIKE '%0') AND vsTeamIndex IN (SELECT TeamIdx FROM ZOLTTeams WHERE teamID LIKE '%1')");
    }

    frmTeamVsTeam* open() { return static_cast<frmTeamVsTeam*>(reports.show(*program, ReportKind::TeamVsTeam)); }

    // Returns one flag per matrix slot, and also checks in passing that each title is shown or
    // hidden together with its grid.
    std::vector<bool> matricesShown(frmTeamVsTeam* window)
    {
        std::vector<bool> shown;
        for (int at = 0; at < 4; ++at) {
            EXPECT_EQ(window->lblLeague[at]->isVisibleTo(window), window->grdTeamVsTeam[at]->isVisibleTo(window));
            shown.push_back(window->grdTeamVsTeam[at]->isVisibleTo(window));
        }
        return shown;
    }

    QByteArray exported(CommandButton* button, const QString& name)
    {
        const QString path = folder.path() + "/" + name;
        // Replaces any answers left in the queue, so each call has exactly one path to give. The
        // list of dialogs asked is not cleared and keeps growing across calls within a test.
        folder.fakes.files->choices = {path};
        button->click();
        QFile file(path);
        // A failed open is reported but does not stop the test; the caller then gets an empty
        // array.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    // Declared last and so destroyed first, while the program and the menu it works with are still
    // alive.
    ReportWindows reports;
};

TEST_F(TeamVsTeamWindow, TwoLeaguesShowTheirMatricesAndOnRequestTheInterLeagueOnes)
{
    season(2, 3);
    frmTeamVsTeam* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Team vs Team:  1985 Season");
    EXPECT_EQ(window->lblHeader->text(), "1985 Season Team Vs Team");
    EXPECT_FALSE(window->tabTeamVsTeam->isVisibleTo(window));
    EXPECT_TRUE(window->chkInterLeague->isVisibleTo(window));
    EXPECT_EQ(matricesShown(window), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(window->lblLeague[1]->text(), "National League (read across for wins, down for losses)");
    const GridModel& al = window->tables[0]->grid();
    // Three teams and a heading row make four; the columns count the same way.
    ASSERT_EQ(al.rows(), 4);
    ASSERT_EQ(al.cols(), 4);
    EXPECT_EQ(al.text(0, 2), "AL1");
    EXPECT_EQ(al.text(1, 0), "AL0");
    EXPECT_EQ(al.text(1, 1), "") << "the diagonal stays empty";
    // Rows win and columns lose: AL0 beat AL1 twice, and the mirrored cell below holds AL1's
    // single win over AL0.
    EXPECT_EQ(al.text(1, 2), "2");
    EXPECT_EQ(al.text(2, 1), "1");
    EXPECT_EQ(al.colWidth(1), 510);

    window->chkInterLeague->setChecked(true);
    EXPECT_EQ(matricesShown(window), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(window->lblLeague[2]->text(), "AL vs NL (read across for wins)");
    EXPECT_EQ(window->lblLeague[3]->text(), "NL vs AL (read across for wins)");
    // The fourth matrix turns the third round, with the NL teams down the side and the AL teams
    // across the top.
    EXPECT_EQ(window->tables[3]->grid().text(1, 0), "NL0");
    EXPECT_EQ(window->tables[3]->grid().text(0, 1), "AL0");
}

TEST_F(TeamVsTeamWindow, ReportViewListsEveryTeamOrTheChosenOneAndExportsStillWriteTheMatrices)
{
    season(2, 3);
    frmTeamVsTeam* window = open();
    window->chkShowReport->setChecked(true);
    EXPECT_EQ(matricesShown(window), (std::vector<bool>(4, false)));
    EXPECT_TRUE(window->grdReport->isVisibleTo(window));
    EXPECT_TRUE(window->cmbTeams->isVisibleTo(window));
    EXPECT_EQ(window->cmbTeams->count(), 6);
    // The list runs league by league, so after AL0, AL1, AL2 and NL0 the item at index 4 is NL1.
    EXPECT_EQ(window->cmbTeams->itemText(4), "NL Club 1 (NL1)");
    const GridModel& all = window->reportTable->grid();
    EXPECT_EQ(all.text(0, 3), "Losses");
    EXPECT_EQ(all.rows(), 1 + 6 * 3); // each team and its two league opponents
    EXPECT_EQ(all.text(1, 0), "AL Club 0");
    EXPECT_EQ(all.text(2, 0), "      Versus");
    EXPECT_EQ(all.text(2, 1), "AL1");
    EXPECT_EQ(all.text(2, 2), "2");
    // AL0's losses to AL1 are AL1's wins over AL0, taken from the opposite pair: one, where the
    // wins are two.
    EXPECT_EQ(all.text(2, 3), "1");

    // QComboBox emits `activated` for a choice made by the user and not for setCurrentIndex, so
    // the test sends the signal itself.
    emit window->cmbTeams->activated(4);
    const GridModel& one = window->reportTable->grid();
    // A heading, the line of the chosen team and its two league opponents.
    ASSERT_EQ(one.rows(), 4);
    EXPECT_EQ(one.text(1, 1), "NL1");
    window->chkInterLeague->setChecked(true);
    // NL1 now meets two teams of its own league and three of the other, five opponents under the
    // heading and the team's line: seven rows.
    EXPECT_EQ(window->reportTable->grid().rows(), 1 + 1 + 5) << "the team kept, opponents of both leagues";
    EXPECT_EQ(matricesShown(window), (std::vector<bool>(4, false)));

    ResultLines expected;
    // The second part of the model is left empty, so the expected text holds the matrices alone,
    // although the window is showing the report.
    writeTeamVsTeamText({window->shownModel().matrices, {}}, Place::Window, expected);
    const QByteArray text = exported(window->chkExportText, "tvt.txt");
    EXPECT_EQ(text, expected.bytes());
    EXPECT_TRUE(text.startsWith("American League "));
    // The inter-league box is still checked, so its matrices belong in the export even while they
    // are hidden on screen.
    EXPECT_TRUE(text.contains("NL vs AL "));
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/DATA08/1985 Season/1985 Season_TeamVsTeam"));
    for (const MessageBoxRequest& shown : folder.fakes.messages->shown)
        EXPECT_TRUE(shown.text.startsWith("Written to ")) << "each export says where it went";
}

TEST_F(TeamVsTeamWindow, TheReportsTeamListShowsTheLongestNameWhole)
{
    season(2, 3);
    // 1998's longest club name, with its code, ran past the list's 2750 twips.
    SeasonBuilder(*program->season.SeasonDb).addTeam("TBA", "Tampa Bay Devil Rays", {{"lgIdx", 1}});
    // The extra club came after `season` had rebuilt the pairings; this test looks at the list of
    // names and not at any results.
    frmTeamVsTeam* window = open();
    window->chkShowReport->setChecked(true);
    // Makes sure that the long name is in the list, as the clipping check would otherwise have
    // nothing long to measure.
    ASSERT_GE(window->cmbTeams->findText("Tampa Bay Devil Rays (TBA)"), 0);
    EXPECT_TRUE(clippedComboItems(*window->cmbTeams).isEmpty())
        << qPrintable(clippedComboItems(*window->cmbTeams).join('\n'));
    EXPECT_LE(window->cmbTeams->geometry().right(), window->width());
}

TEST_F(TeamVsTeamWindow, ThreeLeaguesTakeATabEachAndTheExportIsNamedForIt)
{
    season(3, 2);
    frmTeamVsTeam* window = open();
    ASSERT_TRUE(window->tabTeamVsTeam->isVisibleTo(window));
    EXPECT_EQ(window->tabTeamVsTeam->tabText(2), "Federal League");
    EXPECT_EQ(matricesShown(window), (std::vector<bool>{true, false, false, false}));
    window->chkInterLeague->setChecked(true);
    window->tabTeamVsTeam->setCurrentIndex(1);
    // The chosen league's own matrix and one against each of the two other leagues fill three of
    // the four slots.
    EXPECT_EQ(matricesShown(window), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(window->lblLeague[0]->text(), "National League (read across for wins, down for losses)");
    EXPECT_EQ(window->lblLeague[1]->text(), "NL vs AL (read across for wins)");
    EXPECT_EQ(window->lblLeague[2]->text(), "NL vs FL (read across for wins)");

    // From here on the Federal League is chosen, and both the suggested file name and the page's
    // contents must follow the tab.
    window->tabTeamVsTeam->setCurrentIndex(2);
    const QByteArray page = exported(window->chkExportHTML, "tvt.htm");
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/1985 Season_FL_TeamVsTeam"));
    EXPECT_EQ(folder.fakes.files->asked[0].filter, "Tarquel PC Baseball Export Team Vs Team (*.htm)|*.htm");
    EXPECT_TRUE(page.startsWith("<HTML>\r\n"));
    EXPECT_TRUE(page.contains("<b>Federal League </b>"));
    EXPECT_TRUE(page.contains("<b>FL vs NL </b>"));
    // The page covers the chosen tab; the title of another league's own matrix must not slip in.
    EXPECT_FALSE(page.contains("<b>American League </b>"));
    EXPECT_TRUE(exported(window->chkExportExcel, "tvt.xlsx").startsWith("PK"));
}

TEST_F(TeamVsTeamWindow, AMatrixIsShownWholeAndScrollsOnlyWhereTheWindowEnds)
{
    season(1, 14);
    frmTeamVsTeam* window = open();
    EXPECT_FALSE(window->chkInterLeague->isVisibleTo(window));
    EXPECT_EQ(matricesShown(window), (std::vector<bool>{true, false, false, false}));
    GridView* grid = window->grdTeamVsTeam[0];
    // Fourteen clubs and the column with their codes.
    EXPECT_EQ(window->tables[0]->grid().cols(), 15);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << "fourteen clubs fit";
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_EQ(grid->size(), grid->wholeSize());
    EXPECT_LE(window->lblLeague[0]->geometry().bottom(), grid->y()) << "the title stands over the grid";
    // The first window is closed and destroyed before the data changes, so the next `open` builds
    // one that reads the larger season.
    reports.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Forty clubs do not fit: the matrix takes the window's width and scrolls there.
    season(1, 40);
    window = open();
    grid = window->grdTeamVsTeam[0];
    // Forty clubs and the code column make 41. The same database was already filled once for
    // fourteen clubs, so the count is checked as a minimum.
    ASSERT_GE(window->tables[0]->grid().cols(), 41);
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    // QRect's right() is the last pixel inside, hence the + 1. The grid must reach to within its
    // own left margin of the window's edge, with one pixel to spare.
    EXPECT_GE(grid->geometry().right() + 1, window->width() - grid->x() - 1);
    // A tall matrix has to stop above the check box at the bottom instead of covering it.
    EXPECT_LE(grid->geometry().bottom(), window->chkUseGameSettingsReportColors->y());
}

TEST_F(TeamVsTeamWindow, PrintsLandscapeWithoutItsCommandsAndCancelGoesBack)
{
    season(1, 2);
    frmTeamVsTeam* window = open();
    RecordingPrinting& printer = *folder.fakes.printing;
    window->chkPrint->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    const auto& page = printer.printed[0];
    EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(page.scale, 1.0) << "as large as the page allows";
    // The four grids carry their slot number in the control name, so this is the first matrix.
    EXPECT_TRUE(page.visibleControls.contains("grdTeamVsTeam0"));
    EXPECT_TRUE(page.visibleControls.contains("chkUseGameSettingsReportColors"));
    for (const char* hidden : {"chkExportExcel", "chkPrint", "cmdCancel", "chkShowReport"})
        EXPECT_FALSE(page.visibleControls.contains(hidden)) << hidden;
    EXPECT_TRUE(window->chkPrint->isVisible());
    // Bringing the commands back after the print must not reveal a control that was hidden before
    // it.
    EXPECT_FALSE(window->chkInterLeague->isVisibleTo(window)) << "a one-league season keeps it hidden";

    // Tells the window that it came from the main menu, so the cancel has to return there; the
    // recording menu counts that return.
    program->flags.OpenedFromMainMenu = true;
    window->cmdCancel->click();
    // The closed window is deleted here, before `loaded` is asked whether one is still registered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reports.loaded(ReportKind::TeamVsTeam), nullptr);
    EXPECT_EQ(menu.returns, 1);
}

} // namespace
