// The team screen's team list and team row, read from a season.
#include "league/team/TeamScreenTeams.h"
#include "state/season/LeagueRules.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks how the team screen finds its teams: teamScreenChoices lists them, choiceOfTeam finds a
// team's place in that list, and readScreenTeam reads one team's row or gives a message instead.
// The constructor builds a two-team season with a DH flag on New York only, and the tests read it
// back through the same open database.
class TeamScreenTeams : public ::testing::Test {
protected:
    TeamScreenTeams()
        : db(Database::open(folder.addSeason(QStringLiteral("Teams"), true)))
        , season(*db)
    {
        // New York goes in first so that the list test can tell sorted order from insertion order.
        // The blanks after its names show which reads trim them.
        nyy = season.addTeam("NYY", "New York Yankees   ", {{"shortName", "Yankees   "}, {"HomeDH", -1}});
        bal = season.addTeam("BAL", "Baltimore Orioles", {{"HomeDH", 0}});
    }

    // Order matters: the database is opened from a file in the folder and the builder works on
    // that database, so each member needs the one before it.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    qint32 nyy = 0, bal = 0;
};

} // namespace

TEST_F(TeamScreenTeams, TheListIsInTeamOrderAndFallsBackToItsFirstEntry)
{
    const std::vector<TeamChoice> choices = teamScreenChoices(*db, false);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].text, "Baltimore Orioles (BAL)");
    EXPECT_EQ(choices[1].text, "New York Yankees (NYY)");
    EXPECT_EQ(choices[1].TeamIdx, nyy);
    EXPECT_EQ(choiceOfTeam(choices, nyy), 1u);
    // An index not in the list falls back to position 0; only an empty list, which has no first
    // entry, gives nullopt.
    EXPECT_EQ(choiceOfTeam(choices, 12345), 0u);
    EXPECT_EQ(choiceOfTeam({}, nyy), std::nullopt);

    // In a tournament the list is the tournament's teams.
    season.makeTournament({"NYY"});
    const std::vector<TeamChoice> tourney = teamScreenChoices(*db, true);
    ASSERT_EQ(tourney.size(), 1u);
    EXPECT_EQ(tourney[0].text, "New York Yankees (NYY)");
}

TEST_F(TeamScreenTeams, TheTeamRowGivesNamesAndTheDesignatedHitterOrTheMessage)
{
    LeagueRules rules;
    // -1 is on. With the league rule on, both teams use the DH, even Baltimore with its own flag
    // at 0. With only the home-team rule on, the team's flag decides, so New York alone has it.
    // With both off, New York's flag counts for nothing.
    const struct {
        qint16 LeagueDH, HometeamDH;
        bool yankees, orioles;
    } dh[] = {
        {0, 0, false, false},
        {0, -1, true, false},
        {-1, 0, true, true},
    };
    for (const auto& c : dh) {
        rules.LeagueDH = c.LeagueDH;
        rules.HometeamDH = c.HometeamDH;
        EXPECT_EQ(readScreenTeam(*db, nyy, rules, true).team->UseDH, c.yankees) << c.LeagueDH << c.HometeamDH;
        EXPECT_EQ(readScreenTeam(*db, bal, rules, true).team->UseDH, c.orioles) << c.LeagueDH << c.HometeamDH;
    }
    const ScreenTeamLookup yankees = readScreenTeam(*db, nyy, rules, false);
    ASSERT_TRUE(yankees.team);
    EXPECT_EQ(yankees.team->TeamFullName, "New York Yankees");
    // The full name comes back trimmed, but the short name keeps its stored padding.
    EXPECT_EQ(yankees.team->TeamShortName, "Yankees   ");
    EXPECT_EQ(yankees.team->teamID, "NYY");

    // The last argument changes only the wording for a team that is not found: true gives the "no
    // teams" message, false the data error.
    const ScreenTeamLookup none = readScreenTeam(*db, 999, rules, true);
    EXPECT_FALSE(none.team);
    EXPECT_EQ(none.message, "There are no teams for this Active Season - click Cancel to Return to Main Menu");
    EXPECT_EQ(readScreenTeam(*db, 999, rules, false).message, "Team data error - contact Tarquel");
}
