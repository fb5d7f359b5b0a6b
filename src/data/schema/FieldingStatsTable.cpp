// FieldingStats: a player's fielding for a team at one position under one player type, summed
// over the posted games; it ends with the field its upgrade appends.
#include "data/schema/SeasonSchema.h"

TableSchema fieldingStatsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("FieldingStats");
    auto& f = table.def.fields;
    f = {
        longField("playerID", 0),
        textField("TeamID", 3, ""),
        textField("playerType", 1, ""), // "B" a batter's playerID, "P" a pitcher's
        textField("playerName", 50, ""),
        textField("Position", 2, ""),
    };
    for (const char* name :
        {"GamesAtPos", "PutOuts", "Assists", "Errors", "DoublePlays", "PassBalls", "OpponentSB", "OpponentCS"})
        f.push_back(integerField(name, 0));
    f.push_back(doubleField("FieldingPct", 0));
    f.push_back(integerField("GreatDefensivePlays", 0));
    table.indexes = {{QStringLiteral("FieldingStatsTeam"), {QStringLiteral("TeamID")}}};
    return table;
}
