// ZOLTFieldingDetermination: the fielder of a play, one row per kind of play in the order play
// resolution reads them. "IC", "IM" and "OF" go to the batter's pull side.
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

// Builds a lookup from a kind of play and a chart number to a fielder's position. Each group lists
// the numbers that share a position, and chartTable spreads them over the row's Roll columns: in
// the Ground Ball row 24, 34 and 35 put "SS" into Roll24, Roll34 and Roll35. The chart numbers are
// not equally likely, so the count after a group, not the length of its list, shows its share of
// 216 chances. Under Defense Auto Out "IM" holds 32 alone and gets 12, while "OF" holds four
// numbers and also gets 12.
TableSchema fieldingDeterminationTable()
{
    // The two closing flags turn off colours and successChance, which leaves 32 fields:
    // ChartRowID, FieldingPlay and Roll10 to Roll39. With them off, seedRow never stores NoColour
    // or NoSuccessChance; turned on, the -1 of each would land in the table as if it were data.
    const ChartLayout layout{
        QStringLiteral("ZOLTFieldingDetermination"), {"FieldingPlay"}, FirstChartNumber, LastChartNumber, false, false};
    // Every row must name each number from 10 to 39 exactly once, or seedRow throws while the
    // table is being built. To give a number to another position, take it out of its old group as
    // well. The trailing counts are comments that no code checks, so they need the same change: 18
    // is worth 2 chances, and moving it from "C" to "P" under Ground Ball makes them 2 and 22,
    // with the row still at 216. Row order matters too, as chartTable keeps it.
    return chartTable(layout,
        {
            // Ground Ball
            {{"Ground Ball"}, NoSuccessChance,
                {
                    {"SS", NoColour, {24, 34, 35}}, // 48
                    {"2B", NoColour, {13, 25, 32, 33}}, // 44
                    {"3B", NoColour, {11, 23, 31, 36}}, // 34
                    {"1B", NoColour, {17, 22, 37}}, // 20
                    {"IM", NoColour, {14, 15, 21, 26}}, // 26
                    {"IC", NoColour, {10, 27, 30, 38}}, // 20
                    {"P", NoColour, {12, 16, 19, 20, 28, 39}}, // 20
                    {"C", NoColour, {18, 29}}, // 4
                }},
            // Fly Ball
            {{"Fly Ball"}, NoSuccessChance,
                {
                    {"CF", NoColour, {19, 23, 33, 34, 35}}, // 62
                    {"LF", NoColour, {14, 24, 25, 32}}, // 42
                    {"RF", NoColour, {12, 22, 31, 36, 37}}, // 42
                    {"OF", NoColour, {15, 16, 26}}, // 18
                    {"SS", NoColour, {21, 27}}, // 12
                    {"2B", NoColour, {20, 30}}, // 10
                    {"3B", NoColour, {28, 38}}, // 10
                    {"1B", NoColour, {10, 11, 13}}, // 10
                    {"C", NoColour, {17, 18, 39}}, // 8
                    {"P", NoColour, {29}}, // 2
                }},
            // Defense Auto Out
            {{"Defense Auto Out"}, NoSuccessChance,
                {
                    {"SS", NoColour, {24, 34}}, // 30
                    {"2B", NoColour, {23, 35}}, // 28
                    {"3B", NoColour, {31, 33}}, // 24
                    {"1B", NoColour, {10, 25}}, // 14
                    {"IM", NoColour, {32}}, // 12
                    {"IC", NoColour, {22}}, // 8
                    {"CF", NoColour, {14, 19, 26, 36, 37}}, // 36
                    {"LF", NoColour, {15, 18, 21, 27, 30}}, // 26
                    {"RF", NoColour, {11, 12, 13, 16, 20, 38}}, // 26
                    {"OF", NoColour, {17, 28, 29, 39}}, // 12
                }},
            // Bunt
            {{"Bunt"}, NoSuccessChance,
                {
                    {"P", NoColour, {19, 24, 33, 34, 35}}, // 64
                    {"3B", NoColour, {13, 23, 25, 31, 32, 36}}, // 60
                    {"1B", NoColour, {11, 12, 14, 15, 21, 22, 26, 27, 37}}, // 56
                    {"C", NoColour, {10, 16, 18, 20, 28, 30, 38}}, // 28
                    {"2B", NoColour, {17, 29, 39}}, // 8
                }},
            // Single
            {{"Single"}, NoSuccessChance,
                {
                    {"CF", NoColour, {19, 23, 33, 34, 35}}, // 62
                    {"LF", NoColour, {22, 24, 25, 32, 36}}, // 56
                    {"RF", NoColour, {14, 15, 21, 26, 27, 30, 31, 37}}, // 56
                    {"OF", NoColour, {10, 11, 12, 13, 38}}, // 20
                    {"SS", NoColour, {16, 20}}, // 8
                    {"3B", NoColour, {18, 28}}, // 6
                    {"2B", NoColour, {17, 39}}, // 6
                    {"P", NoColour, {29}}, // 2
                }},
            // Extra Base Hit or Fly
            {{"Extra Base Hit or Fly"}, NoSuccessChance,
                {
                    {"CF", NoColour, {24, 31, 33, 34, 35}}, // 72
                    {"LF", NoColour, {14, 19, 23, 25, 32, 36, 37}}, // 62
                    {"RF", NoColour, {11, 12, 13, 15, 16, 21, 22, 26, 27, 30, 38}}, // 62
                    {"OF", NoColour, {10, 17, 18, 20, 28, 29, 39}}, // 20
                }},
            // Error
            {{"Error"}, NoSuccessChance,
                {
                    {"SS", NoColour, {14, 34, 35}}, // 42
                    {"3B", NoColour, {19, 23, 24, 33}}, // 38
                    {"2B", NoColour, {10, 25, 32}}, // 26
                    {"1B", NoColour, {15, 36}}, // 18
                    {"P", NoColour, {12, 31, 37}}, // 22
                    {"C", NoColour, {22, 26}}, // 16
                    {"LF", NoColour, {16, 21, 27}}, // 16
                    {"CF", NoColour, {20, 30, 38}}, // 16
                    {"RF", NoColour, {11, 13, 18, 28, 29}}, // 16
                    {"IM", NoColour, {17, 39}}, // 6
                }},
        });
}
