// ZOLTMgrDecChart: the manager-decision chart, one row per run rating 0 to 5 in that order.
// Green cells are safe ("*" the other runners take a base more, "E" an error as well); red cells
// are out; the yellow "E" lets the fielder's error rating decide.
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

TableSchema mgrDecChartTable()
{
    const ChartLayout layout{
        QStringLiteral("ZOLTMgrDecChart"), {"RunRating"}, FirstChartNumber, LastChartNumber, true, true};
    return chartTable(layout,
        {
            // run rating 0: safe 108 of 216 (50%)
            {{"0"}, 108,
                {
                    {"", Green, {14, 19, 24, 25, 32, 33, 34, 35}}, // 94
                    {"*", Green, {36}}, // 12
                    {"E", Green, {10}}, // 2
                    {"E", Yellow, {11}}, // 3
                    {"*", Red, {23}}, // 10
                    {"", Red, {12, 13, 15, 16, 17, 18, 20, 21, 22, 26, 27, 28, 29, 30, 31, 37, 38, 39}}, // 95
                }},
            // run rating 1: safe 125 of 216 (58%)
            {{"1"}, 125,
                {
                    {"", Green, {10, 23, 24, 25, 32, 33, 34, 35, 36}}, // 111
                    {"*", Green, {11, 31}}, // 12
                    {"E", Green, {18}}, // 2
                    {"E", Yellow, {17}}, // 3
                    {"*", Red, {19, 37}}, // 10
                    {"", Red, {12, 13, 14, 15, 16, 20, 21, 22, 26, 27, 28, 29, 30, 38, 39}}, // 78
                }},
            // run rating 2: safe 143 of 216 (66%)
            {{"2"}, 143,
                {
                    {"", Green, {10, 23, 24, 25, 31, 32, 33, 34, 35, 36, 37}}, // 129
                    {"*", Green, {12, 22}}, // 12
                    {"E", Green, {18}}, // 2
                    {"E", Yellow, {11}}, // 3
                    {"*", Red, {26, 29}}, // 10
                    {"", Red, {13, 14, 15, 16, 17, 19, 20, 21, 27, 28, 30, 38, 39}}, // 60
                }},
            // run rating 3: safe 160 of 216 (74%)
            {{"3"}, 160,
                {
                    {"", Green, {11, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36, 37}}, // 146
                    {"*", Green, {14, 15}}, // 12
                    {"E", Green, {10}}, // 2
                    {"E", Yellow, {17}}, // 3
                    {"*", Red, {12, 21}}, // 10
                    {"", Red, {13, 16, 18, 19, 20, 27, 28, 29, 30, 38, 39}}, // 43
                }},
            // run rating 4: safe 177 of 216 (82%)
            {{"4"}, 177,
                {
                    {"", Green, {10, 14, 15, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36, 37}}, // 163
                    {"*", Green, {27, 30}}, // 12
                    {"E", Green, {18}}, // 2
                    {"E", Yellow, {11}}, // 3
                    {"*", Red, {12, 38}}, // 10
                    {"", Red, {13, 16, 17, 19, 20, 28, 29, 39}}, // 26
                }},
            // run rating 5: safe 194 of 216 (90%)
            {{"5"}, 194,
                {
                    {"", Green, {14, 15, 19, 21, 22, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37, 38}}, // 180
                    {"*", Green, {11, 12, 13}}, // 12
                    {"E", Green, {10}}, // 2
                    {"E", Yellow, {17}}, // 3
                    {"*", Red, {16, 18, 20}}, // 10
                    {"", Red, {28, 29, 39}}, // 9
                }},
        });
}
