// TourneyFieldingStats: the tournament's twin of FieldingStats, with the same fields, filled by the
// posting of the tournament's games.
#include "data/schema/SeasonSchema.h"

TableSchema tourneyFieldingStatsTable()
{
    TableSchema table = fieldingStatsTable();
    table.def.name = QStringLiteral("TourneyFieldingStats");
    table.indexes.clear();
    return table;
}
