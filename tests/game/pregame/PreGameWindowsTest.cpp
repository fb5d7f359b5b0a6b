// The pre-game windows on the offscreen platform: a scheduled game chosen and played from the
// window with both sides the computer's, a play-to run stopped by "Quit QuickPlay", an exhibition
// game set up, and the refusals with their messages.
#include "support/ChartRecipes.h"
#include "support/CheckedSeasonRun.h"
#include "support/ClubsSavedGame.h"
#include "support/DatabaseDump.h"
#include "support/GameReadyTeam.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include "data/LeagueRulesLoader.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "data/schema/RowJournal.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/pregame/windows/frmPreExGame.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "platform/db/FreeDiskSpace.h"
#include "platform/db/WriteAheadLog.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "ui/controls/frmProgress2.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <system_error>

namespace pregame_windows_tests {
namespace {

// Finds a shown window by its object name among the application's top-level widgets, so a test can
// reach a window the program opened itself. Hidden ones are passed over because a closed window
// can stay in Qt's list until its deferred deletion runs. A name that matches with another type is
// passed over too, and nullptr means that no such window is showing.
template <typename T> T* openWindow(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && !widget->isHidden())
            if (auto* window = qobject_cast<T*>(widget))
                return window;
    return nullptr;
}

// Clicks a row as a person would, through the middle of its cell in column 2. Row 1 is the first
// game of the day listed.
void clickRow(GridView* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 2));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the grid
    // itself. A row scrolled out of sight would be missed.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// A season "Replay" of three ready teams with recipe charts and a park each; tests add games.
class PreGameWindows : public ::testing::Test {
protected:
    // Builds the season in the order its parts need: the open database first, then the league and
    // clubs written into it, then the charts that belong to those clubs. Tests change roles, parks
    // or settings after this and before they open a window.
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        program->season.ActiveSeasonExists = true;
        // The recording menu stands in for the main menu, so a test can count how often a window
        // went back to it.
        program->mainMenu = &menu;
        SeasonBuilder(db()).addLeague(1, "Test League", "TL");
        visitors = addGameReadyTeam(db(), "VIS", "Visiting Club", {{"ParkID", 3}});
        home = addGameReadyTeam(db(), "HOM", "Home Club", {{"ParkID", 3}});
        third = addGameReadyTeam(db(), "THR", "Third Club", {{"ParkID", 3}});
        for (const GameReadyTeam* team : {&visitors, &home, &third})
            giveLeagueAverageCharts(db(), team->teamId);
        LoadPitcherRestRows(db(), program->rules);
        // Both clubs start with the computer in all three manager roles. Tests that want people
        // there call setRoles(0) before opening the window.
        setRoles(-1);
        program->settings.SaveStats = -1;
    }
    // Runs before the fixture's members are destroyed, which matters because the windows were
    // built on a reference to the program.
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        // Closing a window may leave its deletion as a posted event, and no event loop runs
        // between tests. Delivering those events here destroys the windows while the program, the
        // menu and the folder still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Valid from SetUp on, once the season database has been opened.
    Database& db() { return *program->season.SeasonDb; }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    // Sets the lineup, substitution and game roles of both sides together: -1 gives them to the
    // computer and 0 to people. The window shows the roles it finds when it opens, so a later call
    // would not be seen by tests that read its buttons.
    void setRoles(qint16 flag)
    {
        GameSettings& s = program->settings;
        s.CompRoadMgrLineups = s.CompRoadMgrSubs = s.CompRoadMgrGame = flag;
        s.CompHomeMgrLineups = s.CompHomeMgrSubs = s.CompHomeMgrGame = flag;
    }
    // Adds a scheduled game with v as the visiting side and h at home, and returns its GameID. The
    // extra fields set further columns of the row, such as Played and the scores for a game
    // already over.
    qint32 addGame(const QString& date, const GameReadyTeam& v, const GameReadyTeam& h, const Fields& fields = {})
    {
        return SeasonBuilder(db()).addScheduledGame(date, v.teamIdx, h.teamIdx, fields);
    }
    // Opens the window the way the tests need it, with the head-to-head table rebuilt first from
    // the clubs and games added so far. Loading can already ask a question or report an error, so
    // an answer to it must be queued with answerNext before this call. The caller may close or
    // delete the window; TearDown closes whatever is left.
    frmPreSchedGame* openScheduled(PreGameLinks links = {})
    {
        RebuildTeamVsTeam(db());
        auto* window = new frmPreSchedGame(*program, std::move(links));
        window->show();
        return window;
    }
    // A game a day from May 1st, the visitors and the home club taking turns at home.
    std::vector<qint32> addAlternatingGames(int days)
    {
        std::vector<qint32> games;
        // The day is padded to two digits and its parity picks the sides. Day 3 gives 05/03/1985
        // with the visitors at the home club, and day 4 gives 05/04/1985 with the home club at the
        // visitors. The game of day n is games[n - 1].
        for (int day = 1; day <= days; ++day)
            games.push_back(addGame(QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')),
                day % 2 ? visitors : home, day % 2 ? home : visitors));
        return games;
    }
    // Played games carry -1 in the column, so the count tests for anything other than zero and not
    // for 1.
    int playedCount() { return int(db().scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toInt64()); }
    // Selects the first game of `day` in the schedule and returns its GameID.
    qint32 selectFirstGameOf(frmPreSchedGame* window, QDate day)
    {
        // The date must be set first, because the row clicked is a row of the day then listed.
        // Callers compare the returned GameID with the one they expect, which catches a click that
        // selected nothing.
        window->Calendar->setSelectedDate(day);
        clickRow(window->grdSched, 1);
        return window->selection().SelGameID;
    }
    // Each game of a run is one turn of the event loop: a run that hangs fails after a few turns,
    // not after minutes of waiting.
    static void waitForPlayThru(frmPreSchedGame* window, int turns = 20)
    {
        // The loop also ends when its turns are used up, so returning does not mean that the run
        // is over. Callers follow it with a check that playToRunning() is false.
        for (int turn = 0; turn < turns && window->playToRunning(); ++turn)
            QCoreApplication::processEvents();
    }
    // Presses Play Thru, answers its question Yes and waits for the run's end.
    void playThru(frmPreSchedGame* window, int turns = 20)
    {
        // The answer has to be waiting before the click, because the question is asked and
        // answered while click() is still running. The games themselves come afterwards, from the
        // event loop.
        boxes().answerNext(MsgAnswer::Yes);
        window->chkPlayTo->click();
        waitForPlayThru(window, turns);
    }

    // Members are destroyed in reverse order, so the folder, declared before the program, outlives
    // the database that the program holds open inside it.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    // The clubs' ids, lineup lists and players as they were created, kept so that tests can
    // schedule the clubs and spoil single rows of them.
    GameReadyTeam visitors, home, third;
};

// Follows one game through the whole chain: picked in the schedule, handed to the lineup window,
// played on the game screen and posted to the season. The links supply the game's seams and its
// ending, so no person has to answer anything on the way.
TEST_F(PreGameWindows, AScheduledGameIsPlayedFromTheWindowWithBothSidesTheComputers)
{
    const qint32 gameID = addGame("05/10/1985", visitors, home);
    program->settings.QuickPlayMode = -1;
    bool finished = false;
    PreGameLinks links;
    links.lineups.gameSeams = [](Program& p) { return frmGame::windowSeams(p, 7); };
    // Takes over when the game ends. It posts the result with the default answers and closes the
    // screen, which lets the click on Play return. The flag becomes true if the runner reports the
    // game as posted, so a game that ended without posting fails the test.
    links.lineups.screen.gameOver = [&](frmGame& screen) {
        DiskGameFiles files;
        GameOverRunner runner(*program, files, QDate(2024, 6, 1));
        finished = runner.finish(GameOverDefaults(*program)).posted();
        screen.close();
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Play Scheduled Game(s):  Replay Season");
    EXPECT_EQ(
        window->lblResultsMsg->text(), "Double click played game to view results\n0 games played out of 1 scheduled");
    // Opening the window selects no game, even though the season has just one.
    EXPECT_FALSE(window->chkNext->isEnabled()) << "nothing can start before a game is picked";
    // The signal is emitted directly, which leaves out the pointer's position and the tooltip
    // delay. Column 5 belongs to a team and yields the two starters with their records; column 6
    // does not, and must clear the text set a moment before.
    emit window->grdSched->hoverChanged(1, 5);
    EXPECT_EQ(window->grdSched->toolTip(), "VIS Starter 1(0-0) vs HOM Starter 1(0-0)") << "the probable starters";
    emit window->grdSched->hoverChanged(1, 6);
    EXPECT_EQ(window->grdSched->toolTip(), "") << "outside the team columns";

    clickRow(window->grdSched, 1);
    EXPECT_EQ(window->selection().SelGameID, gameID);
    EXPECT_EQ(program->game.Visitor.TeamName, "Visiting Club") << "the name without the blank before its record";
    ASSERT_TRUE(window->chkNext->isEnabled());
    // The computer's button is on because SetUp gave every role to the computer.
    EXPECT_TRUE(window->roles.computer[0]->isChecked());
    EXPECT_FALSE(window->chkHostInternet->isEnabled()) << "no internet play";

    window->chkNext->click();
    // Next closes this window, and its deletion is a posted event. Delivering it here means that
    // the steps below run with the window really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The streamed text is evaluated when the expectation fails, and then there is a last box to
    // read. The same form below relies on this too.
    EXPECT_TRUE(boxes().shown.empty()) << boxes().last().text.toStdString();
    auto* lineups = openWindow<frmGameLineups>("frmGameLineups");
    ASSERT_TRUE(lineups) << "the lineup window takes over";
    EXPECT_EQ(openWindow<frmPreSchedGame>("frmPreSchedGame"), nullptr);
    EXPECT_EQ(menu.returns, 0) << "the menu stays hidden for the game";

    // The whole game is played inside this click, so its outcome can be read on the next line
    // without waiting.
    lineups->cmdPlay->click();
    EXPECT_TRUE(finished) << "the game was played to its end and posted";
    EXPECT_EQ(playedCount(), 1);
}

// The arrow keys move the highlight over the day's games, and the game highlighted is the one the
// game buttons play (the buttons used to keep the game last clicked, or stay off without a click).
TEST_F(PreGameWindows, TheGameTheArrowKeysHighlightIsTheGameThatIsPlayed)
{
    const qint32 first = addGame("05/10/1985", visitors, home);
    const qint32 second = addGame("05/10/1985", third, visitors);
    frmPreSchedGame* window = openScheduled();
    // Key presses reach the grid through its focus, and focus takes effect in an active window.
    // Hence the activation and the wait before the first key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->grdSched->setFocus();
    ASSERT_FALSE(window->chkNext->isEnabled());

    // With no row highlighted yet, Down goes to the first game and not past it.
    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->selection().SelGameID, first);
    EXPECT_TRUE(window->chkNext->isEnabled());
    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->selection().SelGameID, second);
    EXPECT_EQ(program->game.Visitor.TeamName, "Third Club");

    // Mixes mouse and keys: the click goes back to row 1 and Down moves to row 2. The grid's row,
    // the selection and the clubs loaded into the program must then all name the second game.
    clickRow(window->grdSched, 1);
    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->grdSched->row(), 2);
    EXPECT_EQ(window->selection().SelGameID, second) << "the highlighted row, not the one clicked";
    EXPECT_EQ(program->game.Home.TeamName, "Visiting Club");
    EXPECT_TRUE(boxes().shown.empty()) << boxes().last().text.toStdString();
}

// Another day picked in the calendar lists its games with none highlighted, and the game buttons
// wait for one of them: they used to stay on for the game of the day left, which no longer shows.
TEST_F(PreGameWindows, AnotherDayInTheCalendarWaitsForOneOfItsGames)
{
    addGame("05/10/1985", visitors, home);
    const qint32 nextDay = addGame("05/11/1985", third, visitors);
    frmPreSchedGame* window = openScheduled();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The 10th is chosen explicitly so that the step to the 11th below starts from a known day.
    window->Calendar->setSelectedDate(QDate(1985, 5, 10));
    clickRow(window->grdSched, 1);
    ASSERT_TRUE(window->chkNext->isEnabled());

    // This is the object name Qt itself gives the day table inside QCalendarWidget. It is an inner
    // detail of Qt, so the assertion stops the test if the name is not found.
    QWidget* days = window->Calendar->findChild<QWidget*>("qt_calendar_calendarview");
    ASSERT_TRUE(days);
    days->setFocus();
    // The day is changed with a key on the table and not with setSelectedDate, so the change takes
    // the path a person's choice takes. Right moves from May 10 to May 11.
    QTest::keyClick(days, Qt::Key_Right);
    ASSERT_EQ(window->Calendar->selectedDate(), QDate(1985, 5, 11));
    // All three ways into a game must be off, and so must the role buttons, since the 11th is
    // listed without a highlighted game.
    for (CommandButton* button : {window->chkNext, window->chkPlayTo, window->chkHostInternet})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window->roles.computer[0]->isEnabled());

    // Focus has to leave the calendar first; otherwise Down would move the date by a week and not
    // the highlight in the grid.
    window->grdSched->setFocus();
    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->selection().SelGameID, nextDay);
    EXPECT_TRUE(window->chkNext->isEnabled());
}

// Back from the schedule editor, where the game picked may have gone, the days are listed again
// with none highlighted: the game buttons wait for a game of the list as it now stands.
TEST_F(PreGameWindows, BackFromTheScheduleEditorTheWindowWaitsForAGame)
{
    const qint32 picked = addGame("05/10/1985", visitors, home);
    // A second game on the same day keeps the list from becoming empty. The missing highlight
    // below therefore comes from the reread and not from a day without rows.
    addGame("05/10/1985", third, visitors);
    frmPreSchedGame* window = openScheduled();
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 10)), picked);
    ASSERT_TRUE(window->chkNext->isEnabled());

    // The row is removed straight from the database, so the window learns of it through
    // returnFromEditor and keeps its old list until then.
    db().execute("DELETE FROM Schedule WHERE GameID = ?", {picked});
    window->returnFromEditor();
    EXPECT_TRUE(window->grdSched->selectionModel()->selectedIndexes().isEmpty());
    for (CommandButton* button : {window->chkNext, window->chkPlayTo, window->chkHostInternet})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window->roles.computer[0]->isEnabled());
}

// Reads the progress window at the moment each game is set up. The caption uses the clubs' short
// ids and the text their full names, and both must name the same game.
TEST_F(PreGameWindows, ThePlayThruProgressNamesOneGameInItsCaptionAndItsText)
{
    const qint32 first = addGame(QStringLiteral("05/01/1985"), visitors, home);
    addGame(QStringLiteral("05/02/1985"), home, visitors);
    setRoles(0);
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 7;
    // With no minimum time between updates, each game gets its turn in the progress window. The
    // test after this one uses the opposite setting.
    links.playToShowEveryMs = 0;
    // Declared before the lambda, which captures it by reference, and assigned when the window
    // opens. The lambda is first called during the run, when the pointer is already set.
    frmPreSchedGame* window = nullptr;
    QStringList shown;
    links.playToSeams = [&](std::uint64_t seed) {
        shown << window->progress->windowTitle() + QStringLiteral(" | ") + window->progress->lblProgress->text();
        return GameSeams::headless(seed);
    };
    window = openScheduled(std::move(links));
    // The game picked is the last one of the run, not the first. Play Thru starts at the earliest
    // unplayed game and goes on through the one selected, so picking May 2 plays both days.
    ASSERT_NE(selectFirstGameOf(window, QDate(1985, 5, 2)), first);
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(shown,
        QStringList({"Tarquel PC Baseball Quick Play: VIS@HOM  05/01/1985 | Running Quick Play Visiting Club @ Home "
                     "Club  05/01/1985 - Please Wait ... ",
            "Tarquel PC Baseball Quick Play: HOM@VIS  05/02/1985 | Running Quick Play Home Club @ Visiting Club  "
            "05/02/1985 - Please Wait ... "}));
}

// The update interval governs caption and text together. If just one of them obeyed it, the two
// would name different games as the run went on.
TEST_F(PreGameWindows, APlayThruNamesTheGameUnderWayNoMoreOftenThanItShowsItsGames)
{
    for (int day = 1; day <= 4; ++day)
        addGame(QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')), day % 2 ? visitors : home,
            day % 2 ? home : visitors);
    setRoles(0);
    PreGameLinks links;
    links.playToPauseMs = 0;
    // An hour is 3600000 ms, far longer than the run, so the first game's names stay up while the
    // other three are played.
    links.playToShowEveryMs = 60 * 60 * 1000; // once, however slow the machine
    links.playToSeed = 3;
    frmPreSchedGame* window = nullptr;
    QStringList shown;
    links.playToSeams = [&](std::uint64_t seed) {
        shown << window->progress->windowTitle() + QStringLiteral(" | ") + window->progress->lblProgress->text();
        return GameSeams::headless(seed);
    };
    window = openScheduled(std::move(links));
    selectFirstGameOf(window, QDate(1985, 5, 4));
    // More turns than the default are allowed here; the loop still ends as soon as the run does.
    playThru(window, 40);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(playedCount(), 4);
    const QString first = "Tarquel PC Baseball Quick Play: VIS@HOM  05/01/1985 | Running Quick Play Visiting Club @ "
                          "Home Club  05/01/1985 - Please Wait ... ";
    // One entry is recorded for each of the four games, and all four hold the first game's names.
    // The end of the run refreshes the list regardless of the interval, as the count below shows.
    EXPECT_EQ(shown, QStringList({first, first, first, first})) << "caption and text together, the first game's";
    EXPECT_EQ(window->lblResultsMsg->text().section(QLatin1Char('\n'), 1), "4 games played out of 4 scheduled")
        << "the list at the end";
}

// An exhibition game played earlier in the session leaves its mark on the pre-game state; the
// scheduled games of a Play Thru after it are still posted, every one.
TEST_F(PreGameWindows, APlayThruAfterAnExhibitionGamePostsEveryGame)
{
    addAlternatingGames(3);
    setRoles(0);
    // Set by hand in place of playing an exhibition game. Such a game is not posted to the
    // schedule, so a run that kept this mark would play its games without recording them.
    program->pregame.ExhibitionGame = true;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 7;
    frmPreSchedGame* window = openScheduled(std::move(links));
    selectFirstGameOf(window, QDate(1985, 5, 3));
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(window->playToGamesPlayed(), 3);
    EXPECT_EQ(playedCount(), 3);
    // The last box is still the question asked before the run, so no complaint followed it.
    EXPECT_EQ(boxes().last().title, "Quick Play Selected Games") << boxes().last().text.toStdString();
}

// Presses the button from inside the run and then looks at everything the run changed: the
// controls, the progress window, the program's state and the schedule list. A stop lets the
// current game finish and be posted; it does not throw that game away.
TEST_F(PreGameWindows, QuitQuickPlayStopsTheRunAfterTheGameUnderWay)
{
    const std::vector<qint32> games = addAlternatingGames(10);
    setRoles(0);
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 5;
    frmPreSchedGame* window = nullptr;
    // Called once for each game as it is set up, which makes it a place to act in the middle of a
    // run. On the fifth call the click is handled at once, but the seams are still returned and
    // the fifth game goes on.
    links.playToSeams = [&](std::uint64_t seed) {
        if (++started == 5)
            window->cmdQuitQuickPlay->click(); // pressed while the fifth game is played
        return GameSeams::headless(seed);
    };
    window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 10)), games.back());
    EXPECT_FALSE(window->roles.computer[0]->isChecked()) << "the buttons show the roles found";

    boxes().answerNext(MsgAnswer::Yes);
    // Clicked here and not through playThru, because the state between the start and the first
    // game is examined: the run is active, Quit is visible and Cancel is off.
    window->chkPlayTo->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().title, "Quick Play Selected Games");
    ASSERT_TRUE(window->playToRunning());
    EXPECT_TRUE(window->cmdQuitQuickPlay->isVisible());
    EXPECT_FALSE(window->cmdCancel->isEnabled());

    waitForPlayThru(window);
    ASSERT_FALSE(window->playToRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed progress window
    EXPECT_EQ(window->playToGamesPlayed(), 5);
    EXPECT_EQ(playedCount(), 5) << "the fifth game finished and was posted; no sixth started";
    EXPECT_EQ(boxes().shown.size(), 1u) << "a stop asks for no message";
    EXPECT_FALSE(window->cmdQuitQuickPlay->isVisible());
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    // The window's pointer to its progress window must read as empty once the deferred deletion
    // has been delivered. A pointer left over would be used by the next run.
    EXPECT_FALSE(window->progress) << "the progress window is gone";
    EXPECT_FALSE(program->pregame.PlayToActive);
    // The run plays with the computer on both sides, so the roles of people that were set before
    // it have to be put back at its end.
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(false)) << "the roles the window found";
    EXPECT_EQ(
        window->lblResultsMsg->text(), "Double click played game to view results\n5 games played out of 10 scheduled");

    // The window ends on the list it followed game by game, which is the season's as read afresh.
    EXPECT_EQ(window->Calendar->selectedDate(), QDate(1985, 5, 6)) << "the first game left to play";
    // A second reading of the schedule straight from the database, into a state of its own. The
    // window updates its list after each game instead of rereading it, so any field it forgot to
    // update shows up as a difference here.
    PreGame fresh;
    DiskGameFiles files;
    GetSchedData(fresh, db(), false, SeasonFolder{program->app.DataPath, program->season.ActiveSeasonName}, files,
        QDate::currentDate());
    const PreGame& kept = program->pregame;
    EXPECT_EQ(kept.ListedPlayedCount, fresh.ListedPlayedCount);
    EXPECT_EQ(kept.UnplayedRegularCount, fresh.UnplayedRegularCount);
    EXPECT_EQ(kept.GameDayNbr, fresh.GameDayNbr);
    // The sizes must agree before the loop, which indexes both lists with the same number.
    ASSERT_EQ(kept.ScheduleList.size(), fresh.ScheduleList.size());
    for (size_t k = 0; k < fresh.ScheduleList.size(); ++k) {
        const ScheduleListEntry& a = kept.ScheduleList[k];
        const ScheduleListEntry& b = fresh.ScheduleList[k];
        EXPECT_EQ(std::tie(a.GameID, a.Played, a.VisitorScore, a.HomeScore, a.ResultsLink, a.SavedGameExists),
            std::tie(b.GameID, b.Played, b.VisitorScore, b.HomeScore, b.ResultsLink, b.SavedGameExists))
            << "game " << k;
    }
}

// Play Thru with the game settings' score sheet and box score on a disk that fills during the
// third game (the space it reports): the window stops after that game, says which file and why,
// and the game is posted whole, its schedule row naming no file.
TEST_F(PreGameWindows, APlayThruOnADiskThatFillsSaysWhichFileAndStops)
{
    const std::vector<qint32> games = addAlternatingGames(5);
    setRoles(0);
    // Both files are switched on so that each game has something to write. Without them a full
    // disk would not come up while results are saved.
    program->settings.SaveScoreSheet = program->settings.SaveBoxScore = -1;
    program->settings.ResultsFormat = QStringLiteral("H");
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 5;
    links.playToSeams = [&](std::uint64_t seed) {
        // The lowered figure is in place before the third game begins, so the first two games
        // write their files normally.
        if (++started == 3)
            setFreeDiskSpaceForTests(100);
        return GameSeams::headless(seed);
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 5)), games.back());
    playThru(window);
    // The setting belongs to the whole test program and not to this fixture. It is put back before
    // the first assertion that could leave the test, so a failure here does not spread to later
    // tests.
    setFreeDiskSpaceForTests(std::nullopt);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(window->playToGamesPlayed(), 3);
    EXPECT_EQ(playedCount(), 3);
    // One box is the question before the run and the other is the report. The run did not go on to
    // a fourth game, which would have met the same full disk.
    ASSERT_EQ(boxes().shown.size(), 2u);
    const QString told = boxes().last().text;
    EXPECT_EQ(boxes().last().title, "Game Results");
    // games[2] is the game of May 3, an odd day, hence VIS at HOM. The reason is compared with the
    // system's own text for ENOSPC, so the test follows the wording of the platform it runs on.
    EXPECT_TRUE(told.contains(QStringLiteral("game %1 (VIS at HOM, 05/03/1985)").arg(games[2]))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromStdString(std::generic_category().message(ENOSPC)))) << told.toStdString();
    EXPECT_TRUE(told.contains("The game is posted")) << told.toStdString();
    // Either column may be NULL, and joining NULL to a text gives NULL in SQL. IFNULL turns each
    // into an empty text, so the result is empty just when neither column names a file.
    EXPECT_EQ(db().scalar("SELECT IFNULL(ResultsFile1, '') || IFNULL(ResultsFile2, '') FROM Schedule WHERE GameID = ?",
                      {games[2]})
                  .toText(),
        QString());
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    EXPECT_EQ(window->lblResultsMsg->text().section(QLatin1Char('\n'), 1), "3 games played out of 5 scheduled");
}

// A run stopped before a game could start says which game it is, and which club when the check
// names one: the visitors' relievers list emptied, or a regular traded away with nobody left to
// take his place.
TEST_F(PreGameWindows, APlayThruStoppedBeforeAGameNamesTheGameAndTheClub)
{
    const std::vector<qint32> games = addAlternatingGames(2);
    // Each case pairs a way of spoiling the season with the ending of the message it must produce.
    // The first failure can be laid to one club and names it; the second gives its own reason
    // first and then names the game alone.
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString told;
    } cases[] = {
        {"no relievers",
            [&] {
                // An empty first place leaves the visitors' relievers list without anyone to bring
                // in.
                SeasonBuilder(db()).update("Lineups", "LineupID", visitors.listIds.at("R"), {{"playerID1", 0}});
            },
            "Quick Play stopped at game " + QString::number(games[0])
                + " of 05/01/1985, Visiting Club at Home Club: Visiting Club (VIS), the visiting club."},
        {"a regular gone",
            [&] {
                // One regular removed would be replaced from the bench, so the players who could
                // stand in for him are deleted along with him.
                for (const char* gone : {"CF", "DH", "C2", "1B2", "IF", "OF"})
                    db().execute("DELETE FROM ZOLTBatters WHERE playerID = ?", {visitors.batters.at(gone)});
            },
            "Player missing in Visitor Lineup.\nQuick Play stopped at game " + QString::number(games[0])
                + " of 05/01/1985, Visiting Club at Home Club."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        PreGameLinks links;
        links.playToPauseMs = 0;
        frmPreSchedGame* window = openScheduled(std::move(links));
        // The last game is picked, yet the message must name games[0], since that is where the run
        // begins and where it stops.
        ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 2)), games.back());
        playThru(window);
        ASSERT_FALSE(window->playToRunning());
        EXPECT_EQ(playedCount(), 0);
        EXPECT_TRUE(boxes().last().text.endsWith(c.told)) << boxes().last().text.toStdString();
        window->close();
        // Puts the first reliever back, so the second case is stopped by its missing batters and
        // not by the relievers list of the first. After the second case it changes nothing.
        SeasonBuilder(db()).update(
            "Lineups", "LineupID", visitors.listIds.at("R"), {{"playerID1", visitors.relievers[0]}});
    }
}

// A season whose journal holds an entry it cannot write: each way into a game first asks whether
// to discard it, and plays nothing unless the person does.
TEST_F(PreGameWindows, ADamagedJournalIsOfferedForDiscardingBeforeAnyGameIsPlayed)
{
    const qint32 last = addGame("05/10/1985", visitors, home);
    setRoles(0);
    // Journals a row for HOM under the name "Nowhere", which the season cannot take. The entry
    // stays in the journal, and the window reports it by the club's name.
    JournalClubRows(db(), "HOM", {{QStringLiteral("Nowhere"), {"G"}, {{1, {1}}}}});
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 5;
    frmPreSchedGame* window = openScheduled(std::move(links));
    clickRow(window->grdSched, 1);
    ASSERT_EQ(window->selection().SelGameID, last);
    // Next and Play Thru are tried in turn on the same damaged season. That works because
    // answering No must leave the journal as it was, which the last line of the loop confirms.
    for (CommandButton* button : {window->chkNext, window->chkPlayTo}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes().shown.clear();
        boxes().answerNext(MsgAnswer::No);
        button->click();
        ASSERT_EQ(boxes().shown.size(), 1u);
        EXPECT_EQ(boxes().last().title, "Season Statistics Not Written");
        EXPECT_TRUE(boxes().last().text.contains("HOM: its entry is damaged")) << boxes().last().text.toStdString();
        EXPECT_TRUE(boxes().last().text.endsWith("the game logs keep the games."));
        EXPECT_FALSE(window->playToRunning());
        EXPECT_EQ(openWindow<frmGameLineups>("frmGameLineups"), nullptr);
        EXPECT_EQ(JournalledClubs(db()), QStringList{"HOM"});
    }

    // Discarded, the run is asked for and plays.
    boxes().shown.clear();
    // Two answers are queued in the order of the questions: the first discards the damaged entry,
    // the second starts the run. With one answer missing, the second question would go without its
    // Yes.
    boxes().answerNext(MsgAnswer::Yes);
    boxes().answerNext(MsgAnswer::Yes);
    window->chkPlayTo->click();
    waitForPlayThru(window);
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().last().title, "Quick Play Selected Games");
    EXPECT_TRUE(JournalledClubs(db()).isEmpty());
    EXPECT_EQ(playedCount(), 1);
}

// A kill in the middle of a Play Thru: the season's files as they are on the disk while the
// fourth game is set up, the first batch of two committed and the third game posted in the next.
TEST_F(PreGameWindows, AKilledPlayThruLosesAtMostTheBatchUnderWay)
{
    // The clubs rotate so that each of them both visits and hosts. Day 1 sends the home club to
    // the third, day 2 the third to the visitors, and day 3 the visitors to the home club.
    const GameReadyTeam* clubs[] = {&visitors, &home, &third};
    std::vector<qint32> games;
    for (int day = 1; day <= 5; ++day)
        games.push_back(addGame(
            QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')), *clubs[day % 3], *clubs[(day + 1) % 3]));
    const QString seasonPath = folder.seasonDbPath(QStringLiteral("Replay"));
    const QString killedPath = folder.path() + QStringLiteral("/killed.mdb");
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 13;
    // With batches of two, games 1 and 2 are committed together, and games 3 and 4 would be next.
    // The fourth call of the seams therefore falls inside an open batch with one game in it.
    links.playToPostingBatch = 2;
    links.playToSeams = [&](std::uint64_t seed) {
        if (++started == 4)
            for (const QString& suffix : {QString(), QStringLiteral("-wal")})
                if (QFile::exists(seasonPath + suffix))
                    EXPECT_TRUE(QFile::copy(seasonPath + suffix, killedPath + suffix));
        return GameSeams::headless(seed);
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 5)), games.back());
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    ASSERT_EQ(window->playToGamesPlayed(), 5);
    EXPECT_EQ(playedCount(), 5);
    // Posted rows wait in a journal during the run, and the end of the run must write them to
    // their tables. An empty journal shows that this was done.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0) << "the run's end wrote its rows";
    EXPECT_EQ(SeasonBookFaults(db(), 5).join('\n').toStdString(), "");

    // The season the kill left, opened again as the program opens it.
    ASSERT_TRUE(QFile::exists(killedPath));
    auto killed = Database::open(killedPath);
    // Looked at before the upgrade on purpose. Rows must still be waiting here, or the empty
    // journal after the upgrade would prove nothing.
    EXPECT_GT(killed->scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    // Opening a season goes through this call, and it writes the rows left in the journal to their
    // tables. The statistics then agree again with the two games of the committed batch.
    UpgradeSeasonDatabase(*killed);
    EXPECT_EQ(killed->scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    EXPECT_EQ(killed->scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toInt64(), 2)
        << "the first batch is in, the third game of the batch under way is lost";
    EXPECT_EQ(SeasonBookFaults(*killed, 2).join('\n').toStdString(), "");
}

// A batch of a play-thru that cannot be committed (its season's folder renamed while the run
// played) is told in the window with the games it lost and why, not as a bare error number.
TEST_F(PreGameWindows, APlayThruWhoseBatchCannotBeCommittedTellsTheGamesLostAndWhy)
{
    const std::vector<qint32> games = addAlternatingGames(5);
    setRoles(0);
    // The case is about a database in write-ahead mode, so the test ends here if that mode could
    // not be set.
    ASSERT_TRUE(useWriteAheadLog(db()).inMode);
    const QString seasonFolder = QFileInfo(folder.seasonDbPath(QStringLiteral("Replay"))).path();
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 13;
    links.playToPostingBatch = 2;
    links.playToSeams = [&](std::uint64_t seed) {
        // The folder is renamed as game 3 is set up, after the batch of games 1 and 2 is in. Games
        // 3 and 4 still play, and the commit after game 4 is the one that fails, so the message
        // speaks of two games lost and two kept.
        if (++started == 3)
            EXPECT_TRUE(QDir().rename(seasonFolder, seasonFolder + QStringLiteral(" (old)")));
        return GameSeams::headless(seed);
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 5)), games.back());
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    // The connection opened earlier still reads the season, although its folder now has another
    // name.
    EXPECT_EQ(playedCount(), 2) << "the first batch stays posted";
    const QString told = boxes().last().text;
    EXPECT_TRUE(told.contains("The last 2 games played were not posted; they are played again at the next run. The "
                              "2 games posted before them in this run stay posted. The database file"))
        << told.toStdString();
    EXPECT_TRUE(told.contains("was moved or deleted while the program had it open")) << told.toStdString();
    EXPECT_TRUE(window->cmdCancel->isEnabled());
}

// The window follows its list game by game and posts in batches of its own; the tool keeps its
// own list and posts in larger batches. With the same seed both leave the same season.
TEST_F(PreGameWindows, APlayThruLeavesTheSameSeasonAsTheToolsRunWithTheSameSeed)
{
    const GameReadyTeam* clubs[] = {&visitors, &home, &third};
    qint32 last = 0;
    for (int day = 1; day <= 6; ++day)
        last = addGame(
            QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')), *clubs[day % 3], *clubs[(day + 1) % 3]);
    // No result files are asked for, so the comparison rests on the two databases alone.
    program->settings.SaveScoreSheet = program->settings.SaveBoxScore = 0;
    // Done before the copy, because openScheduled rebuilds this table for the window's season.
    // Both seasons then start from the same rows.
    RebuildTeamVsTeam(db());
    const QString copyPath = folder.path() + QStringLiteral("/tool-run.mdb");
    // The copy must be taken before the window plays anything, since the tool's run has to start
    // from the unplayed season.
    ASSERT_TRUE(QFile::copy(folder.seasonDbPath(QStringLiteral("Replay")), copyPath));

    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 11;
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 6)), last);
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    ASSERT_EQ(window->playToGamesPlayed(), 6);
    EXPECT_EQ(
        window->lblResultsMsg->text(), "Double click played game to view results\n6 games played out of 6 scheduled");

    // A second program on the copied season. What the window and SetUp load for the first one is
    // loaded here by hand: the rest rows, the teams and the schedule. The settings are copied so
    // that both runs use the same ones.
    auto tool = folder.makeProgram();
    tool->settings = program->settings;
    tool->season.SeasonDb = Database::open(copyPath);
    tool->season.ActiveSeasonName = QStringLiteral("Replay");
    Database& toolDb = *tool->season.SeasonDb;
    LoadPitcherRestRows(toolDb, tool->rules);
    tool->roster.TeamList = readAllTeams(toolDb, 0);
    DiskGameFiles files;
    GetSchedData(tool->pregame, toolDb, false, SeasonFolder{tool->app.DataPath, QStringLiteral("Replay")}, files,
        QDate::currentDate());
    SeasonRunOptions run;
    run.lastGameID = last;
    // The same seed as playToSeed above. With different seeds the games would differ and the
    // comparison would mean nothing.
    run.runSeed = 11;
    run.finish = GameOverDefaults(*tool);
    // These two options set the tool's way of running apart from the window's: it does not end at
    // a game that was not posted, and it keeps its lists without reading them again.
    run.endWhenNotPosted = false;
    run.rereadLists = false;
    // Larger than the six games of the run, so no batch fills up and all six are committed at its
    // end.
    run.postingBatch = 50;
    SeasonRunner runner(*tool, run);
    runner.run();
    ASSERT_EQ(runner.gamesPlayed(), 6);
    // Compares the full dumps as text, so a difference in any dumped row fails the test and is
    // printed with it.
    EXPECT_EQ(dumpDatabase(db()).toStdString(), dumpDatabase(toolDb).toStdString());
}

// The helper returns the months whose names run under the arrow of the calendar's month button,
// and they become the failure message. An empty list means that every month has room.
TEST_F(PreGameWindows, EveryMonthsNameStandsClearOfTheCalendarsMenuArrow)
{
    frmPreSchedGame* window = openScheduled();
    const QStringList underArrow = monthsUnderMenuArrow(*window->Calendar);
    EXPECT_TRUE(underArrow.isEmpty()) << qPrintable(underArrow.join(QLatin1Char('\n')));
}

// The short day names of Arabic and Persian are words wider than a day's column, and showed cut
// over the days.
TEST_F(PreGameWindows, EveryTextReadsWholeInEachDesktopLanguage)
{
    addGame("05/11/1985", visitors, home);
    // The window is made inside the callback so that its texts and layout come from the language
    // set for that pass.
    inEachLanguage([&] {
        frmPreSchedGame* window = openScheduled();
        const QStringList unreadable = unreadableTexts(*window);
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        // Deleted at once and not just closed, so nothing of this window is left when the next
        // language is set.
        delete window;
    });
}

// The grid always holds more rows than it shows: its scroll bar takes its room from the two
// team columns, which read whole without scrolling across.
TEST_F(PreGameWindows, TheDaysGamesShowBothTeamsWholeWithoutScrollingAcross)
{
    addGame("05/11/1985", visitors, third);
    frmPreSchedGame* window = openScheduled();
    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    // Lets the grid finish its layout; scroll bars and column widths read before that could be
    // stale.
    QCoreApplication::processEvents();
    GridView& games = *window->grdSched;
    EXPECT_TRUE(games.verticalScrollBar()->isVisible());
    // A maximum of 0 means that there is nothing to scroll to, which is stronger than the bar
    // being hidden: a hidden bar could still cover columns that run past the edge.
    EXPECT_EQ(games.horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(games.horizontalScrollBar()->isVisible());
    // Keeps the findings that belong to the grid. The rest of the window is covered by the test of
    // each desktop language.
    const QStringList unreadable = unreadableTexts(*window).filter(QStringLiteral("grdSched"));
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

// Names and records longer than the team columns ("Tampa Bay Devil Rays (100-62)") widen them, and
// the grid and the window with them, still on the screen; the next day of short names keeps the
// room in the team columns.
TEST_F(PreGameWindows, LongTeamNamesWidenTheDaysGamesAndTheWindowOnTheScreen)
{
    // The record is part of the text shown, so 100 wins and 62 losses make the longest name longer
    // still.
    const GameReadyTeam longest
        = addGameReadyTeam(db(), "TBA", "Tampa Bay Devil Rays", {{"ParkID", 3}, {"W", 100}, {"L", 62}, {"Pct", 0.617}});
    const GameReadyTeam longer = addGameReadyTeam(db(), "ARI", "Arizona Diamondbacks", {{"ParkID", 3}});
    addGame("05/10/1985", longest, longer);
    addGame("05/10/1985", home, visitors);
    addGame("05/11/1985", visitors, third);
    frmPreSchedGame* window = openScheduled();
    const int rulesWidth = twipsToPixels(10350);
    // The long names come first, then the day of short names, then the long ones again. The window
    // must still be wider than its normal width on the 11th, so a layout that shrinks back on a
    // short day fails on the second pass.
    for (const QDate day : {QDate(1985, 5, 10), QDate(1985, 5, 11), QDate(1985, 5, 10)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        window->Calendar->setSelectedDate(day);
        QCoreApplication::processEvents();
        GridView& games = *window->grdSched;
        EXPECT_FALSE(games.horizontalScrollBar()->isVisible());
        const QStringList unreadable = unreadableTexts(*window).filter(QStringLiteral("grdSched"));
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        EXPECT_GT(window->width(), rulesWidth);
        // QRect::right() is the last pixel inside the rectangle, one less than left plus width,
        // hence the -1. In a window 700 pixels wide whose grid ends at pixel 689, the margin is
        // 700 - 1 - 689 = 10. It must equal the 150 twips left between the grid and the window's
        // edge.
        EXPECT_EQ(window->width() - 1 - games.geometry().right(), twipsToPixels(10350 - 10200))
            << "the grid keeps its margin";
        // frameGeometry includes the title bar and borders, so the whole frame has to fit and not
        // just the contents.
        const QRect screen = window->screen()->geometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << "on the screen";
    }
}

// A played game's row opens its result file when the file is there, and says so when it is gone.
TEST_F(PreGameWindows, APlayedGamesResultFileGoneIsToldAndNotOpened)
{
    addGame("05/10/1985", visitors, home,
        {{"Played", -1}, {"VisitorScore", 3}, {"HomeScore", 2}, {"ResultsFile1", "BoxScore1.htm"}});
    frmPreSchedGame* window = openScheduled();
    window->Calendar->setSelectedDate(QDate(1985, 5, 10));
    QCoreApplication::processEvents();

    // The double click is emitted as a signal, with the row and column it would carry. The shell
    // is a recording one, so its list shows whether a file would have been opened.
    emit window->grdSched->cellDoubleClicked(1, 2);
    EXPECT_TRUE(folder.fakes.shell->urls.isEmpty());
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text,
        "The result file \"BoxScore1.htm\" is no longer in the folder \""
            + QDir::toNativeSeparators(folder.path() + "/DATA08/Replay/Game Results") + "\".");
    EXPECT_EQ(boxes().last().title, "Play Scheduled Games");

    // An empty file with the right name is enough, because its presence decides the matter and the
    // shell does not really open it.
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/DATA08/Replay/Game Results"));
    QFile box(folder.path() + "/DATA08/Replay/Game Results/BoxScore1.htm");
    ASSERT_TRUE(box.open(QIODevice::WriteOnly));
    box.close();
    emit window->grdSched->cellDoubleClicked(1, 2);
    ASSERT_EQ(folder.fakes.shell->urls.size(), 1);
    // The address is turned back into a local path before comparing. The folder name "Game
    // Results" holds a blank, which an address may write in another form.
    EXPECT_EQ(QUrl(folder.fakes.shell->urls[0]).toLocalFile(), box.fileName());
    EXPECT_EQ(boxes().shown.size(), 1u);
}

// Walks through the refusals of Next and Play Thru on a small schedule: a played game on the 10th,
// one open game on the 11th and two on the 12th, with the home club's ballpark taken away. Later
// steps mend one obstacle at a time to reach the next refusal.
TEST_F(PreGameWindows, TheScheduledWindowRefusesWithItsMessages)
{
    addGame("05/10/1985", visitors, home, {{"Played", -1}, {"VisitorScore", 3}, {"HomeScore", 2}});
    const qint32 dayBefore = addGame("05/11/1985", visitors, third);
    addGame("05/12/1985", third, home);
    addGame("05/12/1985", home, visitors);
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 0}});
    frmPreSchedGame* window = openScheduled();

    const auto pressOn = [&](const QDate& day, int row, CommandButton* button) {
        boxes().shown.clear();
        window->Calendar->setSelectedDate(day);
        clickRow(window->grdSched, row);
        // Both buttons are switched on by hand, so the click reaches the refusal even for a game
        // where the window itself would leave them off.
        window->chkNext->setEnabled(true);
        window->chkPlayTo->setEnabled(true);
        button->click();
        return boxes().shown.empty() ? QString() : boxes().last().text;
    };
    const QString noPark
        = "Home Team does not have a ballpark defined.\nGo to Organize Teams and choose ballpark for Home Team.";
    // The two buttons differ on the first game of the 12th. Next is refused because the game of
    // the 11th is still open, before the ballpark is looked at. Play Thru would play that earlier
    // game itself, so the order is no obstacle and the missing ballpark is what stops it.
    const struct {
        QDate day;
        int row;
        CommandButton* button;
        QString text;
    } cases[] = {
        {QDate(1985, 5, 10), 1, window->chkNext, "Please select un-played game"},
        {QDate(1985, 5, 10), 1, window->chkPlayTo, "Please select un-played game"},
        {QDate(1985, 5, 12), 1, window->chkNext, "Scheduled games must be played sequentially"},
        {QDate(1985, 5, 12), 1, window->chkPlayTo, noPark},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pressOn(c.day, c.row, c.button), c.text) << c.button->objectName().toStdString();
        EXPECT_EQ(boxes().last().title, "Play Scheduled Game");
        EXPECT_TRUE(window->isVisible()) << "the window stays for the user to put it right";
    }
    EXPECT_FALSE(window->playToRunning());

    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 3}});
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    // The selection is still the first game of the 12th, from the last case above. The file named
    // after its GameID marks that game as saved, and its contents are not needed for this.
    QFile saved(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(window->selection().SelGameID) + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    window->returnFromEditor(); // the list read again, with the saved-game mark
    // Row 2 is picked while the saved game is in row 1. The run would pass through the saved game
    // on its way, so it is refused although the game selected has no file.
    EXPECT_EQ(
        pressOn(QDate(1985, 5, 12), 2, window->chkPlayTo), "Please complete saved game(s) before using Quick Play.");

    // A game saved on an earlier day than the one listed is in the run too.
    ASSERT_TRUE(saved.rename(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(dayBefore) + ".txt"));
    window->returnFromEditor();
    EXPECT_EQ(
        pressOn(QDate(1985, 5, 12), 2, window->chkPlayTo), "Please complete saved game(s) before using Quick Play.");
    EXPECT_FALSE(window->playToRunning());
}

// A season edited by hand with a game's teams left empty: the window's load is told with the
// field and the file, not the bare number.
TEST_F(PreGameWindows, AGameWithAFieldOfNoValueIsToldWithTheFieldAndTheFile)
{
    const qint32 game = addGame("05/10/1985", visitors, home);
    // Written with plain SQL after the game was added. The error then arises as the window loads,
    // and openScheduled still returns with the report in the boxes.
    db().execute("UPDATE Schedule SET VisitorTeamIndex = NULL WHERE GameID = ?", {game});
    openScheduled();
    ASSERT_FALSE(boxes().shown.empty());
    const QString told = boxes().last().text;
    EXPECT_TRUE(told.contains("frmPreSchedGame,Form_Load,Runtime Error:  94\nInvalid use of Null: field "
                              "Schedule.VisitorTeamIndex of the database file "
        + QDir::toNativeSeparators(folder.path() + "/DATA08/Replay/ZOLT Replay.mdb")
        + " holds no value: restore it from a backup\n"))
        << told.toStdString();
}

// The same with a word, or a number too large, typed where a number of the field belongs.
TEST_F(PreGameWindows, AGameWithAWordOrANumberTooLargeInANumericFieldIsToldWithTheFieldAndTheFile)
{
    const qint32 game = addGame("05/10/1985", visitors, home);
    // The first value is a word and gives error 13, a type mismatch. The second is a number, but
    // below -2147483648, the least a 32-bit integer holds, and gives error 6, an overflow.
    const struct {
        const char* stored;
        const char* told;
    } cases[] = {{"'xyz'", "Runtime Error:  13\nType mismatch: field Schedule.VisitorTeamIndex of the database file "},
        {"-99999999999", "Runtime Error:  6\nOverflow: field Schedule.VisitorTeamIndex of the database file "}};
    for (const auto& c : cases) {
        // The value is put into the statement as SQL text and not bound, which is why the word
        // carries its own quotes in the table above.
        db().execute(
            QStringLiteral("UPDATE Schedule SET VisitorTeamIndex = %1 WHERE GameID = ?").arg(c.stored), {game});
        boxes().shown.clear();
        frmPreSchedGame* window = openScheduled();
        ASSERT_FALSE(boxes().shown.empty()) << c.stored;
        const QString told = boxes().last().text;
        EXPECT_TRUE(told.contains(
            QString::fromLatin1(c.told) + QDir::toNativeSeparators(folder.path() + "/DATA08/Replay/ZOLT Replay.mdb")))
            << told.toStdString();
        window->close();
    }
}

// Builds an exhibition game step by step, pressing Next after each step. The refusals come in a
// fixed order: visitors, home club, ballpark. The second half follows the park list as the home
// club changes.
TEST_F(PreGameWindows, AnExhibitionGameNeedsBothTeamsAndABallpark)
{
    auto* window = new frmPreExGame(*program);
    window->show();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Play Exhibition Game:  Replay Season");
    EXPECT_EQ(window->cmbVisitorTeam->currentText(), "Select Visitor Team");
    const auto choose = [](QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        // An assertion in a lambda leaves the lambda and not the test, so a missing entry is
        // reported here and the test goes on with the old choice.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Qt sends activated when a person chooses an entry and not when code sets the index, so
        // it is emitted by hand for the window to take the choice.
        emit box->activated(index);
    };
    const auto next = [&] {
        boxes().shown.clear();
        // Enabled by hand, so the message is tested even at a point where the window keeps the
        // button off.
        window->cmdNext->setEnabled(true);
        window->cmdNext->click();
        return boxes().shown.empty() ? QString() : boxes().last().text;
    };
    EXPECT_EQ(next(), "Please select Visitor team");
    EXPECT_EQ(boxes().last().title, "Play Exhibition Game");
    choose(window->cmbVisitorTeam, "Third Club (THR)");
    EXPECT_EQ(next(), "Please select Home team");
    // Changed in the database while the window is open. The park is looked up when the home club
    // is chosen, so the next line already finds none.
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "THR", {{"ParkID", 0}});
    choose(window->cmbHomeTeam, "Third Club (THR)");
    EXPECT_EQ(next(), "Please select ball park") << "the same team on both sides is allowed; it has no park";

    choose(window->cmbHomeTeam, "Home Club (HOM)");
    EXPECT_EQ(program->pregame.GameParkID, 3);
    EXPECT_EQ(window->cmbParks->itemData(window->cmbParks->currentIndex()).toInt(), 3) << "the list follows the team";

    // Goes back to a club without a park after one with a park. The list must lose its choice, or
    // the Home Club's park would appear to be settled for this game.
    choose(window->cmbHomeTeam, "Third Club (THR)");
    EXPECT_EQ(window->cmbParks->currentIndex(), -1) << "the park shown before is not this team's";
    EXPECT_EQ(next(), "Please select ball park");
    // Finds the entry by its park id and not by its place in the list, then chooses it through its
    // own text.
    choose(window->cmbParks, window->cmbParks->itemText(window->cmbParks->findData(3)));
    EXPECT_EQ(program->pregame.GameParkID, 3) << "the park shown before counts once chosen";
    // An empty text means that no message was shown, so the game was accepted and the lineup
    // window follows.
    EXPECT_EQ(next(), QString());
    EXPECT_TRUE(program->pregame.ExhibitionGame);
    EXPECT_EQ(program->game.Visitor.TeamName, "Third Club");
    ASSERT_TRUE(openWindow<frmGameLineups>("frmGameLineups")) << "the lineup window takes over";
}

// Covers the three ways to the tournament window: the offer for a season without games, the offer
// after the last game, and the button in tournament mode. The link records the return flags as
// they stand when it is called, since they tell the tournament window where it was opened from and
// why.
TEST_F(PreGameWindows, TheTournamentOffersAndTheTourneySetupButtonOpenTheTournamentWindow)
{
    QStringList opened;
    PreGameLinks links;
    links.tourneySetup = [&](Program& opener, frmPreSchedGame&) {
        const ReturnFlags& f = opener.flags;
        opened << QStringLiteral("menu %1 pregame %2 post %3 fromPreGame %4")
                      .arg(int(f.OpenedFromMainMenu))
                      .arg(int(f.OpenedFromPreSchedGame))
                      .arg(int(f.PostSeasonSetup))
                      .arg(int(f.TourneyFromPreGame));
    };
    const QString noGames = "There are no scheduled games for this season. Would you like to setup this season as a "
                            "tournament?\nClick Yes to setup season as a tournament.\nClick No to proceed to the "
                            "Scheduled Games screen. You can then go to the Schedule Editor screen to setup scheduled "
                            "games or a tournament.";

    // No games: the tournament offer; No leaves the window as it is.
    boxes().answerNext(MsgAnswer::No);
    // The links are passed as a copy here, because the same set serves every window of this test.
    frmPreSchedGame* window = openScheduled(links);
    EXPECT_EQ(boxes().last().text, noGames);
    EXPECT_EQ(boxes().last().title, "Play Scheduled Games");
    EXPECT_TRUE(opened.isEmpty());
    window->close();
    // The answer is queued before the window opens, since the offer is made while it loads. The
    // flags then name the main menu as the opener.
    boxes().answerNext(MsgAnswer::Yes);
    openScheduled(links)->close();
    EXPECT_EQ(opened, QStringList({"menu 1 pregame 0 post 0 fromPreGame 1"}));

    // Every game played: the post-season offer.
    opened.clear();
    // With its one game played, the season no longer counts as empty, and the offer changes to a
    // post-season tournament with its own flag.
    addGame("05/10/1985", visitors, home, {{"Played", -1}, {"VisitorScore", 3}, {"HomeScore", 2}});
    boxes().answerNext(MsgAnswer::Yes);
    openScheduled(links)->close();
    EXPECT_EQ(boxes().last().title, "Post Season Tournament");
    EXPECT_EQ(opened, QStringList({"menu 1 pregame 0 post 1 fromPreGame 0"}));

    // In tournament mode no offer; the button opens the tournament window and hides this one.
    opened.clear();
    boxes().shown.clear();
    program->flags.PostSeasonSetup = false; // as the tournament window leaves it
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = QStringLiteral("T");
    window = openScheduled(links);
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(window->cmdEditSched->text(), "&Tourney Setup");
    ASSERT_TRUE(window->cmdEditSched->isEnabled());
    // Opened by the button, the tournament window is told that it came from this one and not from
    // the menu, so it can go back to it. That is why this window is hidden while the other is
    // open.
    window->cmdEditSched->click();
    EXPECT_EQ(opened, QStringList({"menu 0 pregame 1 post 0 fromPreGame 0"}));
    EXPECT_FALSE(window->isVisible());
}

// Hosts one scheduled and one exhibition game through a link that just counts its calls. Refused
// games must leave the count as it was; accepted ones set people on both sides and keep the
// window's roles for afterwards.
TEST_F(PreGameWindows, HostInternetGameChecksTheGameAndHandsItToTheHostWindowWithPeopleOnBothSides)
{
    addGame("05/11/1985", visitors, third);
    addGame("05/12/1985", third, home);
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 0}});
    int hosted = 0;
    PreGameLinks links;
    links.hostInternetGame = [&](Program&) { ++hosted; };
    frmPreSchedGame* window = openScheduled(links);
    EXPECT_FALSE(window->chkHostInternet->isEnabled());

    // The ballpark is checked before the order of the games.
    window->Calendar->setSelectedDate(QDate(1985, 5, 12));
    clickRow(window->grdSched, 1);
    ASSERT_TRUE(window->chkHostInternet->isEnabled());
    window->chkHostInternet->click();
    EXPECT_EQ(boxes().last().text,
        "Home Team does not have a ballpark defined.\nGo to Organize Teams and choose ballpark for Home Team.");
    // Mended while the game stays selected. The next click sees the park without a new choice in
    // the grid, and the refusal moves on to the order of the games.
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 3}});
    window->chkHostInternet->click();
    EXPECT_EQ(boxes().last().text, "Scheduled games must be played sequentially");
    EXPECT_EQ(boxes().last().title, "Play Scheduled Game");
    EXPECT_EQ(hosted, 0);

    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    clickRow(window->grdSched, 1);
    // Read before hosting, because hosting changes the program's roles and this is what must come
    // back afterwards.
    const ManagerRoles shown = window->roles.read();
    ASSERT_EQ(shown, ManagerRoles::all(true));
    window->chkHostInternet->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(false)) << "people manage both sides";
    EXPECT_EQ(program->game.SavedRoles, shown) << "the window's roles come back after the game";
    EXPECT_FALSE(program->pregame.ExhibitionGame);
    EXPECT_FALSE(program->pregame.InternetResume);
    // The day number counts from January 1st. In 1985 that is 31 + 28 + 31 + 30 + 11 = 131 for May
    // 11.
    EXPECT_EQ(program->pregame.GameDayNbr, QDate(1985, 5, 11).dayOfYear());
    EXPECT_EQ(openWindow<frmPreSchedGame>("frmPreSchedGame"), nullptr);

    auto* exhibition = new frmPreExGame(*program, links);
    exhibition->show();
    EXPECT_FALSE(exhibition->cmdHostInternet->isEnabled());
    const auto choose = [](QComboBox* box, const char* text) {
        const int index = box->findText(QLatin1String(text));
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    // The guest's copy cannot take one club on both sides: it is refused here, before any guest joins.
    choose(exhibition->cmbVisitorTeam, "Third Club (THR)");
    choose(exhibition->cmbHomeTeam, "Third Club (THR)");
    ASSERT_TRUE(exhibition->cmdHostInternet->isEnabled());
    exhibition->cmdHostInternet->click();
    EXPECT_EQ(boxes().last().text,
        "A team cannot play itself in an Internet game. Please select different Visitor and Home teams");
    EXPECT_EQ(boxes().last().title, "Play Exhibition Game");
    // Still 1 from the scheduled game, so the refused exhibition game was not handed over.
    EXPECT_EQ(hosted, 1);
    choose(exhibition->cmbHomeTeam, "Home Club (HOM)");
    ASSERT_TRUE(exhibition->cmdHostInternet->isEnabled());
    exhibition->cmdHostInternet->click();
    EXPECT_EQ(hosted, 2);
    EXPECT_TRUE(program->pregame.ExhibitionGame);
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(false));
    // The first hosting left people in the program's roles. The exhibition window must still save
    // the computer's roles, not the ones left by that game.
    EXPECT_EQ(program->game.SavedRoles, ManagerRoles::all(true)) << "the roles the window opened with";
}

// A game saved in progress goes on with the roles its file holds: the frames show them and take
// no change; the next game picked has its own roles again.
TEST_F(PreGameWindows, AGameSavedInProgressShowsTheRolesItIsResumedWith)
{
    const qint32 gameID = addGame("05/11/1985", visitors, home);
    addGame("05/11/1985", third, visitors);
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    QFile saved(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(gameID) + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    // Unlike the empty files in other tests, this one needs contents, because the roles shown are
    // read from it. It names both clubs and the game, and its roles belong to people.
    saved.write(clubsSavedGame(visitors.teamIdx, visitors.teamId, home.teamIdx, home.teamId, gameID));
    saved.close();
    // The settings give every role to the computer, the opposite of the file, so the buttons tell
    // which of the two was used.
    setRoles(-1);
    frmPreSchedGame* window = openScheduled();
    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    // The saved game is picked, then the other one, then the saved one again. The last pick shows
    // that the frames are locked again and that the roles in between did not stick.
    const struct {
        int row;
        bool savedGame;
    } picks[] = {{1, true}, {2, false}, {1, true}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.row);
        clickRow(window->grdSched, pick.row);
        ASSERT_EQ(window->selection().SelSavedGame, pick.savedGame);
        EXPECT_TRUE(window->chkNext->isEnabled());
        // The frames and buttons are parallel arrays with one entry for each role. With the saved
        // game, the frame is off and the person's button is on; with the other, both are the
        // reverse.
        for (std::size_t role = 0; role < window->roles.frames.size(); ++role) {
            EXPECT_EQ(window->roles.frames[role]->isEnabled(), !pick.savedGame) << role;
            EXPECT_EQ(window->roles.human[role]->isChecked(), pick.savedGame)
                << role << ": the saved game's people, the settings' computer manager otherwise";
        }
    }
}

// A saved game may be hosted as well as a new one, and then it is resumed. An empty file is enough
// to mark it as saved, since the link here does not read it.
TEST_F(PreGameWindows, HostingAGameWithASavedGameResumesIt)
{
    const qint32 gameID = addGame("05/11/1985", visitors, home);
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    QFile saved(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(gameID) + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    setRoles(-1);
    int hosted = 0;
    PreGameLinks links;
    links.hostInternetGame = [&](Program& program) {
        ++hosted;
        // Examined inside the link, because these marks have to be set by the time the host window
        // is called and not just afterwards.
        EXPECT_NE(program.pregame.ResumingSavedGame, 0) << "the host window reads the saved game back";
        EXPECT_NE(program.pregame.InternetResume, 0);
    };
    frmPreSchedGame* window = openScheduled(links);
    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    clickRow(window->grdSched, 1);
    ASSERT_TRUE(window->selection().SelSavedGame);
    ASSERT_TRUE(window->chkHostInternet->isEnabled());
    window->chkHostInternet->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(0));
    EXPECT_EQ(openWindow<frmPreSchedGame>("frmPreSchedGame"), nullptr);
}

// The resume goes on to the game screen, whose pauses run the event loop: the window the person
// answered in is gone by the time the answer returns to it.
TEST_F(PreGameWindows, ResumingTheSavedExhibitionGameOutlivesTheWindowItWasOfferedIn)
{
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    // The saved exhibition game has one fixed file name without a GameID, as it has no row in the
    // schedule.
    QFile saved(folder.path() + "/DATA08/Replay/ExhGame.txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    int resumed = 0;
    PreGameLinks links;
    links.resumeSavedGame = [&](Program&) {
        ++resumed;
        // Runs the event loop inside the link, as the pauses of the game screen do, so events
        // posted on closing the window can arrive before the link returns.
        QCoreApplication::processEvents();
    };
    boxes().answerNext(MsgAnswer::Yes);
    auto* window = new frmPreExGame(*program, links);
    // A QPointer turns null when its object is deleted, so it can tell afterwards whether the
    // window is gone. A plain pointer could not.
    const QPointer<frmPreExGame> alive(window);
    window->show();
    window->activateWindow();
    // Gives the offer up to 20 waits of 10 ms to appear after the window is activated, and stops
    // as soon as the game has been resumed.
    for (int turn = 0; turn < 20 && resumed == 0; ++turn)
        QTest::qWait(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(alive);
    EXPECT_NE(program->pregame.ResumingSavedGame, 0);

    // Declined, the offer is made once and the window stays for a new game.
    const size_t asked = boxes().shown.size();
    boxes().answerNext(MsgAnswer::No);
    auto* again = new frmPreExGame(*program, links);
    again->show();
    again->activateWindow();
    // Waits the full time with no early end, because the point is that nothing more happens. A
    // second offer during these turns would raise the count of boxes above one more than before.
    for (int turn = 0; turn < 20; ++turn)
        QTest::qWait(10);
    EXPECT_EQ(boxes().shown.size(), asked + 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(again->isVisible());
}

} // namespace
} // namespace pregame_windows_tests
