// ComputerManager: one row per team, the seven tendencies of its computer manager (1 to 3);
// a new team's row holds 2, "Average", in each until it is set or generated.
#include "data/schema/SeasonSchema.h"

TableSchema computerManagerTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ComputerManager");
    auto& f = table.def.fields;
    f.push_back(textField("teamID", 3, ""));
    for (const char* tendency :
        {"Bunting", "BaseStealing", "BaseRunning", "PinchHitting", "PinchRunning", "RelieverUsage", "DefensiveSubs"})
        f.push_back(byteField(QString::fromLatin1(tendency), 2));
    return table;
}
