// ZOLTBuntChart: sacrifice bunts by batters rated "A" and "B", then suicide squeezes by the same.
// Success is a cell that moves the runners up: "SH", "1", "FC" and "E". Sacrifice rows carry no
// blue cell (a missed bunt settles nothing there); the squeeze rows' blue "K" sends the runner home.
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

TableSchema buntChartTable()
{
    const ChartLayout layout{
        QStringLiteral("ZOLTBuntChart"), {"BuntType", "BuntRating"}, FirstChartNumber, LastChartNumber, true, true};
    return chartTable(layout,
        {
            // sacrifice, rating A: runners advance 162 of 216 (75%)
            {{"S", "A"}, 162,
                {
                    {"SH", Green, {13, 22, 23, 24, 25, 31, 32, 33, 34, 35, 36, 37}}, // 140
                    {"1", Green, {26}}, // 8
                    {"FC", Green, {10, 14}}, // 8
                    {"E", White, {15}}, // 6
                    {"G", Red, {21, 27, 30, 38}}, // 24
                    {"F", Red, {12, 16, 20}}, // 12
                    {"DP", Red, {28}}, // 4
                    {"2K", Yellow, {11, 17, 18, 19, 29, 39}}, // 14
                }},
            // sacrifice, rating B: runners advance 130 of 216 (60%)
            {{"S", "B"}, 130,
                {
                    {"SH", Green, {11, 23, 24, 25, 32, 33, 34, 35, 36}}, // 112
                    {"1", Green, {14}}, // 6
                    {"FC", Green, {15}}, // 6
                    {"E", White, {21}}, // 6
                    {"G", Red, {10, 22, 26, 31, 37}}, // 36
                    {"F", Red, {27, 30, 38}}, // 18
                    {"DP", Red, {13, 17}}, // 8
                    {"2K", Yellow, {12, 16, 18, 19, 20, 28, 29, 39}}, // 24
                }},
            // suicide squeeze, rating A: runners advance 125 of 216 (58%)
            {{"Z", "A"}, 125,
                {
                    {"SH", Green, {14, 24, 25, 32, 33, 34, 35, 36}}, // 105
                    {"1", Green, {22}}, // 8
                    {"FC", Green, {15}}, // 6
                    {"E", White, {21}}, // 6
                    {"K", Blue, {12, 23, 26, 31, 37}}, // 40
                    {"F", Red, {16, 27, 30}}, // 16
                    {"G", Red, {13, 19, 20, 28, 38}}, // 20
                    {"DP", Red, {11, 17}}, // 6
                    {"2K", Yellow, {10, 18, 29, 39}}, // 9
                }},
            // suicide squeeze, rating B: runners advance 97 of 216 (45%)
            {{"Z", "B"}, 97,
                {
                    {"SH", Green, {13, 24, 25, 33, 34, 35}}, // 80
                    {"1", Green, {14}}, // 6
                    {"FC", Green, {12, 19}}, // 5
                    {"E", White, {15}}, // 6
                    {"K", Blue, {11, 23, 31, 32, 36, 37}}, // 55
                    {"F", Red, {21, 22, 26}}, // 22
                    {"G", Red, {16, 20, 27, 30, 38}}, // 26
                    {"DP", Red, {10, 28}}, // 6
                    {"2K", Yellow, {17, 18, 29, 39}}, // 10
                }},
        });
}
