// The quick-play tool run as its own process: it keeps to the data folder's lock, and refuses a
// last game the schedule does not hold before it plays anything.
#include "support/ChartRecipes.h"
#include "support/GameReadyTeam.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "platform/db/Database.h"
#include "platform/sys/SingleInstanceLock.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

class QuickPlayTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto season = Database::open(folder.addSeason(QStringLiteral("Tool Season"), true));
        const GameReadyTeam visitors = addGameReadyTeam(*season, "VIS", "Visiting Club", {{"ParkID", 3}});
        const GameReadyTeam home = addGameReadyTeam(*season, "HOM", "Home Club", {{"ParkID", 3}});
        for (const GameReadyTeam* team : {&visitors, &home})
            giveLeagueAverageCharts(*season, team->teamId);
        SeasonBuilder schedule(*season);
        for (const char* date : {"04/01/1985", "04/02/1985", "04/03/1985"})
            games.push_back(schedule.addScheduledGame(date, visitors.teamIdx, home.teamIdx));
    }

    ToolRun run(const QStringList& more)
    {
        QProcess tool;
        tool.start(QStringLiteral(TARQUEL_QUICKPLAY),
            QStringList{"--data-folder", folder.path(), "--season", "Tool Season", "--seed", "5"} + more);
        EXPECT_TRUE(tool.waitForFinished(120000));
        return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardOutput()),
            QString::fromLocal8Bit(tool.readAllStandardError())};
    }

    qint64 playedGames()
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        return season->scalar("SELECT count(*) FROM Schedule WHERE Played <> 0").toInt64();
    }

    TestDataFolder folder;
    std::vector<qint32> games;
};

} // namespace

TEST_F(QuickPlayTool, RefusesWhileAnotherCopyHoldsTheDataFolder)
{
    SingleInstanceLock program(folder.path()); // the program, running on the same folder
    ASSERT_TRUE(program.tryLock());
    const ToolRun refused = run({"--all"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.errors.contains("is running on")) << refused.errors.toStdString();
    EXPECT_FALSE(refused.output.contains("games played"));
    EXPECT_EQ(playedGames(), 0);

    // Once the program has gone, the tool plays, and lets the folder go when it ends.
    program.unlock();
    const ToolRun played = run({"--through", QString::number(games[1])});
    EXPECT_EQ(played.exitCode, 0) << played.errors.toStdString();
    EXPECT_EQ(playedGames(), 2);
    SingleInstanceLock after(folder.path());
    EXPECT_TRUE(after.tryLock());
}

TEST_F(QuickPlayTool, RefusesALastGameItCannotEndOnBeforePlaying)
{
    ASSERT_EQ(run({"--games", "1"}).exitCode, 0);
    ASSERT_EQ(playedGames(), 1);
    const struct {
        QString through;
        const char* why;
    } cases[] = {
        {"999999", "no game with that GameID"},
        {QString::number(games[0]), "played already"},
    };
    for (const auto& c : cases) {
        const ToolRun refused = run({"--through", c.through});
        EXPECT_NE(refused.exitCode, 0) << c.through.toStdString();
        EXPECT_TRUE(refused.errors.contains(c.why)) << refused.errors.toStdString();
        EXPECT_EQ(playedGames(), 1) << c.through.toStdString();
    }
}
