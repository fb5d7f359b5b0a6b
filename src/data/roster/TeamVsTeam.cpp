// The head-to-head rows of the season's teams.
#include "data/roster/TeamVsTeam.h"

#include "platform/db/Database.h"

// Repairs the pair table in three steps within one transaction. Rows of departed teams go first,
// then all but the lowest _rowid_ of each pair, which keeps its wins. The insert then crosses the
// team table with itself and adds the pairs still absent, so 3 teams end with 3 x 3 = 9 rows.
void RebuildTeamVsTeam(Database& db)
{
    Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM TeamVsTeam WHERE TeamIndex NOT IN (SELECT TeamIdx FROM ZOLTTeams) "
                              "OR vsTeamIndex NOT IN (SELECT TeamIdx FROM ZOLTTeams)"));
    db.execute(QStringLiteral("DELETE FROM TeamVsTeam WHERE _rowid_ NOT IN "
                              "(SELECT min(_rowid_) FROM TeamVsTeam GROUP BY TeamIndex, vsTeamIndex)"));
    db.execute(QStringLiteral("INSERT INTO TeamVsTeam (TeamIndex, vsTeamIndex, vsTeamWins) "
                              "SELECT team.TeamIdx, opponent.TeamIdx, 0 FROM ZOLTTeams AS team, ZOLTTeams AS opponent "
                              "WHERE NOT EXISTS (SELECT 1 FROM TeamVsTeam AS pair WHERE pair.TeamIndex = team.TeamIdx "
                              "AND pair.vsTeamIndex = opponent.TeamIdx) "
                              "ORDER BY team.TeamIdx, opponent.TeamIdx"));
    transaction.commit();
}
