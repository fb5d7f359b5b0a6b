// The notable games and game logs window offscreen: the team's players, a player's log, a
// search with and without results, a row opening its game's file, and Cancel.
#include "reports/windows/frmGameLogs.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Each test gets its own data folder with a 1985 season of two clubs, three Boston players and one
// played game. The log lines are made to meet some search criteria and miss others: Jim Rice has 2
// home runs, Roger Clemens 3 hits allowed in 27 outs, Wade Boggs no line at all. Windows come from
// the registered factory through open(), and what they ask of the desktop or the user lands in the
// fakes under folder.
class GameLogsWindow : public ::testing::Test {
protected:
    // Making the program needs the folder, so folder has to stay declared before program: members
    // are built in the order of their declaration.
    GameLogsWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        // show() can only make this window through a registered factory. The static_cast in open()
        // relies on this entry giving a frmGameLogs for this kind.
        reports.registerWindow(
            ReportKind::GameLogs, [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmGameLogs(p, r); });
        Database& db = *program->season.SeasonDb;
        SeasonBuilder builder(db);
        const qint32 boston = builder.addTeam("BOS", "Boston");
        const qint32 newYork = builder.addTeam("NYA", "New York");
        rice = builder.addBatter("BOS", "Jim Rice");
        builder.addBatter("BOS", "Wade Boggs");
        clemens = builder.addPitcher("BOS", "Roger Clemens");
        // Boston visits and wins 3-0 in nine innings. The log lines below name this game as GameID
        // 1, which is how a click on a log row reaches BoxScore1.htm.
        builder.addScheduledGame("05/01/1985", boston, newYork,
            {{"Played", 1}, {"VisitorScore", 3}, {"HomeScore", 0}, {"Innings", 9}, {"ResultsFile1", "BoxScore1.htm"}});
        db.execute("INSERT INTO ZOLTBatterResultsLog (GameID, GameDate, PlayerID, TeamID, AB, H, HR) "
                   "VALUES (1, '05/01/1985', ?, 'BOS', 4, 4, 2)",
            {rice});
        db.execute("INSERT INTO ZOLTPitcherResultsLog (GameID, GameDate, PlayerID, TeamID, IPOuts, CG, OppHits) "
                   "VALUES (1, '05/01/1985', ?, 'BOS', 27, 1, 3)",
            {clemens});
    }
    ~GameLogsWindow() override
    {
        // Closed windows may still wait for a deferred deletion. Delivering those events here
        // destroys them while program, menu and reports are alive, since the members go only after
        // this body has run.
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmGameLogs* open() { return static_cast<frmGameLogs*>(reports.show(*program, ReportKind::GameLogs)); }

    // Finds a criterion by the number stored with it, not by its place in the list. An unknown
    // number gives -1, which would clear the choice instead of searching.
    int criterionIndex(const frmGameLogs& window, int itemData) { return window.cmbNotableGames->findData(itemData); }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
    qint32 rice = 0;
    qint32 clemens = 0;
};

// Follows one window through a chain of clicks, so each step starts from what the last one left on
// screen. Reordering the steps changes what the visibility checks prove.
TEST_F(GameLogsWindow, TheFirstTeamsPlayersAndAPlayersLog)
{
    frmGameLogs* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel Baseball - Notable Games and Game Logs: Boston ");
    EXPECT_EQ(window->cmbNotableGames->count(), 34);
    EXPECT_EQ(window->cmbNotableGames->currentIndex(), -1);
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // depend on the window itself being on the screen.
    EXPECT_TRUE(window->grdPlayers->isVisibleTo(window));
    EXPECT_FALSE(window->grdResults->isVisibleTo(window));
    const GridModel& players = window->players->grid();
    ASSERT_EQ(players.rows(), 5); // an empty row 0, two batters, a pitcher, an empty row
    EXPECT_EQ(players.text(3, 1), "Pitcher");
    EXPECT_EQ(players.text(3, 2), "Roger Clemens");
    EXPECT_EQ(players.text(4, 0), "");

    // Rice is looked up in row 1 or 2, the two batters' rows, and 3 - riceRow later gives the
    // other batter: 3 - 1 = 2 and 3 - 2 = 1.
    const int riceRow = players.text(1, 2) == "Jim Rice" ? 1 : 2;
    emit window->grdPlayers->cellClicked(riceRow, 2);
    EXPECT_EQ(window->lblPlayerGameLog->text(), "Game Log: Jim Rice");
    EXPECT_TRUE(window->grdResults->isVisibleTo(window));
    EXPECT_TRUE(window->lblClickGameDate->isVisibleTo(window));
    const GridModel& log = window->table->grid();
    ASSERT_EQ(log.rows(), 2);
    EXPECT_EQ(log.text(0, 4), "AB");
    EXPECT_EQ(log.text(1, 2), "05/01/1985");
    EXPECT_EQ(log.text(1, 6), "4");

    // The game's file opens when it is there; once it is gone the click says so.
    const QString results = folder.path() + "/DATA08/1985 Season/Game Results";
    ASSERT_TRUE(QDir().mkpath(results));
    QFile box(results + "/BoxScore1.htm");
    ASSERT_TRUE(box.open(QIODevice::WriteOnly));
    box.write("<HTML>");
    box.close();
    // Column 7 is not the date's, which is column 2, yet the click opens the file. The spaces of
    // the folder names reach the shell as %20.
    emit window->grdResults->cellClicked(1, 7);
    ASSERT_EQ(folder.fakes.shell->urls.size(), 1);
    EXPECT_TRUE(folder.fakes.shell->urls[0].endsWith("/DATA08/1985%20Season/Game%20Results/BoxScore1.htm"));
    ASSERT_TRUE(box.remove());
    emit window->grdResults->cellClicked(1, 7);
    // The count is still 1, from the first click: the second one ended in a message and never
    // reached the shell.
    EXPECT_EQ(folder.fakes.shell->urls.size(), 1);
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(folder.fakes.messages->last().text.startsWith("The result file \"BoxScore1.htm\" is no longer"));
    EXPECT_EQ(folder.fakes.messages->last().title, "Game Logs");

    // A player without lines: his heading, no grid.
    emit window->grdPlayers->cellClicked(3 - riceRow, 2);
    EXPECT_TRUE(window->lblPlayerGameLog->text().startsWith("Game Log: "));
    EXPECT_FALSE(window->grdResults->isVisibleTo(window));
    // A row without a player changes nothing.
    emit window->grdPlayers->cellClicked(4, 2);
    EXPECT_FALSE(window->grdResults->isVisibleTo(window));

    // Another team hides the results again.
    window->cmbTeams->setCurrentIndex(1);
    EXPECT_EQ(window->windowTitle(), "Tarquel Baseball - Notable Games and Game Logs: New York ");
    // New York has no players, which leaves the empty row 0 and the empty last row.
    EXPECT_EQ(window->players->grid().rows(), 2);
    EXPECT_FALSE(window->lblPlayerGameLog->isVisibleTo(window));
}

TEST_F(GameLogsWindow, SearchesWithAndWithoutResultsAndCancel)
{
    frmGameLogs* window = open();
    // Rice's 2 home runs just reach the limit, so the grid holds a heading and his row. Column 2
    // has the player's name here, while in a single player's log it has the date.
    window->cmbNotableGames->setCurrentIndex(criterionIndex(*window, 14)); // 2 or more HR
    EXPECT_EQ(window->lblPlayerGameLog->text(), "Notable Games: Batting: 2 or More HR");
    EXPECT_TRUE(window->grdResults->isVisibleTo(window));
    ASSERT_EQ(window->table->grid().rows(), 2);
    EXPECT_EQ(window->table->grid().text(1, 2), "Jim Rice");
    EXPECT_EQ(window->table->grid().cols(), 13);

    // No strikeouts were entered for Clemens, so nothing matches. The label then carries the
    // message and stays, while the grid and the hint about clicking go.
    window->cmbNotableGames->setCurrentIndex(criterionIndex(*window, 9)); // 12 or more strikeouts
    EXPECT_EQ(window->lblPlayerGameLog->text(), "None Found for selected criteria");
    EXPECT_TRUE(window->lblPlayerGameLog->isVisibleTo(window));
    EXPECT_FALSE(window->grdResults->isVisibleTo(window));
    EXPECT_FALSE(window->lblClickGameDate->isVisibleTo(window));

    // The only game ended 3-0, so the grid is first emptied and then filled again by the next
    // search, where Clemens's 3 hits just meet the limit.
    window->cmbNotableGames->setCurrentIndex(criterionIndex(*window, 27)); // 1-0 games: none
    window->cmbNotableGames->setCurrentIndex(criterionIndex(*window, 4)); // 3 or less hits
    EXPECT_EQ(window->table->grid().text(1, 5), "9");
    EXPECT_EQ(window->table->grid().cols(), 13);

    // The criterion still shown in the list, chosen again after a team's choice or a player's log
    // took its place, searches again.
    const int fewHits = criterionIndex(*window, 4);
    // The player's log has to come first: the second pass switches to New York, whose row 1 holds
    // no player to click.
    for (const std::string after : {"a player's log", "a team's choice"}) {
        if (after == "a player's log") {
            emit window->grdPlayers->cellClicked(1, 2);
            ASSERT_EQ(window->lblPlayerGameLog->text(), "Game Log: Jim Rice");
        } else {
            window->cmbTeams->setCurrentIndex(1);
            ASSERT_FALSE(window->lblPlayerGameLog->isVisibleTo(window));
        }
        // The list's index has not moved, so setting it again would signal no change. Qt emits
        // activated whenever a person picks an entry, even the one already shown, and that is the
        // signal a repeated search depends on.
        emit window->cmbNotableGames->activated(fewHits);
        EXPECT_TRUE(window->grdResults->isVisibleTo(window)) << after;
        EXPECT_EQ(window->lblPlayerGameLog->text(), "Notable Games: " + window->cmbNotableGames->itemText(fewHits))
            << after;
        EXPECT_EQ(window->table->grid().text(1, 5), "9") << after;
    }

    window->cmdCancel->click();
    EXPECT_EQ(menu.returns, 1);
}

TEST_F(GameLogsWindow, BothListsReadTheirLongestChoiceWholeBesideTheResults)
{
    // "Both Teams: 15 or More Innings" showed as "... 15 or More Innir" in the 3000-twip list.
    SeasonBuilder(*program->season.SeasonDb).addTeam("TBA", "Tampa Bay Devil Rays");
    // The long club name is added before the window opens, so that it is among the choices
    // measured below.
    frmGameLogs* window = open();
    for (const QComboBox* list : {window->cmbNotableGames, window->cmbTeams}) {
        EXPECT_TRUE(clippedComboItems(*list).isEmpty()) << qPrintable(clippedComboItems(*list).join('\n'));
        EXPECT_LT(list->geometry().right(), window->grdResults->geometry().left()) << qPrintable(list->objectName());
    }
}

} // namespace
