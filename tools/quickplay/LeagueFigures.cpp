// League figures from the team rows.
#include "LeagueFigures.h"

#include "platform/db/Database.h"

std::vector<LeagueFigures> leagueFigures(Database& season)
{
    std::vector<LeagueFigures> leagues;
    Recordset rs = season.openRecordset(
        QStringLiteral("SELECT lgID, SUM(W) + SUM(L), SUM(RF), SUM(H), SUM(AB), SUM(HR), SUM(BB), SUM(SO), SUM(SB) "
                       "FROM ZOLTTeams GROUP BY lgID ORDER BY lgID"));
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
