// The team statistics window offscreen: the team list and the caption, the five views, the
// pitchers' batting, sorting by a column, the totals error, exports with the logo and print.
#include "reports/windows/frmTeamStats.h"
#include "reports/windows/frmLeadersBatting.h"
#include "reports/windows/frmLeagueStats.h"

#include "app/ReportWindowLinks.h"
#include "app/frmMain.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/teamstats/TeamStatsWriters.h"
#include "reports/windows/ReportLinkLabel.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// Opens the team statistics window on a small season database built in a temporary folder and
// checks what it displays, exports and prints. The fixture fills the season with two clubs and
// registers the window, and each test that uses it then works the real controls and reads the grid
// behind them. File dialogs, message boxes and the printer are recording fakes reached through
// `folder.fakes`, so a test queues answers first and inspects the requests afterwards. Extra
// clubs, tournament tables and flags are put in place before the window is opened. The last test
// skips the fixture and goes through the main window's own menu instead.
class TeamStatsWindow : public ::testing::Test {
protected:
    TeamStatsWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        // The factory makes a new window each time the report has to be created, so tests can
        // close it and open a fresh one on changed data.
        reports.registerWindow(ReportKind::TeamStats,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmTeamStats(p, r); });
        SeasonBuilder builder(*program->season.SeasonDb);
        builder.addLeague(1, "American League", "AL");
        // Wins and losses add up to 162 while the stored games are 165. The two differ on purpose
        // of the checks: the batting totals must show 162 and the pitching totals 165, so a mix-up
        // of the sources cannot pass.
        builder.addTeam("BOS", "Boston",
            {{"lgIdx", 1}, {"W", 90}, {"L", 72}, {"AB", 5500}, {"RF", 800}, {"Games", 165}, {"IPOuts", 4350},
                {"ImageFile", "bos.png"}});
        builder.addTeam("NYA", "New York", {{"lgIdx", 1}, {"W", 80}, {"L", 82}});
        builder.addBatter("BOS", "Ann Able", {{"AB", 100}, {"H", 30}, {"Avg", 0.3}});
        // The -1 flag is what puts the asterisk after Bo Baker's name and brings up the label that
        // explains it.
        builder.addBatter("BOS", "Bo Baker", {{"AB", 300}, {"H", 60}, {"Avg", 0.2}, {"NoLongerWithTeam", -1}});
        // Carl Cole has at-bats as well as outs, so he can appear in the pitching view and, on
        // request, among the batters.
        builder.addPitcher("BOS", "Carl Cole", {{"IPOuts", 10}, {"ER", 2}, {"AB", 3}, {"H", 1}});
        builder.addBatter("NYA", "Dee Dunn", {{"AB", 50}});
    }
    ~TeamStatsWindow() override
    {
        // Closing leaves the windows to Qt's deferred deletion, and no event loop runs here to
        // carry it out. Sending those events by hand destroys the windows while the program and
        // the folder they use still exist.
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cast is unchecked and relies on the factory registered in the constructor, which makes a
    // frmTeamStats for this kind.
    frmTeamStats* open() { return static_cast<frmTeamStats*>(reports.show(*program, ReportKind::TeamStats)); }

    // Reads one column from top to bottom, heading and totals rows included, so a single
    // comparison covers the row order, the row count and the texts.
    QStringList column(const GridModel& grid, int col)
    {
        QStringList texts;
        for (int row = 0; row < grid.rows(); ++row)
            texts << grid.text(row, col);
        return texts;
    }

    // Members are destroyed in reverse order: `reports` goes before the program it refers to, and
    // the folder with the database outlives both.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
};

TEST_F(TeamStatsWindow, ListsTheTeamsAndShowsTheFirstsBattingWithItsTotals)
{
    frmTeamStats* window = open();
    ASSERT_EQ(window->cmbTeams->count(), 2);
    EXPECT_EQ(window->cmbTeams->itemText(0), "Boston (BOS)");
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Team Stats:  Boston ");
    EXPECT_EQ(window->lblHeader->text(), "Team Stats Boston ");
    EXPECT_EQ(window->lblStatsHeader->text(), "Batting");
    // This reference serves until the next change to the window; the checks after that ask the
    // table for its grid again.
    const GridModel& grid = window->table->grid();
    EXPECT_EQ(grid.cols(), 25);
    EXPECT_EQ(column(grid, 2), QStringList({"Player", "Ann Able", "Bo Baker*", "Totals"}));
    EXPECT_EQ(grid.text(3, 3), "162"); // wins and losses
    EXPECT_EQ(grid.text(1, 13), ".300");
    EXPECT_TRUE(window->lblNoLongerWithTeam->isVisibleTo(window));
    EXPECT_TRUE(window->chkShowPitcherBat->isVisibleTo(window));

    // The pitchers' batting joins at once; another team comes up in its batting view.
    window->chkShowPitcherBat->setChecked(true);
    EXPECT_EQ(
        column(window->table->grid(), 2), QStringList({"Player", "Ann Able", "Bo Baker*", "Carl Cole", "Totals"}));
    // Leaving the batting view first is what gives the later check for tab 0 a meaning: choosing a
    // club has to reset the tab.
    window->tabTeamStats->setCurrentIndex(3);
    window->cmbTeams->setCurrentIndex(1);
    EXPECT_EQ(window->tabTeamStats->currentIndex(), 0);
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Team Stats:  New York ");
    EXPECT_EQ(column(window->table->grid(), 2), QStringList({"Player", "Dee Dunn", "Totals"}));
    // New York's one batter has no departed flag, so the label must disappear again after Boston
    // had shown it.
    EXPECT_FALSE(window->lblNoLongerWithTeam->isVisibleTo(window));
}

TEST_F(TeamStatsWindow, TheOtherViewsAndTheirSorts)
{
    frmTeamStats* window = open();
    window->tabTeamStats->setCurrentIndex(3);
    EXPECT_EQ(window->lblStatsHeader->text(), "Pitching");
    EXPECT_FALSE(window->chkShowPitcherBat->isVisibleTo(window));
    const GridModel& pitching = window->table->grid();
    EXPECT_EQ(pitching.cols(), 23);
    // Ten outs are three full innings and one out, written 3.1; the digit after the point counts
    // outs, not tenths.
    EXPECT_EQ(pitching.text(1, 13), "3.1");
    // Row 2 is the totals line, since Boston has one pitcher below the heading row.
    EXPECT_EQ(pitching.text(2, 8), "165"); // the stored games
    EXPECT_EQ(pitching.text(2, 21), "...");

    window->tabTeamStats->setCurrentIndex(2);
    EXPECT_EQ(window->table->grid().cols(), 19);

    // The first sort is descending, the next ascending; the totals row stays last.
    window->tabTeamStats->setCurrentIndex(0);
    // Emitting the grid's signal stands in for a mouse click, so no pixel positions are needed.
    // The arguments are row and column.
    emit window->grdPlayers->cellClicked(0, 4);
    EXPECT_EQ(column(window->table->grid(), 2), QStringList({"Player", "Bo Baker*", "Ann Able", "Totals"}));
    // Row 1 counts as part of the heading for sorting, just as row 0 does; a click in row 2 is the
    // one that must be ignored.
    emit window->grdPlayers->cellClicked(1, 4);
    EXPECT_EQ(column(window->table->grid(), 2), QStringList({"Player", "Ann Able", "Bo Baker*", "Totals"}));
    emit window->grdPlayers->cellClicked(2, 4); // not a heading: nothing
    // Another sort would have turned the order round to descending and put Bo Baker here, so Ann
    // Able in row 1 shows that the click did nothing.
    EXPECT_EQ(window->table->grid().text(1, 2), "Ann Able");

    // The fielding view keeps its groups in place.
    window->tabTeamStats->setCurrentIndex(4);
    // The list is a copy of the texts, so it still holds the old order after the click and can be
    // compared with the new one.
    const QStringList before = column(window->table->grid(), 2);
    EXPECT_EQ(before.mid(0, 3), QStringList({"", "P", "C"}));
    emit window->grdPlayers->cellClicked(1, 3);
    EXPECT_EQ(column(window->table->grid(), 2), before);
}

TEST_F(TeamStatsWindow, TheTeamListShowsTheLongestNameWholeBesideTheExports)
{
    // 1998's longest club name, with its code, ran past the list's 2750 twips.
    SeasonBuilder(*program->season.SeasonDb).addTeam("TBA", "Tampa Bay Devil Rays", {{"lgIdx", 1}});
    frmTeamStats* window = open();
    // findText gives -1 for a missing entry. Stopping here keeps the clipping check below from
    // passing merely because the long name was never listed.
    ASSERT_GE(window->cmbTeams->findText("Tampa Bay Devil Rays (TBA)"), 0);
    EXPECT_TRUE(clippedComboItems(*window->cmbTeams).isEmpty())
        << qPrintable(clippedComboItems(*window->cmbTeams).join('\n'));
    EXPECT_LT(window->cmbTeams->geometry().right(), window->chkExportExcel->geometry().left());
}

// A real club's longest name and one as long as Create Team takes have no room beside the
// exports: the list ends before "Export to Excel" and its drop-down shows every name whole.
TEST_F(TeamStatsWindow, AClubsLongestNameLeavesTheListClearOfTheExportsAndWholeInItsDropDown)
{
    SeasonBuilder builder(*program->season.SeasonDb);
    builder.addTeam("ANA", "Los Angeles Angels of Anaheim", {{"lgIdx", 1}});
    builder.addTeam("NSD", "Nandu O'Hara Sea Dogs FCX", {{"lgIdx", 1}});
    frmTeamStats* window = open();
    // Lets pending layout and resize events run before any geometry is measured.
    QCoreApplication::processEvents();
    window->cmbTeams->setCurrentIndex(window->cmbTeams->findText("Los Angeles Angels of Anaheim (ANA)"));
    // The heading proves that the long club really was selected; had findText returned -1, the
    // geometry checks would have measured an empty selection.
    EXPECT_EQ(window->lblHeader->text().trimmed(), "Team Stats Los Angeles Angels of Anaheim");
    EXPECT_FALSE(window->cmbTeams->geometry().intersects(window->chkExportExcel->geometry()));
    // Not overlapping would also hold for a list placed below or to the right of the check box, so
    // its right edge is compared as well.
    EXPECT_LT(window->cmbTeams->geometry().right(), window->chkExportExcel->geometry().left());
    // The popup has to be open for its viewport to have the width the user sees.
    window->cmbTeams->showPopup();
    QAbstractItemView* list = window->cmbTeams->view();
    for (int item = 0; item < window->cmbTeams->count(); ++item) {
        const QString text = window->cmbTeams->itemText(item);
        // Each name is measured in the list's own font, in pixels, and must fit the viewport,
        // which leaves out the frame and any scroll bar.
        EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(text)) << qPrintable(text);
    }
    window->cmbTeams->hidePopup();
}

TEST_F(TeamStatsWindow, ATeamWithoutItsOneTotalsRowSaysSoAndShowsZeros)
{
    // Opened from the tournament window, whose table holds New York twice.
    SeasonBuilder(*program->season.SeasonDb).makeTournament({"BOS", "NYA"});
    program->season.SeasonDb->execute("UPDATE TourneyTeams SET W = 3, L = 1");
    // The copied row gives New York two entries, so the list has three items instead of two and a
    // lookup of the club's totals finds two rows.
    program->season.SeasonDb->execute("INSERT INTO TourneyTeams SELECT * FROM TourneyTeams WHERE teamID = 'NYA'");
    // The flag and the tournament rules are set before opening because the window picks its clubs,
    // caption and standings link from them.
    program->flags.ReportFromTourney = true;
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";
    frmTeamStats* window = open();
    ASSERT_EQ(window->cmbTeams->count(), 3);
    EXPECT_EQ(window->lblStandings->text(), "Tournament Results");
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Team Stats:  Boston  (Post Season)");
    // Three wins and one loss from the tournament table make 4; the season's own record would give
    // 162.
    EXPECT_EQ(window->table->grid().text(window->table->grid().rows() - 1, 3), "4");
    // Boston has a single totals row and must raise no message, so the one found after the switch
    // belongs to New York.
    EXPECT_TRUE(folder.fakes.messages->shown.empty());
    window->cmbTeams->setCurrentIndex(1);
    ASSERT_FALSE(folder.fakes.messages->shown.empty());
    EXPECT_EQ(folder.fakes.messages->shown.back().text, "Team data error - contact Tarquel");
    EXPECT_EQ(folder.fakes.messages->shown.back().title, "Reports - Team Stats");
    const GridModel& grid = window->table->grid();
    // After the message the window still draws its totals line, with zeros in place of either
    // duplicate's figures.
    EXPECT_EQ(grid.text(grid.rows() - 1, 3), "0");
}

// A season in tournament mode: the players' lines are the figures of the clubs and totals the
// window lists, whichever report's link opened it. Opened from the main menu, the leaders' and the
// league statistics' links showed the tournament's lines under the season's clubs and totals.
TEST_F(TeamStatsWindow, ThePlayersLinesAreOfTheSameFiguresAsTheClubsWhicheverLinkOpenedIt)
{
    SeasonBuilder(*program->season.SeasonDb).makeTournament({"BOS", "NYA"});
    program->season.SeasonDb->execute("UPDATE TourneyTeams SET W = 3, L = 1");
    // Ann Able's tournament line must differ from her season line for the cases to tell them
    // apart: 2 hits in 7 at-bats are .286, against .300 in the season.
    program->season.SeasonDb->execute("UPDATE TourneyBatters SET AB = 7, H = 2, Avg = 0.286 WHERE playerName = "
                                      "'Ann Able'");
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";
    reports.registerWindow(ReportKind::BattingLeaders,
        [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmLeadersBatting(p, r); });
    reports.registerWindow(ReportKind::LeagueStats,
        [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmLeagueStats(p, r); });
    enum class Opener { MainMenu, TourneyWindow, TourneyGame };
    const struct {
        const char* how;
        Opener opener;
        // When this is TeamStats itself, the loop opens the window directly; otherwise it opens
        // this report first and follows its link.
        ReportKind through; // the report whose Team Stats link opens it; TeamStats: opened at once
        const char* annsAverage;
        const char* games; // the club's wins and losses, on the totals line
    } cases[] = {
        {"the main menu", Opener::MainMenu, ReportKind::TeamStats, ".300", "162"},
        {"the main menu's Batting Leaders", Opener::MainMenu, ReportKind::BattingLeaders, ".300", "162"},
        {"the main menu's League Stats", Opener::MainMenu, ReportKind::LeagueStats, ".300", "162"},
        {"the tournament window's Batting Leaders", Opener::TourneyWindow, ReportKind::BattingLeaders, ".286", "4"},
        {"a tournament game's League Stats", Opener::TourneyGame, ReportKind::LeagueStats, ".286", "4"},
    };
    for (const auto& opened : cases) {
        // Starting from fresh flags keeps whatever the previous case or its windows set from
        // deciding this one. For the main menu both tournament flags stay false.
        program->flags = ReturnFlags{};
        program->flags.ReportFromTourney = opened.opener == Opener::TourneyWindow;
        program->flags.ReportFromGame = opened.opener == Opener::TourneyGame;
        frmTeamStats* window = nullptr;
        if (opened.through == ReportKind::TeamStats) {
            window = open();
        } else {
            ReportWindow* report = reports.show(*program, opened.through);
            ASSERT_TRUE(report) << opened.how;
            auto* link = report->findChild<ReportLinkLabel*>(QStringLiteral("lblTeamStats"));
            ASSERT_TRUE(link) << opened.how;
            // The link opens the window through the same ReportWindows, so the result is fetched
            // with `loaded` rather than opened a second time, which would bypass the path under
            // test.
            emit link->clicked();
            window = static_cast<frmTeamStats*>(reports.loaded(ReportKind::TeamStats));
        }
        ASSERT_TRUE(window) << opened.how;
        const GridModel& grid = window->table->grid();
        ASSERT_EQ(grid.text(1, 2), "Ann Able") << opened.how;
        EXPECT_EQ(grid.text(1, 13), opened.annsAverage) << opened.how;
        // The average comes from the player's line and this figure from the club's, 90 + 72 = 162
        // or 3 + 1 = 4. Checking both catches a window that mixes season and tournament.
        EXPECT_EQ(grid.text(grid.rows() - 1, 3), opened.games) << opened.how;
        // The windows must be gone before the next pass, or `loaded` could hand back one that was
        // filled under the previous flags.
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TeamStatsWindow, ExportsWriteTheWritersFilesWithTheLogoBesideThem)
{
    QDir(folder.path()).mkpath("Team Images");
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The file name matches the ImageFile stored for Boston in the fixture; that is how the window
    // finds the logo.
    ASSERT_TRUE(logo.save(folder.path() + "/Team Images/bos.png"));
    frmTeamStats* window = open();
    window->chkIncludeTeamLogo->setChecked(true);
    EXPECT_EQ(program->screens.IncludeLogosTeamStats, 1);
    // The exports go to a folder of their own, so a bos.png found there later must have been put
    // there by an export and is not the source image.
    QDir(folder.path()).mkpath("out");
    const QString text = folder.path() + "/out/boston.txt";
    const QString page = folder.path() + "/out/boston.htm";
    const QString book = folder.path() + "/out/boston.xlsx";
    // One answer per dialog, in the order of the clicks below; changing either order would write a
    // format under the wrong extension.
    folder.fakes.files->choices = {text, page, book};
    window->chkExportText->click();
    window->chkExportHTML->click();
    window->chkExportExcel->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 3u);
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/DATA08/1985 Season/Boston _Team_Stats"));
    EXPECT_EQ(folder.fakes.files->asked[2].filter, "Tarquel PC Baseball Export Team Stats (*.xlsx)|*.xlsx");
    for (const MessageBoxRequest& shown : folder.fakes.messages->shown)
        EXPECT_TRUE(shown.text.startsWith("Written to ")) << "each export says where it went";

    ResultLines expected;
    // The expected bytes come from the same writer and the window's own model. This checks that
    // the export passes the right model and options and saves the output unchanged, while the
    // layout itself is left to the spot check on the first line.
    writeTeamStatsText(window->model(), Place::Window, {false, true}, expected);
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(textFile.readAll(), expected.bytes());
    EXPECT_TRUE(expected.text().startsWith("Boston \r\n"));
    QFile pageFile(page);
    ASSERT_TRUE(pageFile.open(QIODevice::ReadOnly));
    // The page names the logo without a folder, so it displays only if the image lies next to the
    // page, which the next check confirms.
    EXPECT_TRUE(
        pageFile.readAll().contains("<img align ='middle' src='bos.png' width=90 height=90> Boston  Team Stats"));
    EXPECT_TRUE(QFile::exists(folder.path() + "/out/bos.png"));
    QFile bookFile(book);
    ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
    // An .xlsx workbook is a ZIP package, and such a file begins with the letters PK.
    EXPECT_TRUE(bookFile.readAll().startsWith("PK"));
}

TEST_F(TeamStatsWindow, PrintsLandscapeWithoutItsCommands)
{
    frmTeamStats* window = open();
    RecordingPrinting& printer = *folder.fakes.printing;
    window->chkPrint->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    // The recorded page keeps the names of the controls that were visible at the moment of
    // printing, which the window's state afterwards can no longer tell.
    const auto& page = printer.printed[0];
    EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    EXPECT_TRUE(page.visibleControls.contains("grdPlayers"));
    EXPECT_TRUE(page.visibleControls.contains("chkIncludeTeamLogo"));
    for (const char* hidden :
        {"chkExportExcel", "chkPrint", "cmdCancel", "cmbTeams", "tabTeamStats", "chkShowPitcherBat"})
        EXPECT_FALSE(page.visibleControls.contains(hidden)) << hidden;
    // The commands are hidden just for the print and must be back when the click returns.
    EXPECT_TRUE(window->cmbTeams->isVisible());
}

TEST(TeamStatsFromTheMenu, TheReportsRowOpensTheWindowAndCancelGoesBack)
{
    TestDataFolder folder;
    {
        // The inner scope releases the test's own database handle before the program opens the
        // same season.
        auto season = Database::open(folder.addSeason("1985 Season", true));
        SeasonBuilder(*season).addTeam("BOS", "Boston", {{"W", 1}, {"L", 0}});
    }
    FakeServices fakes;
    // Set before the program is constructed and started, so that it looks for its seasons in the
    // temporary folder.
    qputenv("TARQUEL_DATA_DIR", folder.path().toUtf8());
    Program program(FakeServices::make(fakes));
    auto main = std::make_unique<frmMain>(program);
    registerReportWindow(*main, ReportKind::TeamStats,
        [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmTeamStats(p, r); });
    ASSERT_TRUE(main->startUp(QSize(1280, 1024)));
    ASSERT_TRUE(main->rowAvailable(MenuGrid::Reports, 2));
    main->runCommand(MenuGrid::Reports, 2);
    // A QPointer turns null when its object is destroyed. That lets the last checks tell a deleted
    // window from one that is merely hidden, without touching freed memory.
    QPointer<ReportWindow> window = reportWindowsOf(*main).loaded(ReportKind::TeamStats);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(static_cast<frmTeamStats*>(window.data())->cmbTeams->itemText(0), "Boston (BOS)");
    window->cmdCancel->click();
    // The deletion asked for by the cancel is still pending after the click; without this line the
    // pointer would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(main->isVisible());
}

} // namespace
