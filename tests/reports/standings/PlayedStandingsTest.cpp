// The standings of a league whose games were played and posted: every team once, the books
// balanced, and the streak and last ten agreeing with the record from the season's start on.
#include "reports/standings/StandingsModel.h"

#include "support/HeadlessGame.h"
#include "support/SeasonBuilder.h"

#include <gtest/gtest.h>

// Plays a seeded four-team league one game at a time and rebuilds the standings after each
// posting, so fourteen successive states are checked and not just the final one. Each posted game
// adds one win and one loss, so both totals must equal the number of games played so far. Every
// row is also compared with the stored team row, which is looked up by full name.
TEST(PlayedStandings, AgreeWithThePostedRowsFromTheSeasonsStart)
{
    headless::HeadlessLeague league(4);
    SeasonBuilder(league.season()).addLeague(0, "Test League", "TL");
    // Putting the four teams in league 0 with division 0 makes them share the one block that the
    // size checks below require.
    league.season().execute("UPDATE ZOLTTeams SET lgIdx = 0, divIdx = 0");
    for (std::uint64_t seed = 1; seed <= 14; ++seed) {
        league.playNext(seed);
        const StandingsModel model = buildStandings(league.season());
        ASSERT_EQ(model.blocks.size(), 1u);
        const StandingsBlock& block = model.blocks[0];
        ASSERT_EQ(block.teams.size(), 4u);
        int wins = 0;
        int losses = 0;
        for (std::size_t place = 0; place < block.teams.size(); ++place) {
            const StandingsTeam& team = block.teams[place];
            wins += team.W;
            losses += team.L;
            const auto posted
                = league.season().openRecordset("SELECT W, L FROM ZOLTTeams WHERE fullName = ?", {team.fullName});
            EXPECT_EQ(team.W, posted["W"].toLong());
            EXPECT_EQ(team.L, posted["L"].toLong());
            const QStringList lastTen = team.LastTen.split('-');
            // A 3-2 team must show five results here. Once a team has played more than ten games,
            // the sum stays at 10.
            EXPECT_EQ(lastTen[0].toInt() + lastTen[1].toInt(), std::min(10, team.W + team.L))
                << team.LastTen.toStdString();
            if (team.W + team.L == 0)
                EXPECT_EQ(team.Streak, "   ");
            else
                EXPECT_TRUE(team.Streak.startsWith('W') || team.Streak.startsWith('L')) << team.Streak.toStdString();
            // The leader has no games-behind value, so the optional may be dereferenced from the
            // second place on.
            if (place > 0)
                EXPECT_GE(*block.gamesBehindAt(place), 0.0);
        }
        EXPECT_EQ(wins, league.gamesPlayed());
        EXPECT_EQ(losses, league.gamesPlayed());
    }
}
