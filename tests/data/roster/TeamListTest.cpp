// The season's team list, the look-up of a team, leagues and divisions, and player names.
#include "RosterFixture.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/PlayerNames.h"
#include "data/roster/TeamList.h"
#include "state/roster/RosterState.h"

namespace {

// Checks the readers and look-ups directly on the fixture's database, without a Program. The tests
// add rows through the season builder, read them back as plain lists, and hand the team list to a
// local RosterState when a selection is tested. The second argument of readAllTeams chooses the
// records: 0 reads the season's, -1 puts tournament records in place for the teams that have one.
// Order matters throughout, since the checks address rows by their place in the list.
class TeamList : public RosterFixture { };

TEST_F(TeamList, ASeasonWithoutTeamsHasAnEmptyList)
{
    EXPECT_TRUE(readAllTeams(*db, 0).empty());
    EXPECT_TRUE(readAllTeams(*db, -1).empty()); // no tournament table needed
}

TEST_F(TeamList, TeamsComeInIndexOrderWithTheirPositionForAMissingYear)
{
    // BBB goes in before AAA, so index order and code order differ; the blanks after the name must
    // be trimmed on reading.
    season.addTeam("BBB", "Blue Birds   ", {{"yearID", 1985}, {"W", 12}, {"L", 0}, {"lgIdx", 2}});
    season.addTeam("AAA", "Aces", {{"yearID", Value()}});
    season.addTeam("CCC", "Cats", {{"shortName", "Cats  "}});
    const auto teams = readAllTeams(*db, 0);
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0].teamID, "BBB");
    EXPECT_EQ(teams[0].fullName, "Blue Birds");
    EXPECT_EQ(teams[0].yearID, 1985);
    EXPECT_EQ(teams[0].lgIdx, 2);
    // A missing year becomes the team's place counted from 1: AAA is second and gets 2, CCC third
    // and gets 3.
    EXPECT_EQ(teams[1].yearID, 2);
    EXPECT_EQ(teams[2].yearID, 3);
    EXPECT_EQ(teams[2].shortName, "Cats");
    EXPECT_LT(teams[0].TeamIdx, teams[1].TeamIdx);
    EXPECT_FALSE(teams[2].InTourney);
}

TEST_F(TeamList, TournamentTeamsCarryTheirTournamentRecord)
{
    for (int t = 1; t <= 6; ++t)
        season.addTeam(QStringLiteral("T0%1").arg(t), QStringLiteral("Team %1").arg(t), {{"W", 50 + t}, {"L", 40}});
    season.makeTournament({"T02", "T05"});
    season.update("TourneyTeams", "teamID", "T02", {{"W", 3}, {"L", 1}});
    season.update("TourneyTeams", "teamID", "T05", {{"W", 0}, {"L", 2}});
    const auto teams = readAllTeams(*db, -1);
    ASSERT_EQ(teams.size(), 6u);
    for (const auto& team : teams) {
        const bool inTourney = team.teamID == "T02" || team.teamID == "T05";
        EXPECT_EQ(team.InTourney, inTourney) << team.teamID.toStdString();
    }
    EXPECT_EQ(teams[1].W, 3);
    EXPECT_EQ(teams[1].L, 1);
    // T05's zero tournament wins are a real record and must not fall back to its 55 season wins.
    EXPECT_EQ(teams[4].W, 0);
    EXPECT_EQ(teams[0].W, 51);
    // The same database read with 0 still gives T02 its season wins, 50 + 2.
    EXPECT_EQ(readAllTeams(*db, 0)[1].W, 52);
}

TEST_F(TeamList, SelectingATeamByIndexOrCode)
{
    season.addTeam("AAA", "Aces", {{"W", 0}, {"L", 12}, {"lgIdx", 2}});
    const qint32 bbb = season.addTeam("BBB", "Blue Birds", {{"W", 7}, {"L", 3}});
    RosterState roster;
    roster.TeamList = readAllTeams(*db, 0);
    // The look-ups get only the roster, so the count is set here to agree with the list.
    roster.TeamCount = qint16(roster.TeamList.size());

    ASSERT_TRUE(SelectTeamByID(roster, "AAA"));
    EXPECT_EQ(roster.SelTeamName, "Aces");
    // No wins is the text "0"; an empty text is kept for no team selected.
    EXPECT_EQ(roster.SelTeamW, "0");
    EXPECT_EQ(roster.SelTeamL, "12");
    EXPECT_EQ(roster.SelTeamLgIdx, 2);
    EXPECT_EQ(roster.CurrentTeamIdx, roster.TeamList[0].TeamIdx);

    // The index is the team's TeamIdx as addTeam returned it, not a place in the list: 0 finds
    // nothing below, though TeamList[0] exists.
    ASSERT_TRUE(SelectTeamByIndex(roster, bbb));
    EXPECT_EQ(roster.SelTeamID, "BBB");
    EXPECT_EQ(roster.SelTeamShortName, "Birds");
    EXPECT_EQ(roster.SelTeamW, "7");

    // A failed look-up says so and leaves nothing of the previous team behind.
    for (const bool found : {SelectTeamByIndex(roster, 0), SelectTeamByIndex(roster, 999)}) {
        EXPECT_FALSE(found);
        EXPECT_EQ(roster.SelTeamName, "");
        EXPECT_EQ(roster.SelTeamID, "");
        EXPECT_EQ(roster.SelTeamW, "");
        EXPECT_EQ(roster.SelTeamShortName, "");
    }
    // Selects a team again, so that the failed look-up after it has something to clear.
    ASSERT_TRUE(SelectTeamByID(roster, "BBB"));
    EXPECT_FALSE(SelectTeamByID(roster, "aaa")); // codes are compared with their letter case
    EXPECT_EQ(roster.CurrentTeamIdx, 0);
    EXPECT_EQ(roster.SelTeamName, "");
    EXPECT_EQ(roster.SelTeamLgIdx, 0);
}

TEST_F(TeamList, LeaguesAndDivisionsInTableOrderUpToTheirLimits)
{
    season.addLeague(2, "National", "NL");
    season.addLeague(1, "American", "AL");
    season.addLeague(3, "Federal", "FL");
    season.addLeague(4, "Extra", "XL");
    for (int d = 13; d >= 1; --d)
        season.addDivision(d, QStringLiteral("Division %1").arg(d), (d - 1) / 4 + 1);
    const auto leagues = readLeagues(*db);
    // Four leagues were added and three are kept; the first is National with index 2, so the order
    // is not by lgIdx.
    ASSERT_EQ(leagues.size(), 3u);
    EXPECT_EQ(leagues[0].lgName, "National");
    EXPECT_EQ(leagues[0].lgIdx, 2);
    EXPECT_EQ(leagues[1].shortName, "AL");
    const auto divisions = readDivisions(*db);
    // Divisions went in from 13 down to 1, so the limit of 12 drops Division 1 and the list ends
    // with Division 2, whose league is (2 - 1) / 4 + 1 = 1.
    ASSERT_EQ(divisions.size(), 12u);
    EXPECT_EQ(divisions[0].divIdx, 13);
    EXPECT_EQ(divisions[11].divName, "Division 2");
    EXPECT_EQ(divisions[11].lgIdx, 1);
}

TEST_F(TeamList, PlayerNamesByPlayerID)
{
    const qint32 batter = season.addBatter("AAA", "Al Dunn   ");
    const qint32 pitcher = season.addPitcher("AAA", "Ed Arm");
    EXPECT_EQ(GetBatterName(*db, batter), "Al Dunn");
    EXPECT_EQ(GetPitcherName(*db, pitcher), "Ed Arm");
    // An ID that no player has gives a name to show, not an error.
    EXPECT_EQ(GetBatterName(*db, batter + 100), "Unknown");
    EXPECT_EQ(GetPitcherName(*db, pitcher + 100), "Unknown");
}

} // namespace
