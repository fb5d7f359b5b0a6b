// A saved game resumed from the scheduled-games window on the offscreen platform: the game screen
// opens where the game stood and plays on to the unbroken game's end; a damaged file is shown and
// opens nothing. An exhibition of a club against itself resumes from the exhibition window.
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"
#include "support/GameReadyTeam.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"
#include "support/TestDataFolder.h"
#include "support/TestWindows.h"
#include "support/WindowChecks.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamVsTeam.h"
#include "game/pregame/windows/frmPreExGame.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "game/windows/frmReminder.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace resumed_game_window_tests {
namespace {

// Flattens the scoreboard grid into one string, cells joined by | and rows by line breaks, so the
// boards of two screens compare in a single EXPECT_EQ and a failure prints both in full.
QString lineScore(frmGame& screen)
{
    const QAbstractItemModel& model = *screen.grdScoreBoard->model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < model.columnCount(); ++col)
            cells << model.index(row, col).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
}

// The batter and runners the field shows.
QString playerLabels(frmGame& screen)
{
    // A hidden label gives an empty field instead of the text it last held, so what it said before
    // is not taken for a player on the field. The five places keep their order: with only the
    // second and fourth labels shown, reading A and B, the result is "|A||B|".
    QStringList shown;
    for (QLabel* label : {screen.lblLH, screen.lblRH, screen.lblBR1, screen.lblBR2, screen.lblBR3})
        shown << (label->isHidden() ? QString() : label->text());
    return shown.join(QLatin1Char('|'));
}

// Packs how and when a game ended into one comparable line: the half and inning, then
// runs-hits-errors of the visitors and of the home side. Three runs, seven hits and one error
// against 2, 5 and 0 in the ninth end in "9: 3-7-1 2-5-0", so two games that differ only in a hit
// or an error still compare unequal.
QString finalScore(const GameState& game)
{
    return QStringLiteral("%1 %2: %3-%4-%5 %6-%7-%8")
        .arg(sideLetter(game.HalfInning))
        .arg(game.Inning)
        .arg(game.Visitor.Runs)
        .arg(game.Visitor.Hits)
        .arg(game.Visitor.Errors)
        .arg(game.Home.Runs)
        .arg(game.Home.Hits)
        .arg(game.Home.Errors);
}

// A season "Replay" with one scheduled game of two ready teams, both managed by the computer.
class ResumedGameWindow : public ::testing::Test {
protected:
    TestWindows windows;
    void SetUp() override
    {
        seasonPath = folder.addSeason("Replay", true);
        // Comes before the first db() call, since the database the builders below write to is
        // opened there.
        openSession();
        SeasonBuilder(db()).addLeague(1, "Test League", "TL");
        const GameReadyTeam visitors = addGameReadyTeam(db(), "VIS", "Visiting Club", {{"ParkID", 3}});
        const GameReadyTeam home = addGameReadyTeam(db(), "HOM", "Home Club", {{"ParkID", 3}});
        for (const GameReadyTeam* team : {&visitors, &home})
            giveLeagueAverageCharts(db(), team->teamId);
        // The only game on the schedule, so no earlier unplayed game can stand in its way. Its ID
        // is kept for the damaged-file test, which needs it to name the save.
        gameID = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
        RebuildTeamVsTeam(db());
    }
    // The windows are built on *program and their links capture this fixture, so they go while
    // both are still alive.
    void TearDown() override { windows.closeAndDelete(); }

    // A session of the program over the season (a later one closes the windows of the last).
    void openSession()
    {
        // The windows must go before the next line, which destroys the Program they were built on.
        windows.closeAndDelete();
        // A new Program carries nothing over from the last session's game in memory, so a resumed
        // game has to come from the files in the folder.
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(seasonPath);
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        program->season.ActiveSeasonExists = true;
        program->mainMenu = &menu;
        LoadPitcherRestRows(db(), program->rules);
        GameSettings& s = program->settings;
        // With both sides' manager settings on, a game asks for nothing but Roll and the OK of a
        // reminder, the only buttons pressUntil presses.
        s.CompRoadMgrLineups = s.CompRoadMgrSubs = s.CompRoadMgrGame = -1;
        s.CompHomeMgrLineups = s.CompHomeMgrSubs = s.CompHomeMgrGame = -1;
        s.PlayByPlayResults = -1;
    }
    Database& db() { return *program->season.SeasonDb; }

    // The links of the main menu's windows, with quiet seams whose throws start from seed 7 and
    // whose files are on disk, and the game's end recorded.
    PreGameLinks links()
    {
        PreGameLinks links;
        // Called for each game, so each gets its own generator starting again from seed 7. A
        // resumed game does not inherit the position of the first one's generator, and the
        // comparison of the two ends depends on the throws going on from where the save left them.
        links.lineups.gameSeams = [this](Program&) {
            GameSeams seams = FakeGameSeams::make(fakes);
            seams.random = std::make_unique<SeededGameRandom>(7);
            // The save has to lie on disk where SavedGamePath points, because the damaged-file
            // test writes and checks that same path with QFile.
            seams.files = std::make_unique<DiskGameFiles>();
            return seams;
        };
        links.lineups.lineupSeed = 3;
        // Reads program through the fixture at the time of the call, so after openSession it
        // reports the new session's game. A non-empty endOfGame is also how the tests know that a
        // game is over.
        links.lineups.screen.gameOver = [this](frmGame&) { endOfGame = finalScore(program->game); };
        // The lambda takes a copy of links.lineups, so the seams, seed and gameOver must be set
        // above this line to reach a resumed game.
        links.resumeSavedGame = [lineups = links.lineups](Program& p) { openResumedGame(p, lineups); };
        return links;
    }
    // The scheduled-games window with the game chosen, then "Play Selected Game".
    void playSelectedGame()
    {
        auto* window = new frmPreSchedGame(*program, links());
        window->show();
        GridView* grid = window->grdSched;
        // Row 0 holds the headings, so row 1 is the day's first game and column 2 its visitors.
        // The click goes to the viewport, which is the widget that receives an item view's mouse
        // events.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 2)).center());
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // check for the next window.
        ASSERT_TRUE(window->chkNext->isEnabled());
        window->chkNext->click();
        // No event loop runs between the click and the checks that follow, so windows closed with
        // deleteLater are destroyed here, before a test looks for what is open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Presses Roll (and OK on a reminder, which holds the screen) until `reached`.
    void pressUntil(frmGame& screen, const std::function<bool()>& reached)
    {
        // The condition is tested before the first press, so a state already reached costs none.
        // The cap turns a game that stops advancing into a failure instead of an endless loop.
        for (int presses = 0; presses < 3000 && !reached(); ++presses) {
            if (frmReminder* reminder = screen.reminderWindow(); reminder && reminder->isVisible())
                reminder->cmdOK->click();
            screen.cmdPlay->click();
        }
        ASSERT_TRUE(reached()) << "the game waits for " << int(screen.engine().nextInput().kind);
    }

    // Play from the lineup window the pre-game window opened, saved in the home half of
    // `inning` with the game waiting for a throw; null (a failure recorded) if it went otherwise.
    frmGame* playAndSaveInTheHomeHalfOf(int inning)
    {
        // ASSERT macros cannot be used in a function that returns a value, so each step is an
        // EXPECT followed by a null return.
        auto* lineups = openWindow<frmGameLineups>("frmGameLineups");
        EXPECT_TRUE(lineups);
        if (!lineups)
            return nullptr;
        lineups->cmdPlay->click();
        frmGame* screen = lineups->gameScreen();
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        const GameState& game = program->game;
        // For inning 4 the presses go through the top of the fourth and stop at the first wait in
        // its bottom half. Testing for at least that inning means a half missed in one press ends
        // at the next home half.
        pressUntil(*screen, [&] { return game.Inning >= inning && game.HalfInning == Side::Home; });
        EXPECT_EQ(screen->engine().nextInput().kind, NextInput::Kind::Throw);
        // Saves through the seams of the screen's own engine, so the file goes to the disk files
        // set in links(). The screen stays open and can be played on afterwards.
        EXPECT_TRUE(SaveGame(*program, screen->engine().seams()).saved);
        // A failed ASSERT in pressUntil returns only from there, so the test's failure state is
        // what tells the caller not to go on.
        return testing::Test::HasFailure() ? nullptr : screen;
    }

    // Declared before program and so destroyed after it: the season database is released while its
    // folder object still exists.
    TestDataFolder folder;
    QString seasonPath;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    FakeGameSeams fakes;
    qint32 gameID = 0;
    QString endOfGame;
};

TEST_F(ResumedGameWindow, ASavedGameReopensWhereItStoodAndPlaysOnToTheUnbrokenGamesEnd)
{
    playSelectedGame();
    frmGame* screen = playAndSaveInTheHomeHalfOf(4);
    ASSERT_TRUE(screen);
    // What the screen shows is copied now, because the same screen is played on to the end below
    // and its labels change.
    const QString savedInning = screen->lblInning->text();
    const QString savedOuts = screen->lblOuts->text();
    const QString savedLineScore = lineScore(*screen);
    const QString savedPlayers = playerLabels(*screen);
    pressUntil(*screen, [&] { return !endOfGame.isEmpty(); });
    const QString unbrokenEnd = endOfGame;

    // Without this the second pressUntil for the end would stop before its first press, and the
    // old end would be compared with itself.
    endOfGame.clear();
    openSession();
    playSelectedGame();
    frmGame* resumed = openWindow<frmGame>("frmGame");
    ASSERT_TRUE(resumed) << "the game screen opens on the saved game, without the lineup window";
    EXPECT_EQ(openWindow<frmGameLineups>("frmGameLineups"), nullptr);
    frmGameLineups* behind = nullptr;
    // The lineup window is not found as an open window, yet it exists behind the game screen, so
    // it is picked from the application's top-level widgets by the screen it holds.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmGameLineups*>(widget); window && window->gameScreen() == resumed)
            behind = window;
    ASSERT_TRUE(behind);
    EXPECT_TRUE(offCentre(*behind).isEmpty())
        << "the lineup window behind the screen is centred, as for a new game: " << offCentre(*behind).toStdString();
    EXPECT_EQ(resumed->lblInning->text(), savedInning);
    EXPECT_EQ(resumed->lblOuts->text(), savedOuts);
    EXPECT_EQ(lineScore(*resumed), savedLineScore);
    EXPECT_EQ(playerLabels(*resumed), savedPlayers);
    // The save was made in a bottom half, so the home club bats.
    EXPECT_TRUE(resumed->lblLineupTeamName->text().contains(QLatin1String("Home Club")))
        << "the batting order shown is the side at bat's: " << resumed->lblLineupTeamName->text().toStdString();
    const QString greeting = resumed->txtPlayByPlay->toPlainText();
    EXPECT_TRUE(greeting.startsWith("Welcome back to " + program->gameData.ParkStadium
        + " for the resumption of a ballgame between the Visiting Club"))
        << greeting.toStdString();
    EXPECT_TRUE(greeting.contains("It's the bottom of the 4th and ")) << greeting.toStdString();

    pressUntil(*resumed, [&] { return !endOfGame.isEmpty(); });
    EXPECT_EQ(endOfGame, unbrokenEnd) << "the rest of the game throws on as the unbroken game did";
    EXPECT_EQ(menu.returns, 0);
}

TEST_F(ResumedGameWindow, ADamagedSavedGameIsShownAndOpensNothing)
{
    // SavedGamePath works from these fields, so they are set before the file is written; otherwise
    // it would not lie where the window looks for this game's save.
    program->pregame.CurrentGameID = gameID;
    program->pregame.ExhibitionGame = false;
    QFile file(SavedGamePath(*program));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two short lines make a file that is found but from which no game can be rebuilt.
    file.write("TPB-SAVE,2\r\n\"VIS\",1,2\r\n");
    file.close();

    playSelectedGame();
    RecordingMessageBoxes& boxes = *folder.fakes.messages;
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.last().text.contains(QLatin1String("is damaged and cannot be resumed")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(
        "To play this game from its start, remove \"" + QDir::toNativeSeparators(SavedGamePath(*program)) + "\"."))
        << "the person is told how to play the game again: " << boxes.last().text.toStdString();
    EXPECT_EQ(openWindow<frmGame>("frmGame"), nullptr);
    EXPECT_EQ(openWindow<frmGameLineups>("frmGameLineups"), nullptr);
    EXPECT_EQ(menu.returns, 1) << "the main menu shows again";
    EXPECT_TRUE(QFile::exists(SavedGamePath(*program))) << "the file is kept";
}

TEST_F(ResumedGameWindow, AnExhibitionOfAClubAgainstItselfSavedPartWayResumesWhereItStood)
{
    auto* window = new frmPreExGame(*program, links());
    window->show();
    // Both boxes are given the same club. Setting the index in code does not emit activated, which
    // Qt sends only for a choice by the user, so it is emitted by hand.
    for (QComboBox* box : {window->cmbVisitorTeam, window->cmbHomeTeam}) {
        const int index = box->findText(QStringLiteral("Home Club (HOM)"));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    window->cmdNext->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmGame* screen = playAndSaveInTheHomeHalfOf(3);
    ASSERT_TRUE(screen);
    const QString savedLineScore = lineScore(*screen);
    pressUntil(*screen, [&] { return !endOfGame.isEmpty(); });

    openSession();
    RecordingMessageBoxes& boxes = *folder.fakes.messages;
    boxes.shown.clear();
    // The answer is queued before the window is shown, because the question about the saved game
    // comes up without any further press from the test.
    boxes.answerNext(MsgAnswer::Yes);
    auto* again = new frmPreExGame(*program, links());
    again->show();
    again->activateWindow();
    frmGame* resumed = nullptr;
    // The resumption starts from the event loop after the window is shown, so the test lets events
    // run in steps of 10 ms, for about half a second at most, and stops as soon as the game screen
    // is there.
    for (int turn = 0; turn < 50 && !resumed; ++turn) {
        QTest::qWait(10);
        resumed = openWindow<frmGame>("frmGame");
    }
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.front().title, "Play Exibition Game");
    ASSERT_TRUE(resumed) << boxes.last().text.toStdString();
    EXPECT_EQ(lineScore(*resumed), savedLineScore);
}

} // namespace
} // namespace resumed_game_window_tests
