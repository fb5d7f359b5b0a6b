// Divisions: the season's divisions (at most twelve, four per league).
#include "data/schema/SeasonSchema.h"

TableSchema divisionsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("Divisions");
    table.def.fields = {
        integerField("divIdx", 0),
        textField("divName", 50, ""),
        integerField("lgIdx", 0),
    };
    return table;
}
