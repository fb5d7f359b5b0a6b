// LahmanFielding: real-life fielding lines of the season's players, one row per player, year,
// stint, team and position, in the order the import wrote them.
#include "data/schema/SeasonSchema.h"

TableSchema lahmanFieldingTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("LahmanFielding");
    table.def.fields = {
        textField("playerID", 10, ""),
        integerField("yearID", 0),
        integerField("stint", 1),
        textField("ZOLTTeamID", 3, ""),
        textField("POS", 2, ""),
        integerField("G", 0),
        longField("PO", 0),
        longField("A", 0),
        longField("E", 0),
        longField("DP", 0),
    };
    return table;
}
