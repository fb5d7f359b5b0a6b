// ZOLTErrorRating: one row per error-rating letter, five error columns of 12, 11, 9, 3 and 1
// chances in 36. A white column lets the error stand: a fielder errs in proportion to his rating
// index, the league average (27, "V") on 27 of 36.
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

TableSchema errorRatingTable()
{
    const ChartLayout layout{QStringLiteral("ZOLTErrorRating"), {"ErrorRating"}, 1, 5, true, false};
    return chartTable(layout,
        {
            // index 1 or less: the error stands 1 of 36
            {{"A"}, NoSuccessChance, {{"", Green, {1, 2, 3, 4}}, {"E", White, {5}}}},
            // index 2-3: the error stands 3 of 36
            {{"B"}, NoSuccessChance, {{"", Green, {1, 2, 3, 5}}, {"E", White, {4}}}},
            // index 4-7: the error stands 4 of 36
            {{"C"}, NoSuccessChance, {{"", Green, {1, 2, 3}}, {"E", White, {4, 5}}}},
            // index 8-9: the error stands 9 of 36
            {{"D"}, NoSuccessChance, {{"", Green, {1, 2, 4, 5}}, {"E", White, {3}}}},
            // index 10: the error stands 10 of 36
            {{"E"}, NoSuccessChance, {{"", Green, {1, 2, 4}}, {"E", White, {3, 5}}}},
            // index 11: the error stands 11 of 36
            {{"F"}, NoSuccessChance, {{"", Green, {1, 3, 4, 5}}, {"E", White, {2}}}},
            // index 12: the error stands 12 of 36
            {{"G"}, NoSuccessChance, {{"", Green, {2, 3, 4, 5}}, {"E", White, {1}}}},
            // index 13: the error stands 13 of 36
            {{"H"}, NoSuccessChance, {{"", Green, {2, 3, 4}}, {"E", White, {1, 5}}}},
            // index 14: the error stands 14 of 36
            {{"J"}, NoSuccessChance, {{"", Green, {1, 3, 5}}, {"E", White, {2, 4}}}},
            // index 15: the error stands 15 of 36
            {{"K"}, NoSuccessChance, {{"", Green, {2, 3, 5}}, {"E", White, {1, 4}}}},
            // index 16-18: the error stands 16 of 36
            {{"L"}, NoSuccessChance, {{"", Green, {2, 3}}, {"E", White, {1, 4, 5}}}},
            // index 19-20: the error stands 20 of 36
            {{"M"}, NoSuccessChance, {{"", Green, {1, 4, 5}}, {"E", White, {2, 3}}}},
            // index 21: the error stands 21 of 36
            {{"N"}, NoSuccessChance, {{"", Green, {2, 4, 5}}, {"E", White, {1, 3}}}},
            // index 22: the error stands 22 of 36
            {{"P"}, NoSuccessChance, {{"", Green, {2, 4}}, {"E", White, {1, 3, 5}}}},
            // index 23: the error stands 23 of 36
            {{"R"}, NoSuccessChance, {{"", Green, {3, 4, 5}}, {"E", White, {1, 2}}}},
            // index 24: the error stands 24 of 36
            {{"S"}, NoSuccessChance, {{"", Green, {3, 4}}, {"E", White, {1, 2, 5}}}},
            // index 25: the error stands 25 of 36
            {{"T"}, NoSuccessChance, {{"", Green, {2}}, {"E", White, {1, 3, 4, 5}}}},
            // index 26: the error stands 26 of 36
            {{"U"}, NoSuccessChance, {{"", Green, {3, 5}}, {"E", White, {1, 2, 4}}}},
            // index 27 (league average): the error stands 27 of 36
            {{"V"}, NoSuccessChance, {{"", Green, {3}}, {"E", White, {1, 2, 4, 5}}}},
            // index 28-32: the error stands 32 of 36
            {{"W"}, NoSuccessChance, {{"", Green, {4, 5}}, {"E", White, {1, 2, 3}}}},
            // index 33: the error stands 33 of 36
            {{"X"}, NoSuccessChance, {{"", Green, {4}}, {"E", White, {1, 2, 3, 5}}}},
            // index 34-35: the error stands 35 of 36
            {{"Y"}, NoSuccessChance, {{"", Green, {5}}, {"E", White, {1, 2, 3, 4}}}},
            // index 36 or more: the error stands 36 of 36
            {{"Z"}, NoSuccessChance, {{"E", White, {1, 2, 3, 4, 5}}}},
        });
}
