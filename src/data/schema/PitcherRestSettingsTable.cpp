// PitcherRestSettings: days of rest a pitcher earns by the outs he pitched, five rows for
// relievers and five for starters, in the season database.
#include "data/schema/SeasonSchema.h"

namespace {

SeedRow restRow(const char* type, int from, int to, int days)
{
    return SeedRow{{{"pitcherType", type}, {"IPOutsFrom", from}, {"IPOutsTo", to}, {"RestDays", days}}};
}

} // namespace

TableSchema pitcherRestSettingsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("PitcherRestSettings");
    table.def.fields = {
        counterField("RestID"),
        textField("pitcherType", 1),
        integerField("IPOutsFrom", -1),
        integerField("IPOutsTo", -1),
        integerField("RestDays", -1),
    };
    // -1 is a line left blank; 999 has no upper limit.
    table.rows = {
        restRow("R", 0, 5, 0),
        restRow("R", 6, 11, 1),
        restRow("R", 12, 15, 2),
        restRow("R", -1, -1, -1),
        restRow("R", -1, -1, -1),
        restRow("S", 0, 5, 1),
        restRow("S", 6, 11, 2),
        restRow("S", 12, 35, 3),
        restRow("S", 36, 999, 4),
        restRow("S", -1, -1, -1),
    };
    return table;
}
