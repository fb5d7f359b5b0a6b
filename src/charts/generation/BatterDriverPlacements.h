// The first placements on a batter's two charts: triples, the three kinds of double, errors and
// home runs, each in regions chosen by percentile throws.
#pragma once

#include "charts/generation/ChartSide.h"

class GenerationThrows;
class WorkChart;
struct BatterRecord;
struct BatterSideCounts;

// The doubles of a side shared out as "(2)", "2" and "2*" (0.4, 0.2 and 0.4, each rounded).
struct DoublesParts {
    int paren = 0;
    int plain = 0;
    int star = 0;
};
DoublesParts splitDoubles(int doubles);

// One symbol's placement on one chart; the count is run down (to 0, -1 after a loose fit, or a
// rest that found no cell).
void placeTriples(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws);
void placeParenDoubles(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws);
void placeErrors(WorkChart& chart, int& count, GenerationThrows& throws);
void placePlainDoubles(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws);
void placeStarDoubles(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws);
void placeHomeRuns(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws);

// Clears both charts of the work record and places, in order: triples left and right; on the
// left chart "(2)", "E", "2", "2*"; the same on the right; home runs left and right. The
// triples, errors and home-run counts are run down.
void placeDriverSymbols(BatterRecord& work, BatterSideCounts& vsL, BatterSideCounts& vsR, GenerationThrows& throws);
