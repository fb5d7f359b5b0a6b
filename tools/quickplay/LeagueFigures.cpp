// League figures from the team rows.
#include "LeagueFigures.h"

#include "platform/db/Database.h"

std::vector<LeagueFigures> leagueFigures(Database& season)
{
    std::vector<LeagueFigures> leagues;
    // By lgIdx, which the league organiser keeps for every league it names; a team's lgID is the
    // league it was imported in and stays so when the team is moved. Teams of an lgIdx that Leagues
    // does not name are told apart by their lgID.
    Recordset rs = season.openRecordset(QStringLiteral(
        "WITH teams AS (SELECT t.*, (SELECT NULLIF(shortName, '') FROM Leagues l WHERE l.lgIdx = t.lgIdx LIMIT 1) "
        "AS named FROM ZOLTTeams t) "
        "SELECT COALESCE(named, NULLIF(lgID, ''), 'league ' || lgIdx), "
        "SUM(W) + SUM(L), SUM(RF), SUM(H), SUM(AB), SUM(HR), SUM(BB), SUM(SO), SUM(SB) "
        "FROM teams GROUP BY lgIdx, CASE WHEN named IS NULL THEN lgID END ORDER BY lgIdx, lgID"));
    for (; !rs.eof(); rs.moveNext()) {
        LeagueFigures league;
        league.league = rs.field(0).toText();
        league.games = int(rs.field(1).orIfNull(0).toInt64());
        const double games = std::max(league.games, 1);
        const auto total = [&](int column) { return double(rs.field(column).orIfNull(0).toInt64()); };
        league.runsPerGame = total(2) / games;
        const double atBats = total(4);
        league.average = atBats > 0 ? total(3) / atBats : 0.0;
        league.homeRunsPerGame = total(5) / games;
        league.walksPerGame = total(6) / games;
        league.strikeoutsPerGame = total(7) / games;
        league.stealsPerGame = total(8) / games;
        leagues.push_back(league);
    }
    return leagues;
}
