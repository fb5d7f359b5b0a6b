// A tournament as a person makes and plays it: set up from the league organiser's schedule editor,
// back to the organiser, its first games played through from the main menu, its results row
// added on the way back, and its results opened from the organiser with their report links.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "data/roster/TeamVsTeam.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "reports/windows/ReportLinkLabel.h"
#include "settings/schedule/windows/frmScheduler.h"
#include "support/ChartRecipes.h"
#include "support/GameReadyTeam.h"
#include "tourney/windows/frmTourneySetup.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace tourney_from_organiser_tests {
namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void clickRow(GridView* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

frmLeagues* openOrganiser(MainWindowRig& rig)
{
    rig.window->runCommand(MenuGrid::Leagues, 1);
    return shownTopLevel<frmLeagues>(QStringLiteral("frmLeagues"));
}

// The schedule editor as the organiser's League Schedule opens it; null when either did not show.
frmScheduler* openScheduleEditor(MainWindowRig& rig)
{
    frmLeagues* organiser = openOrganiser(rig);
    if (!organiser)
        return nullptr;
    organiser->chkSched->click();
    return shownTopLevel<frmScheduler>(QStringLiteral("frmScheduler"));
}

TEST(TourneyFromOrganiser, SetUpFromTheScheduleEditorPlayedFromTheMenuAndItsResultsOpenedFromTheOrganiser)
{
    MainWindowRig rig;
    {
        auto season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        builder.addLeague(1, "Test League", "TL");
        std::vector<GameReadyTeam> teams;
        for (const char* id : {"ONE", "TWO", "THR", "FOU"}) {
            teams.push_back(addGameReadyTeam(*season, id, QStringLiteral("Club %1").arg(id), {{"ParkID", 3}}));
            giveLeagueAverageCharts(*season, id);
        }
        // A season begun: one game played, one to come.
        builder.addScheduledGame("09/01/1985", teams[0].teamIdx, teams[1].teamIdx, {{"Played", 1}});
        builder.addScheduledGame("09/02/1985", teams[2].teamIdx, teams[3].teamIdx);
        RebuildTeamVsTeam(*season);
    }
    registerMainMenuWindows(*rig.window);
    ASSERT_TRUE(rig.start());
    rig.program->settings.SaveStats = -1;
    RecordingMessageBoxes& boxes = *rig.fakes.messages;

    // Work with League or Teams, League Schedule, Remove All Games: Yes, and Yes to the reset.
    frmLeagues* organiser = openOrganiser(rig);
    ASSERT_TRUE(organiser);
    organiser->chkSched->click();
    auto* editor = shownTopLevel<frmScheduler>(QStringLiteral("frmScheduler"));
    ASSERT_TRUE(editor);
    boxes.answerNext(MsgAnswer::Yes);
    boxes.answerNext(MsgAnswer::Yes);
    editor->chkRemoveAll->click();
    ASSERT_TRUE(editor->chkTourneySetup->isVisible());

    // Setup Tournament: four teams dragged onto the bracket, one game a round, Finish.
    editor->chkTourneySetup->click();
    auto* setup = shownTopLevel<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
    ASSERT_TRUE(setup);
    EXPECT_FALSE(editor->isVisible());
    setup->cmbNbrTeams->setCurrentIndex(1);
    for (int slot = 0; slot < 4; ++slot) {
        setup->dragFromList(0);
        setup->dropOnSlot(slot);
    }
    setup->cmbNbrGames[0]->setCurrentIndex(0);
    setup->cmbNbrGames[1]->setCurrentIndex(0);
    setup->Calendar->setSelectedDate(QDate(1985, 10, 1));
    setup->chkFinish->click();
    settle();
    EXPECT_EQ(boxes.last().text, "Tournament setup is completed.");
    ASSERT_TRUE(editor->isVisible());

    // The editor's Cancel gives the organiser back, live, its commands those of the tournament.
    editor->cmdCancel->click();
    settle();
    ASSERT_TRUE(organiser->isVisible());
    EXPECT_TRUE(organiser->isEnabled());
    EXPECT_EQ(organiser->chkSched->text(), "Tourne&y Setup");
    EXPECT_EQ(organiser->chkRestart->text(), "&Restart Tourney");
    EXPECT_FALSE(organiser->chkRestart->isEnabled()) << "no tournament game played yet";
    EXPECT_FALSE(organiser->chkCreateTeam->isEnabled());
    organiser->cmdCancel->click();
    settle();
    ASSERT_TRUE(rig.window->isVisible());
    EXPECT_TRUE(rig.window->isEnabled());
    EXPECT_EQ(rig.window->grdReports->grid().rows(), 10) << "no tournament game played yet";

    // Play Tournament Game(s): Play Thru the first day's games, then Cancel.
    EXPECT_EQ(rig.window->grdGamePlay->grid().text(0, 0), "Play Tournament Game(s)");
    rig.window->runCommand(MenuGrid::GamePlay, 0);
    auto* games = shownTopLevel<frmPreSchedGame>(QStringLiteral("frmPreSchedGame"));
    ASSERT_TRUE(games);
    games->Calendar->setSelectedDate(QDate(1985, 10, 1));
    clickRow(games->grdSched, 1);
    ASSERT_NE(games->selection().SelGameID, 0);
    boxes.answerNext(MsgAnswer::Yes);
    games->chkPlayTo->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !games->playToRunning(); }, 60000));
    games->cmdCancel->click();
    settle();
    ASSERT_TRUE(rig.window->isVisible());
    ASSERT_EQ(rig.window->grdReports->grid().rows(), 11);
    EXPECT_EQ(rig.window->grdReports->grid().text(10, 0), "Tournament Results");

    // From the organiser, League Schedule is the tournament: its results and their report links.
    organiser = openOrganiser(rig);
    ASSERT_TRUE(organiser);
    organiser->chkSched->click();
    setup = shownTopLevel<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
    ASSERT_TRUE(setup);
    if (!setup->resultsView())
        setup->chkResults->click();
    ASSERT_TRUE(setup->resultsView());
    ASSERT_TRUE(setup->lblGameResults->isEnabled());
    emit setup->lblGameResults->clicked();
    QWidget* report = shownTopLevel<QWidget>(QStringLiteral("frmGameResults"));
    ASSERT_TRUE(report) << "the link opens the tournament's game results";
    EXPECT_FALSE(setup->isVisible());
    report->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    settle();
    ASSERT_TRUE(setup->isVisible());
    setup->chkCancel->click();
    settle();
    ASSERT_TRUE(organiser->isVisible());
    EXPECT_TRUE(organiser->isEnabled());
    organiser->cmdCancel->click();
    settle();
    EXPECT_TRUE(rig.window->isVisible());
}

// With every game of the season played the editor's button reads "Setup Post Season": it sets up a
// post season after the season's last day, numbered after its games and carrying its injuries, not
// a tournament from today that numbers its games from 1.
// A season whose every game is played, one batter left hurt.
void addSeasonPlayedThrough(MainWindowRig& rig)
{
    auto season = Database::open(rig.folder.addSeason("1985", true));
    SeasonBuilder builder(*season);
    builder.fillSeason(4, 3, 2);
    builder.addScheduledGame("09/28/1985", 1, 2, {{"Played", 1}});
    builder.addScheduledGame("09/29/1985", 3, 4, {{"Played", 1}});
    season->execute("UPDATE ZOLTBatters SET InjuryDate = '09/27/1985', InjuredDays = 15, "
                    "InjuredDaysRemaining = 12 WHERE playerName = 'Batter 1 Of T01'");
    RebuildTeamVsTeam(*season);
}

// The main menu up over that season.
bool startOnSeasonPlayedThrough(MainWindowRig& rig)
{
    addSeasonPlayedThrough(rig);
    registerMainMenuWindows(*rig.window);
    return rig.start();
}

// The scheduled-games window, the offer of a post season declined, and the editor from its Edit
// Schedule.
frmScheduler* openEditorFromScheduledGames(MainWindowRig& rig, frmPreSchedGame*& games)
{
    rig.fakes.messages->answerNext(MsgAnswer::No);
    rig.window->runCommand(MenuGrid::GamePlay, 0);
    settle();
    games = shownTopLevel<frmPreSchedGame>(QStringLiteral("frmPreSchedGame"));
    if (!games || games->cmdEditSched->text() != QStringLiteral("&Edit Schedule"))
        return nullptr;
    games->cmdEditSched->click();
    return shownTopLevel<frmScheduler>(QStringLiteral("frmScheduler"));
}

// Four teams and one game a round, through Finish.
void finishFourTeamsOneGameARound(frmTourneySetup& setup)
{
    setup.cmbNbrTeams->setCurrentIndex(1);
    for (int slot = 0; slot < 4; ++slot) {
        setup.dragFromList(0);
        setup.dropOnSlot(slot);
    }
    setup.cmbNbrGames[0]->setCurrentIndex(0);
    setup.cmbNbrGames[1]->setCurrentIndex(0);
    setup.chkFinish->click();
    settle();
}

// The editor's "Setup Post Season" with four teams and one game a round, through Finish.
void setUpPostSeasonFrom(frmScheduler& editor)
{
    ASSERT_EQ(editor.chkTourneySetup->text(), "Setup &Post Season");
    editor.chkTourneySetup->click();
    auto* setup = shownTopLevel<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->windowTitle(), "Tarquel PC Baseball Post Season Setup - 1985 Season");
    EXPECT_EQ(setup->Calendar->selectedDate(), QDate(1985, 10, 1));
    finishFourTeamsOneGameARound(*setup);
}

TEST(TourneyFromOrganiser, TheEditorsSetupPostSeasonSetsUpAPostSeason)
{
    MainWindowRig rig;
    ASSERT_TRUE(startOnSeasonPlayedThrough(rig));
    RecordingMessageBoxes& boxes = *rig.fakes.messages;

    frmScheduler* editor = openScheduleEditor(rig);
    ASSERT_TRUE(editor);
    setUpPostSeasonFrom(*editor);
    EXPECT_EQ(boxes.last().text, "Post Season setup is completed.");
    EXPECT_EQ(rig.program->rules.TourneyType, "P");

    Database& season = *rig.program->season.SeasonDb;
    EXPECT_EQ(season.scalar("SELECT MIN(GameID) FROM TourneySchedule").toInt64(), 3);
    EXPECT_EQ(season.scalar("SELECT MIN(GameDate) FROM TourneySchedule").toText(), "10/01/1985");
    EXPECT_EQ(
        season.scalar("SELECT InjuredDaysRemaining FROM TourneyBatters WHERE playerName = 'Batter 1 Of T01'").toInt64(),
        12);
    // The editor stays up; left open, a later test could find it in place of its own.
    rig.closeOtherWindows();
}

// Back from its set-up the editor no longer changes the played schedule under the post season: an
// import or an added game would number games as the post season's, and the statistics reset after
// Remove All would clear the post season's and leave the season's. A set-up left without one keeps
// every command.
TEST(TourneyFromOrganiser, TheEditorBackFromItsPostSeasonSetUpOnlyReadsTheSchedule)
{
    MainWindowRig rig;
    ASSERT_TRUE(startOnSeasonPlayedThrough(rig));

    frmScheduler* editor = openScheduleEditor(rig);
    ASSERT_TRUE(editor);
    const auto changing = {
        editor->chkAddGames, editor->cmdRemoveGames, editor->chkRemoveAll, editor->chkImport, editor->chkImportGameLog};
    editor->chkTourneySetup->click();
    auto* setup = shownTopLevel<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
    ASSERT_TRUE(setup);
    setup->chkCancel->click();
    settle();
    ASSERT_TRUE(editor->isVisible());
    for (CommandButton* command : changing)
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();

    setUpPostSeasonFrom(*editor);
    ASSERT_EQ(rig.fakes.messages->last().text, "Post Season setup is completed.");
    ASSERT_TRUE(editor->isVisible());
    for (CommandButton* command : changing)
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    for (CommandButton* command : {editor->chkExport, editor->chkReport, editor->cmdCancel})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    rig.closeOtherWindows();
}

// The scheduled-games window's Edit Schedule, Setup Post Season there and the editor's Cancel: the
// window lists the post season's games as its own, its title, button and note those of the post
// season (the season's count of games played, under the note, no longer there).
TEST(TourneyFromOrganiser, TheScheduledGamesWindowBackFromTheEditorsPostSeasonIsThePostSeasons)
{
    MainWindowRig rig;
    ASSERT_TRUE(startOnSeasonPlayedThrough(rig));
    RecordingMessageBoxes& boxes = *rig.fakes.messages;

    frmPreSchedGame* games = nullptr;
    frmScheduler* editor = openEditorFromScheduledGames(rig, games);
    ASSERT_TRUE(editor);
    setUpPostSeasonFrom(*editor);
    ASSERT_EQ(boxes.last().text, "Post Season setup is completed.");
    editor->cmdCancel->click();
    settle();

    ASSERT_TRUE(games->isVisible());
    EXPECT_EQ(games->windowTitle(), "Tarquel PC Baseball - Play Post Season Game(s):  1985 Season");
    EXPECT_EQ(games->cmdEditSched->text(), "&Tourney Setup");
    EXPECT_EQ(games->lblResultsMsg->text(), "Double click played game to view results");
    EXPECT_EQ(games->Calendar->selectedDate(), QDate(1985, 10, 1));
    rig.closeOtherWindows();
}

// A tournament set up from the scheduled-games window's Edit Schedule over the schedule emptied
// there, then removed through the window's Tourney Setup: back in the season's mode, with no game
// scheduled, the window's title is the season's as it opens on such a season, not the tournament's.
TEST(TourneyFromOrganiser, TheScheduledGamesWindowBackFromARemovedTournamentIsTheSeasons)
{
    MainWindowRig rig;
    ASSERT_TRUE(startOnSeasonPlayedThrough(rig));
    RecordingMessageBoxes& boxes = *rig.fakes.messages;

    frmPreSchedGame* games = nullptr;
    frmScheduler* editor = openEditorFromScheduledGames(rig, games);
    ASSERT_TRUE(editor);
    boxes.answerNext(MsgAnswer::Yes);
    boxes.answerNext(MsgAnswer::Yes);
    editor->chkRemoveAll->click();
    ASSERT_EQ(editor->chkTourneySetup->text(), "Setup &Tournament");
    editor->chkTourneySetup->click();
    auto* setup = shownTopLevel<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
    ASSERT_TRUE(setup);
    finishFourTeamsOneGameARound(*setup);
    ASSERT_EQ(boxes.last().text, "Tournament setup is completed.");
    editor->cmdCancel->click();
    settle();
    ASSERT_EQ(games->windowTitle(), "Tarquel PC Baseball - Play Tournament Game(s):  1985");

    ASSERT_EQ(games->cmdEditSched->text(), "&Tourney Setup");
    games->cmdEditSched->click();
    setup = shownTopLevel<frmTourneySetup>(QStringLiteral("frmTourneySetup"));
    ASSERT_TRUE(setup);
    boxes.answerNext(MsgAnswer::Yes);
    setup->chkRemoveAll->click();
    settle();
    ASSERT_EQ(rig.program->rules.TourneyMode, 0);
    setup->chkCancel->click();
    settle();
    ASSERT_TRUE(games->isVisible());
    EXPECT_EQ(games->cmdEditSched->text(), "&Edit Schedule");
    EXPECT_EQ(games->windowTitle(), "Tarquel PC Baseball - Play Scheduled Game(s)");
    rig.closeOtherWindows();
}

} // namespace
} // namespace tourney_from_organiser_tests
