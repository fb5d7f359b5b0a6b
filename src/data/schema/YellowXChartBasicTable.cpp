// ZOLTYellowXChartBasic: the one row of wild pitches, passed balls, balks and hit batters that a
// yellow "X" leads to when the league plays without injuries.
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

TableSchema yellowXChartBasicTable()
{
    const ChartLayout layout{
        QStringLiteral("ZOLTYellowXChartBasic"), {}, FirstChartNumber, LastChartNumber, true, false};
    return chartTable(layout,
        {
            // the one row
            {{}, NoSuccessChance,
                {
                    {"H", Yellow, {33, 34}}, // 33: the long-run share of plate appearances hit by a pitch
                    {"", Yellow, {24, 25, 31, 35}}, // 51: nothing happens, the pitcher throws again
                    {"WP", Yellow, {12, 13, 14, 15, 16, 21, 22, 23, 26, 27, 30, 32, 36, 37, 38}}, // 108
                    {"PB", Yellow, {11, 17, 20, 28}}, // 14
                    {"BK", Yellow, {10, 18, 19, 29, 39}}, // 10
                }},
        });
}
