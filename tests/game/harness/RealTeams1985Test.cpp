// The real 1985 clubs in the harness: the season built from the Lahman and Retrosheet files of
// tests/data as the season road builds it (real charts, ratings, managers, parks and the
// designated hitter where the year had it), and its first scheduled games played in order as
// play-to plays them, every play checked by the harness's invariants, each game proved and
// posted, and the season's books checked. Nobody may be asked anything.
#include "support/CheckedSeasonRun.h"
#include "support/TestDataFolder.h"

#include "program/Program.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

namespace harness_tests {
namespace {

constexpr int GamesPlayed = 300; // the first three weeks or so of the season

TEST(RealTeams1985, TheFirstScheduledGamesKeepEveryInvariantAskNothingAndBalanceTheBooks)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    SeasonRoadRequest request;
    request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    request.year = 1985;
    request.seasonName = QStringLiteral("1985 Season");
    request.gameLog = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
    const SeasonRoadOutcome built = buildSeasonFromLahman(*program, request, *standardSeasonGenerators());
    ASSERT_TRUE(built.built) << built.error.toStdString();

    CheckedRunOptions options;
    options.runSeed = 1985;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    EXPECT_EQ(run.games, GamesPlayed) << run.endMessage.toStdString();
    EXPECT_EQ(run.posted, GamesPlayed);
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(run.gamesAsking, 0);
    EXPECT_EQ(run.gamesStopped, 0);
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");
}

} // namespace
} // namespace harness_tests
