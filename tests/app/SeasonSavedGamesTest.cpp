// A season's games saved part-way go with its restart: the leagues window's Restart League deletes
// the saved games of the season's games, while a file that holds other clubs stays.
#include "MainWindowRig.h"

#include "app/MainMenuWindows.h"
#include "game/seams/GameFiles.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "support/ClubsSavedGame.h"
#include "support/SeasonBuilder.h"

#include <QFile>

namespace season_saved_games_tests {
namespace {

class SeasonSavedGames : public ::testing::Test {
protected:
    // As a member the rig is built before SetUp() runs and outlives TearDown(), so the other
    // windows are closed while its Program still exists.
    MainWindowRig rig;
    qint32 a = 0, b = 0, c = 0;
    qint32 played = 0, next = 0, later = 0;

    void SetUp() override
    {
        auto season = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder builder(*season);
        a = builder.addTeam("AAA", "Club A");
        b = builder.addTeam("BBB", "Club B");
        c = builder.addTeam("CCC", "Club C");
        // One game is already played, so the restart has a result to clear and the later count of
        // played games can fall from 1 to 0.
        played = builder.addScheduledGame("04/08/1985", a, b, {{"Played", 1}, {"VisitorScore", 3}});
        next = builder.addScheduledGame("04/09/1985", b, a);
        later = builder.addScheduledGame("04/10/1985", a, c);
        // The handle is released before start() opens the same season in the program.
        season.reset();
        registerMainMenuWindows(*rig.window);
        ASSERT_TRUE(rig.start());
    }
    void TearDown() override { rig.closeOtherWindows(); }

    QString path(qint32 gameId) { return SavedGameFile(rig.folder.path(), QStringLiteral("1985"), gameId, false); }
    // Writes a saved game that names the given clubs at the path belonging to `gameId`. The clubs
    // are passed separately from the game, so a test can put a file there that does not match the
    // schedule. The file is closed when `file` goes out of scope.
    void save(qint32 gameId, qint32 visitors, const QString& visitorsId, qint32 home, const QString& homeId)
    {
        QFile file(path(gameId));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(clubsSavedGame(visitors, visitorsId, home, homeId, gameId));
    }
};

TEST_F(SeasonSavedGames, RestartLeagueDeletesTheSavedGamesOfTheSeasonsGames)
{
    save(next, b, "BBB", a, "AAA");
    // The schedule has this game as `a` then `c`, while the file has `c` visiting `a`. The name
    // fits the game but the clubs do not, so the restart must leave it. The file for `next` agrees
    // with its game in both.
    save(later, c, "CCC", a, "AAA"); // its clubs on the other sides
    rig.window->runCommand(MenuGrid::Leagues, 1);
    auto* organiser = shownTopLevel<frmLeagues>(QStringLiteral("frmLeagues"));
    ASSERT_TRUE(organiser);
    ASSERT_EQ(organiser->chkRestart->text(), "&Restart League");
    ASSERT_TRUE(organiser->chkRestart->isEnabled());
    // The answer is queued before the click, because the question is asked while click() is still
    // running.
    rig.fakes.messages->answerNext(MsgAnswer::Yes);
    organiser->chkRestart->click();

    Database& db = *rig.program->season.SeasonDb;
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toInt64(), 0);
    EXPECT_FALSE(QFile::exists(path(next))) << "the next game's, saved part-way before the restart";
    EXPECT_TRUE(QFile::exists(path(later))) << "a file of other clubs";
    EXPECT_EQ(rig.fakes.messages->last().text, "League stats have been reset");
}

} // namespace
} // namespace season_saved_games_tests
