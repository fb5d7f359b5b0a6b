// Games of different kinds played one after another in one session, through the real windows on
// the offscreen platform: what one game leaves behind does not change how the next is kept.
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"
#include "support/GameReadyTeam.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"
#include "support/TestDataFolder.h"
#include "support/TestWindows.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamVsTeam.h"
#include "game/pregame/windows/frmPreExGame.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "game/seams/GameFiles.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "game/windows/frmGameOver.h"
#include "game/windows/frmReminder.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QTest>

#include <gtest/gtest.h>

namespace session_roads_tests {
namespace {

// Deletes what deleteLater() has queued. The null receiver covers all objects of this thread. Such
// deletes normally wait for the event loop, which these tests never enter, so without this call a
// closed window could linger and be found again by name.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Holds one season on disk with two clubs and a single scheduled game between them. Each play
// helper drives a whole game from its pre-game window to the game-over window, and both work on
// the same Program, so state left by the first game is still there for the second.
class SessionRoads : public ::testing::Test {
protected:
    TestWindows windows;
    void SetUp() override
    {
        seasonPath = folder.addSeason("Replay", true);
        program = folder.makeProgram();
        // The database must be open before the first SeasonBuilder call, because db() dereferences
        // this pointer.
        program->season.SeasonDb = Database::open(seasonPath);
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        program->season.ActiveSeasonExists = true;
        program->mainMenu = &menu;
        SeasonBuilder(db()).addLeague(1, "Test League", "TL");
        const GameReadyTeam visitors = addGameReadyTeam(db(), "VIS", "Visiting Club", {{"ParkID", 3}});
        const GameReadyTeam home = addGameReadyTeam(db(), "HOM", "Home Club", {{"ParkID", 3}});
        for (const GameReadyTeam* team : {&visitors, &home})
            giveLeagueAverageCharts(db(), team->teamId);
        // The schedule row needs the index of each club, so both clubs are added first. The id is
        // kept to read this row back after each game.
        gameID = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
        RebuildTeamVsTeam(db());
        LoadPitcherRestRows(db(), program->rules);
        GameSettings& s = program->settings;
        // With the computer managing both sides, the play loop has no lineup or substitution to
        // choose. These settings are numbers, with -1 for on and 0 for off.
        s.CompRoadMgrLineups = s.CompRoadMgrSubs = s.CompRoadMgrGame = -1;
        s.CompHomeMgrLineups = s.CompHomeMgrSubs = s.CompHomeMgrGame = -1;
        s.SaveStats = s.SaveBoxScore = -1;
        // Score sheets stay off because the test counts exactly one text file for each game.
        s.SaveScoreSheet = 0;
        s.ResultsFormat = QStringLiteral("T");
    }
    void TearDown() override
    {
        // Windows go while the fixture's members still exist: they were given *program, and their
        // seams callback captures this fixture.
        windows.closeAndDelete();
        settle();
    }
    Database& db() { return *program->season.SeasonDb; }

    PreGameLinks links()
    {
        PreGameLinks links;
        // Runs whenever a game asks for its seams, so each game gets a new generator started from
        // 7 and draws from the start of the same sequence. The files seam is the real disk one,
        // since the test looks for written box scores.
        links.lineups.gameSeams = [this](Program&) {
            GameSeams seams = FakeGameSeams::make(fakes);
            seams.random = std::make_unique<SeededGameRandom>(7);
            seams.files = std::make_unique<DiskGameFiles>();
            return seams;
        };
        links.lineups.lineupSeed = 3;
        return links;
    }
    // Play on the lineup window, then Roll until the game-over window shows.
    frmGameOver* playToGameOver()
    {
        auto* lineups = openWindow<frmGameLineups>("frmGameLineups");
        if (!lineups)
            return nullptr;
        lineups->cmdPlay->click();
        frmGame* screen = lineups->gameScreen();
        if (!screen)
            return nullptr;
        // The limit turns a game that never ends into a failure instead of a hang: the lookup
        // after the loop then gives null, which the callers assert on. The window is looked for
        // before each press, so nothing is pressed once the game is over.
        for (int presses = 0; presses < 3000 && !openWindow<frmGameOver>("frmGameOver"); ++presses) {
            // A visible reminder is answered before the next press.
            if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
                reminder->cmdOK->click();
            screen->cmdPlay->click();
        }
        return openWindow<frmGameOver>("frmGameOver");
    }
    void playExhibition()
    {
        auto* window = new frmPreExGame(*program, links());
        window->show();
        for (auto [box, text] : {std::pair{window->cmbVisitorTeam, "Visiting Club (VIS)"},
                 std::pair{window->cmbHomeTeam, "Home Club (HOM)"}}) {
            const int index = box->findText(QLatin1String(text));
            ASSERT_GE(index, 0) << text;
            box->setCurrentIndex(index);
            // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so
            // it is emitted by hand.
            emit box->activated(index);
        }
        window->cmdNext->click();
        settle();
        frmGameOver* over = playToGameOver();
        ASSERT_TRUE(over);
        // An exhibition offers no choice to keep statistics; playScheduled() expects the opposite.
        EXPECT_FALSE(over->chkStats->isVisibleTo(over));
        over->chkFinished->click();
        settle();
    }
    void playScheduled()
    {
        auto* window = new frmPreSchedGame(*program, links());
        window->show();
        GridView* grid = window->grdSched;
        // Row 1, column 2, counted from zero. The click goes to the viewport because visualRect()
        // gives viewport coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 2)).center());
        // click() on a disabled button does nothing, so a row that was not selected is caught
        // here.
        ASSERT_TRUE(window->chkNext->isEnabled());
        window->chkNext->click();
        settle();
        frmGameOver* over = playToGameOver();
        ASSERT_TRUE(over);
        EXPECT_TRUE(over->chkStats->isVisibleTo(over));
        EXPECT_TRUE(over->chkStats->isChecked());
        over->chkFinished->click();
        settle();
    }
    QStringList resultFiles() const
    {
        QStringList found;
        QDirIterator it(folder.path(), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        // Cuts the folder's path but keeps the slash after it: with the folder /tmp/a,
        // /tmp/a/x/b.txt becomes /x/b.txt. Sorting follows because QDirIterator promises no order.
        while (it.hasNext())
            found << it.next().mid(folder.path().size());
        found.sort();
        return found;
    }

    TestDataFolder folder;
    QString seasonPath;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    FakeGameSeams fakes;
    qint32 gameID = 0;
};

// The exhibition game is not posted; the scheduled game after it is, with the box score it wrote
// named on its schedule row.
TEST_F(SessionRoads, AScheduledGameAfterAnExhibitionIsPostedWithItsBoxScore)
{
    playExhibition();
    // An ASSERT inside a helper leaves only that helper, so the test has to stop itself.
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(db().openRecordset("SELECT Played FROM Schedule WHERE GameID = ?", {gameID})["Played"].toBool());
    const QStringList afterExhibition = resultFiles();
    ASSERT_EQ(afterExhibition.size(), 1) << afterExhibition.join(' ').toStdString();
    playScheduled();
    if (HasFatalFailure())
        return;
    Recordset row = db().openRecordset("SELECT Played, ResultsFile1 FROM Schedule WHERE GameID = ?", {gameID});
    EXPECT_TRUE(row["Played"].toBool());
    QStringList written = resultFiles();
    // Leaves just the files new since the exhibition. Had the second game written over the first
    // one's file, nothing would remain and the size check would fail.
    for (const QString& file : afterExhibition)
        written.removeOne(file);
    ASSERT_EQ(written.size(), 1) << resultFiles().join(' ').toStdString();
    EXPECT_EQ(row["ResultsFile1"].toText(), written.front().section(QLatin1Char('/'), -1));
}

} // namespace
} // namespace session_roads_tests
