// Loading the active season's roster into program.roster under the season's rules.
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "data/roster/RosterLoading.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

namespace {

// Runs the loaders that work on a whole Program against a new season in the test's folder. Each
// test writes rows through the builder, sets rules, flags or the current team on that Program,
// calls a loader and reads the lists and counts in program->roster. The loaders take their rows
// from program->season, so rows must be in the database before the call, and a changed team or
// flag shows only after loading again.
class RosterLoading : public ::testing::Test {
protected:
    RosterLoading()
        : program(folder.makeProgram())
    {
        program->season.SeasonDb = Database::open(folder.addSeason("Test 1985", true));
        program->season.SeasonDbOpen = true;
    }

    SeasonBuilder season() { return SeasonBuilder(*program->season.SeasonDb); }

    // Declared before program, which is made from it: members are destroyed in reverse order, so
    // the open database goes before its folder.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

TEST_F(RosterLoading, TheCurrentTeamsPlayersAndLineupsUnderTheSeasonsRules)
{
    season().addTeam("AAA", "Aces");
    season().addBatter("AAA", "Al Dunn", {{"Pos1", "SS"}, {"Pos1Rating", 1}, {"Pos1ErrorRating", "B"}});
    season().addPitcher("AAA", "Ed Arm", {{"pitch10", "K"}});
    program->rules.UseErrorRatings = -1;
    program->rules.DefChartEraID = 1;
    program->roster.CurrentTeamID = "AAA";

    LoadTeamBatters(*program);
    LoadTeamPitchers(*program);
    LoadTeamLineups(*program);
    // A reference, so the checks after the second load see the replaced state.
    const RosterState& roster = program->roster;
    ASSERT_EQ(roster.TeamBatterCount, 1);
    // One position, not two: Pos1 SS, its rating 1 as +1, then the error rating B.
    EXPECT_EQ(roster.TeamBatters[0].DefText, "SS+1B");
    ASSERT_EQ(roster.TeamPitcherCount, 1);
    EXPECT_EQ(roster.TeamPitchers[0].PitchCell[0], "tbd");
    EXPECT_EQ(roster.LineupCount, 63);

    program->roster.CurrentTeamID = "BBB";
    LoadTeamBatters(*program);
    EXPECT_EQ(roster.TeamBatterCount, 0);
    EXPECT_TRUE(roster.TeamBatters.empty());
}

TEST_F(RosterLoading, AFailedLoadLeavesNoStaleList)
{
    season().addBatter("AAA", "Al Dunn");
    // The null HR makes this batter's load throw, after AAA's load has left one batter that could
    // linger.
    season().addBatter("BBB", "Broken", {{"HR", Value()}});
    program->roster.CurrentTeamID = "AAA";
    LoadTeamBatters(*program);
    ASSERT_EQ(program->roster.TeamBatterCount, 1);

    program->roster.CurrentTeamID = "BBB";
    EXPECT_THROW(LoadTeamBatters(*program), DbError);
    EXPECT_EQ(program->roster.TeamBatterCount, 0);
    EXPECT_TRUE(program->roster.TeamBatters.empty());

    // Without a database the loaders must report a DbError, not reach through the null pointer.
    program->season.SeasonDb.reset();
    program->roster.CurrentTeamID = "AAA";
    EXPECT_THROW(LoadTeamBatters(*program), DbError);
    EXPECT_THROW(LoadAllTeams(*program), DbError);
}

TEST_F(RosterLoading, TournamentModeAndTheWindowsFlags)
{
    season().addTeam("AAA", "Aces", {{"W", 90}});
    season().addTeam("BBB", "Birds", {{"W", 80}});
    const qint32 star = season().addBatter("AAA", "Star", {{"AB", 500}});
    season().makeTournament({"AAA"});
    // Tournament values differ from the season's (4 wins against 90, 12 AB against 500), so each
    // check shows which table was read.
    season().update("TourneyTeams", "teamID", "AAA", {{"W", 4}});
    season().update("TourneyBatters", "playerID", star, {{"AB", 12}});
    program->rules.TourneyMode = -1;
    LoadAllTeams(*program);
    ASSERT_EQ(program->roster.TeamCount, 2);
    EXPECT_EQ(program->roster.TeamList[0].W, 4);
    EXPECT_TRUE(program->roster.TeamList[0].InTourney);
    // A team outside the tournament stays listed, with its season record.
    EXPECT_EQ(program->roster.TeamList[1].W, 80);

    program->roster.CurrentTeamID = "AAA";
    // The flags the windows and the menu set are the ones the loaders read.
    program->flags.ShowPostSeasonStats = true;
    LoadTeamBatters(*program);
    EXPECT_EQ(program->roster.TeamBatters[0].AB, 12);
    // Single player mode wins over the post-season flag, which is still set: AB goes back from 12
    // to 500.
    program->flags.SinglePlayerMode = true;
    LoadTeamBatters(*program);
    EXPECT_EQ(program->roster.TeamBatters[0].AB, 500);
}

TEST_F(RosterLoading, LeaguesAndDivisions)
{
    season().addLeague(1, "American", "AL");
    season().addDivision(1, "East", 1);
    season().addDivision(2, "West", 1);
    // No current team is chosen: one call fills both lists for the whole season.
    LoadLeaguesAndDivisions(*program);
    EXPECT_EQ(program->roster.LeagueCount, 1);
    EXPECT_EQ(program->roster.LeagueList[0].lgName, "American");
    EXPECT_EQ(program->roster.DivisionCount, 2);
    EXPECT_EQ(program->roster.DivisionList[1].divName, "West");
}

} // namespace
