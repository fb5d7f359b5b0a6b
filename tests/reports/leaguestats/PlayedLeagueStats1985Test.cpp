// The league statistics of the real 1985 season after its first games were played and posted as
// play-to plays them: each league's runs are the runs its clubs scored in the schedule's played
// games, every team's pass is the sum of the two leagues, and the runs scored are the runs
// allowed.
#include "reports/leaguestats/LeagueStatsModel.h"

#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

namespace {

constexpr int GamesPlayed = 120;

// The runs the clubs of the league scored in the played games of the schedule.
std::int64_t scheduledRuns(Database& season, int lgIdx)
{
    const auto side = [&](const char* teamField, const char* scoreField) {
        const QString sql = QStringLiteral("SELECT COALESCE(SUM(s.%2), 0) FROM Schedule s JOIN ZOLTTeams t "
                                           "ON t.TeamIdx = s.%1 WHERE s.Played <> 0 AND t.lgIdx = ?")
                                .arg(QLatin1String(teamField), QLatin1String(scoreField));
        return season.openRecordset(sql, {lgIdx}).field(0).toInt64();
    };
    return side("VisitorTeamIndex", "VisitorScore") + side("HomeTeamIndex", "HomeScore");
}

TEST(PlayedLeagueStats1985, LeagueRunsAreTheirClubsRunsAndScoredEqualsAllowed)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    CheckedRunOptions options;
    options.runSeed = 85;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    ASSERT_EQ(run.posted, GamesPlayed) << run.endMessage.toStdString();

    Database& season = seasonDatabase(*program);
    const LeagueStatsModel model = buildLeagueStats(season, Source::Season, "1985 Season");
    ASSERT_EQ(model.passes.size(), 3u);
    const LeagueTeam& all = model.allTeams().totals;
    LeagueTeam leagues;
    std::size_t teams = 0;
    for (std::size_t at = 0; at + 1 < model.passes.size(); ++at) {
        const LeagueStatsPass& pass = model.passes[at];
        EXPECT_EQ(pass.totals.RF, scheduledRuns(season, pass.lgIdx)) << pass.label.toStdString();
        EXPECT_GT(pass.totals.RF, 0);
        teams += pass.batting.size();
        leagues.RF += pass.totals.RF;
        leagues.RA += pass.totals.RA;
        leagues.H += pass.totals.H;
        leagues.IPOuts += pass.totals.IPOuts;
        leagues.W += pass.totals.W;
    }
    EXPECT_EQ(teams, 26u);
    EXPECT_EQ(model.allTeams().batting.size(), 26u);
    EXPECT_EQ(all.RF, all.RA);
    EXPECT_EQ(all.RF, leagues.RF);
    EXPECT_EQ(all.RA, leagues.RA);
    EXPECT_EQ(all.H, leagues.H);
    EXPECT_EQ(all.IPOuts, leagues.IPOuts);
    EXPECT_EQ(all.W, GamesPlayed);
    EXPECT_EQ(all.L, GamesPlayed);
    EXPECT_EQ(all.H, all.oppH);
}

} // namespace
