// The season's leagues and divisions, in the order the tables hold them.
#include "data/roster/LeaguesAndDivisions.h"

#include "platform/db/Database.h"
#include "state/roster/FieldReads.h"

// Reads two small tables into vectors in row order, each loop stopping at the end of its table or
// at its limit, whichever comes first.
std::vector<LeagueEntry> readLeagues(Database& db)
{
    std::vector<LeagueEntry> leagues;
    auto rs = db.openRecordset(QStringLiteral("SELECT lgName, shortName, lgIdx FROM Leagues ORDER BY _rowid_"));
    for (; !rs.eof() && leagues.size() < MaxLeagues; rs.moveNext())
        leagues.push_back({rs["lgName"].toRequiredText(), rs["shortName"].toRequiredText(), rs["lgIdx"].toByte()});
    return leagues;
}

std::vector<DivisionEntry> readDivisions(Database& db)
{
    std::vector<DivisionEntry> divisions;
    auto rs = db.openRecordset(QStringLiteral("SELECT divIdx, divName, lgIdx FROM Divisions ORDER BY _rowid_"));
    // With twelve entries held the loop ends, so a thirteenth row is not read. Fields are taken by
    // name, so their order in the query need not match the entry's.
    for (; !rs.eof() && divisions.size() < MaxDivisions; rs.moveNext())
        divisions.push_back({rs["divName"].toRequiredText(), rs["divIdx"].toByte(), rs["lgIdx"].toByte()});
    return divisions;
}
