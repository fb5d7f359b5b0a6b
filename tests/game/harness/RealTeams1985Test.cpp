// The real 1985 clubs in the harness: the season built from the Lahman and Retrosheet files of
// tests/data as the season road builds it (real charts, ratings, managers, parks and the
// designated hitter where the year had it), and its first scheduled games played in order as
// play-to plays them, every play checked by the harness's invariants, each game proved and
// posted, and the season's books checked. Nobody may be asked anything. What the run counted of the
// starting batters by hand is what the game logs hold.
#include "support/CheckedSeasonRun.h"
#include "support/TestDataFolder.h"

#include "game/setup/StartsByHand.h"
#include "program/Program.h"
#include "support/Real1985Season.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

namespace harness_tests {
namespace {

constexpr int GamesPlayed = 300; // the first three weeks or so of the season

TEST(RealTeams1985, TheFirstScheduledGamesKeepEveryInvariantAskNothingAndBalanceTheBooks)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();

    CheckedRunOptions options;
    options.runSeed = 1985;
    options.gameLimit = GamesPlayed;
    std::map<QString, std::pair<std::int32_t, StartsByHand>> starts; // by club
    options.finished = [&](const GameState& game) {
        for (Side side : BothSides) {
            auto& [teamIdx, counted] = starts[game.side(side).Team.teamID];
            teamIdx = game.side(side).TeamIdx;
            counted.addGame(game.side(side), game.side(opposite(side)));
        }
    };
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    EXPECT_EQ(run.games, GamesPlayed) << run.endMessage.toStdString();
    EXPECT_EQ(run.posted, GamesPlayed);
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(run.gamesAsking, 0);
    EXPECT_EQ(run.gamesStopped, 0);
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");

    // The starts by hand the run counted, which its clubs' lineups follow, are those of the game
    // logs, which a game set up on its own reads; the American League's with the designated hitter.
    ASSERT_EQ(starts.size(), 26u);
    for (const auto& [teamID, kept] : starts) {
        const StartsByHand read = ReadStartsByHand(*program->season.SeasonDb, teamID, kept.first, program->rules);
        EXPECT_EQ(read.games, kept.second.games) << teamID.toStdString();
        EXPECT_EQ(read.batters, kept.second.batters) << teamID.toStdString();
    }
}

} // namespace
} // namespace harness_tests
