// SeasonsDB: the list of seasons in the common database, one row a season.
#include "data/schema/CommonSchema.h"

TableSchema seasonsDbTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("SeasonsDB");
    table.def.fields = {
        counterField("LeagueID"),
        textField("LeagueName", 100),
        yesNoField("Active", false),
        yesNoField("TourneyMode", false),
        yesNoField("LRSplitsGenerated", false),
        yesNoField("PlayerRatingsGenerated", false),
        yesNoField("ManagersGenerated", false),
    };
    return table;
}
