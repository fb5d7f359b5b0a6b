// Lineups: a team's saved batting lineups, depth charts and pitcher lists, one row each.
#include "data/schema/SeasonSchema.h"

TableSchema lineupsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("Lineups");
    auto& f = table.def.fields;
    f = {
        counterField("LineupID"),
        textField("teamID", 3, ""),
        textField("LineupType", 1, ""),
        textField("DepthType", 2, ""),
        textField("LineupName", 50, ""),
        yesNoField("BattingvsL", false),
        yesNoField("BattingvsR", false),
    };
    for (int slot = 1; slot <= 9; ++slot)
        f.push_back(longField(QStringLiteral("playerID%1").arg(slot), 0));
    for (int slot = 1; slot <= 9; ++slot)
        f.push_back(textField(QStringLiteral("Position%1").arg(slot), 2, ""));
    for (int slot = 1; slot <= 9; ++slot)
        f.push_back(textField(QStringLiteral("PlayerType%1").arg(slot), 1, ""));
    f.push_back(longField("playerIDP", 0));
    f.push_back(longField("GameID", 0));
    // A team's lineups are read before every game.
    table.indexes = {{QStringLiteral("LineupsTeam"), {QStringLiteral("teamID")}}};
    return table;
}
