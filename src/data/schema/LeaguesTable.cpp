// Leagues: the season's leagues (at most three) with the era each plays in.
#include "data/schema/SeasonSchema.h"

TableSchema leaguesTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("Leagues");
    table.def.fields = {
        integerField("lgIdx", 0),
        textField("lgName", 50, ""),
        textField("shortName", 2, ""),
        integerField("EraID", 0),
    };
    return table;
}
