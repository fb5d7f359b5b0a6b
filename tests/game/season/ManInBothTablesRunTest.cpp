// A run of games where a club holds a man in both tables: what the run's set-up keeps from one game
// to the next must not let him into a game twice.
#include "game/season/SeasonRunner.h"

#include "game/pregame/ScheduleList.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameFiles.h"
#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"

namespace {

class ManInBothTablesRun : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        readyForWholeGames();
        LoadPitcherRestRows(db(), program->rules);
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        game().Roles = ManagerRoles::all(false);
    }

    void readLists()
    {
        RebuildTeamVsTeam(db());
        program->roster.TeamList = readAllTeams(db(), 0);
        DiskGameFiles files;
        GetSchedData(pregame(), db(), false, SeasonFolder{program->app.DataPath, QStringLiteral("Replay")}, files,
            QDate(2024, 6, 1));
    }

    // The games in which a pitcher's record and the batter's record of his name both have a line.
    int gamesWithBothRecords()
    {
        return int(db().scalar("SELECT COUNT(DISTINCT p.GameID) FROM ZOLTPitcherResultsLog p"
                               " JOIN ZOLTPitchers pitcher ON pitcher.playerID = p.PlayerID"
                               " JOIN ZOLTBatters batter ON batter.teamID = pitcher.teamID"
                               " AND TRIM(batter.playerName) = TRIM(pitcher.playerName)"
                               " JOIN ZOLTBatterResultsLog b ON b.GameID = p.GameID AND b.PlayerID = batter.playerID"
                               " WHERE p.Position <> 'B'")
                       .toLong());
    }
};

// Each of the visitors' five starters also holds the batter's record of a regular, made by hand (no
// Lahman ID): on the day he starts the computer must give that place to another. The run finds
// once for each club whether it holds such a pair, and keeps it from one game to the next.
TEST_F(ManInBothTablesRun, TheStartersBatterRecordSitsEveryDayHeStarts)
{
    const char* const regulars[] = {"1B", "SS", "CF", "3B", "LF"};
    for (size_t k = 0; k < std::size(regulars); ++k)
        updateBatter(visitors.batters[regulars[k]],
            {{"playerName", QStringLiteral("VIS Starter %1").arg(k + 1)}, {"LahmanPlayerID", ""}});
    SeasonBuilder builder(db());
    qint32 last = 0;
    for (int day = 10; day < 16; ++day)
        last = builder.addScheduledGame(QStringLiteral("05/%1/1985").arg(day), visitors.teamIdx, home.teamIdx);
    readLists();

    SeasonRunOptions run;
    run.lastGameID = last;
    run.runSeed = 5;
    run.today = QDate(2024, 6, 1);
    run.finish.SaveStats = true;
    run.proveGame = FinishedGameFaults;
    SeasonRunner runner(*program, run);
    int posted = 0;
    runner.run([&](const PlayedGame& played) {
        posted += played.posted ? 1 : 0;
        EXPECT_TRUE(played.faults.isEmpty()) << played.faults.join('\n').toStdString();
    });
    EXPECT_EQ(runner.endReason(), RunEnd::LastGamePlayed)
        << (runner.endMessage() ? runner.endMessage()->text.toStdString() : std::string());
    EXPECT_EQ(posted, 6);
    EXPECT_EQ(gamesWithBothRecords(), 0);
}

} // namespace
