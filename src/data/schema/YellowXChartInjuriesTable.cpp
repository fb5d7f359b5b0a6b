// ZOLTYellowXChartInjuries: the yellow "X" with injuries: the result, then the position of the
// player who may be hurt, then the days he is out (blue: not hurt after all).
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

TableSchema yellowXChartInjuriesTable()
{
    const ChartLayout layout{
        QStringLiteral("ZOLTYellowXChartInjuries"), {"YellowXRow"}, FirstChartNumber, LastChartNumber, true, false};
    return chartTable(layout,
        {
            // row 1: the result
            {{"Yellow X"}, NoSuccessChance,
                {
                    {"H", Yellow, {33, 34}}, // 33: the long-run share of plate appearances hit by a pitch
                    {"", Yellow, {24, 25, 31, 35}}, // 51: nothing happens, the pitcher throws again
                    {"WP", Yellow, {14, 15, 19, 21, 22, 23, 26, 27, 32, 36, 37}}, // 84
                    {"PB", Yellow, {10, 30}}, // 8
                    {"BK", Yellow, {12}}, // 4
                    {"I", Red, {11, 13, 16, 17, 18, 20, 28, 29, 38, 39}}, // 36
                }},
            // row 2: who is hurt
            {{"Injury Position"}, NoSuccessChance,
                {
                    {"P", White, {22, 34, 35}}, // 44
                    {"C", White, {24, 31, 33}}, // 36
                    {"1B", White, {14, 25}}, // 18
                    {"2B", White, {26, 32}}, // 20
                    {"3B", White, {23, 36}}, // 22
                    {"SS", White, {15, 19, 21, 37}}, // 22
                    {"LF", White, {27, 30, 38}}, // 18
                    {"CF", White, {10, 11, 12, 13, 16}}, // 18
                    {"RF", White, {17, 18, 20, 28, 29, 39}}, // 18
                }},
            // row 3: blue no injury, else the days
            {{"Injury Days"}, NoSuccessChance,
                {
                    {"", Blue,
                        {10, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37,
                            38}}, // 198
                    {"0", Red, {28}}, // 4
                    {"1", Red, {11, 19}}, // 4
                    {"3", Red, {17}}, // 3
                    {"7", Red, {39}}, // 3
                    {"14", Red, {18}}, // 2
                    {"30", Red, {29}}, // 2
                }},
        });
}
