// LahmanFielding: real-life fielding lines of the season's players, one row per player, year,
// stint, team and position, in the order the import wrote them. PO, A, E and DP are Double: an
// outfield line split into left, centre and right field takes its share of them (2.5 assists).
// GSvsL and GSvsR: for a season built with a game log, the games he started at the position
// against left- and right-handed starters.
#include "data/schema/SeasonSchema.h"

TableSchema lahmanFieldingTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("LahmanFielding");
    table.def.fields = {
        textField("playerID", 10, ""),
        integerField("yearID", 0),
        textField("lgID", 2, ""),
        integerField("stint", 1),
        textField("teamID", 3, ""),
        textField("ZOLTTeamID", 3, ""),
        textField("POS", 2, ""),
        integerField("G", 0),
        doubleField("PO", 0),
        doubleField("A", 0),
        doubleField("E", 0),
        doubleField("DP", 0),
        plainField("PB", FieldType::Integer),
        integerField("GSvsL", 0),
        integerField("GSvsR", 0),
    };
    return table;
}
