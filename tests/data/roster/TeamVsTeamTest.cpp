// The head-to-head rows after teams are added.
#include "RosterFixture.h"

#include "data/roster/TeamVsTeam.h"

namespace {

// Checks that RebuildTeamVsTeam leaves one row for each ordered pair of the season's teams, a team
// with itself included. The tests change teams or rows, rebuild, and compare the whole table as
// text through rows(), so a missing, extra or doubled row fails as plainly as a wrong win count.
class TeamVsTeam : public RosterFixture {
protected:
    // "index:opponent=wins" for every row, in key order.
    QStringList rows()
    {
        QStringList list;
        auto rs = db->openRecordset("SELECT * FROM TeamVsTeam ORDER BY TeamIndex, vsTeamIndex");
        for (; !rs.eof(); rs.moveNext())
            list << QStringLiteral("%1:%2=%3")
                        .arg(rs["TeamIndex"].toLong())
                        .arg(rs["vsTeamIndex"].toLong())
                        .arg(rs["vsTeamWins"].toInteger());
        return list;
    }
};

TEST_F(TeamVsTeam, OneTeamPlaysItself)
{
    season.addTeam("AAA", "Aces");
    RebuildTeamVsTeam(*db);
    EXPECT_EQ(rows(), QStringList({"1:1=0"}));
}

TEST_F(TeamVsTeam, EveryOrderedPairOfTheTeams)
{
    for (const char* team : {"AAA", "BBB", "CCC", "DDD", "EEE"})
        season.addTeam(team, team);
    // Leaves the indexes 1, 2 and 5: pairs must come from the indexes present, not from counting
    // up to the number of teams.
    db->execute("DELETE FROM ZOLTTeams WHERE teamID IN ('CCC', 'DDD')");
    RebuildTeamVsTeam(*db);
    EXPECT_EQ(rows(), QStringList({"1:1=0", "1:2=0", "1:5=0", "2:1=0", "2:2=0", "2:5=0", "5:1=0", "5:2=0", "5:5=0"}));
}

TEST_F(TeamVsTeam, AddingATeamKeepsTheResultsSoFar)
{
    season.addTeam("AAA", "Aces");
    season.addTeam("BBB", "Birds");
    RebuildTeamVsTeam(*db);
    db->execute("UPDATE TeamVsTeam SET vsTeamWins = 7 WHERE TeamIndex = 1 AND vsTeamIndex = 2");
    db->execute("UPDATE TeamVsTeam SET vsTeamWins = 4 WHERE TeamIndex = 2 AND vsTeamIndex = 1");
    // A row of a team that has left the season, and a second row of one pair.
    db->execute("INSERT INTO TeamVsTeam (TeamIndex, vsTeamIndex, vsTeamWins) VALUES (9, 1, 3), (1, 2, 0)");

    season.addTeam("CCC", "Cats");
    RebuildTeamVsTeam(*db);
    // The pair 1:2 keeps its 7 over the second row's 0, team 9 is gone, and the five pairs with
    // CCC start at 0.
    EXPECT_EQ(rows(), QStringList({"1:1=0", "1:2=7", "1:3=0", "2:1=4", "2:2=0", "2:3=0", "3:1=0", "3:2=0", "3:3=0"}));
}

} // namespace
