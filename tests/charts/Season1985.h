// The 1985 season for the chart generators: the Lahman files of tests/data laid out as the
// import lays them out (leagues with the shipped 1985 eras, roster rows, real-life lines and
// left/right splits), without ratings.
#pragma once

#include "charts/ChartSeason.h"

struct Season1985Filters {
    int minAtBats = 50; // batters with more at-bats than this
    int minOuts = 90; // pitchers with more outs recorded than this
};

// Fills a fresh ChartSeason from the Lahman CSV folder. A pitcher (more outs than the filter)
// has a ZOLTPitchers row and keeps his batting line for his own batting chart; any other player
// with enough at-bats has a ZOLTBatters row. Splits: each count shared by the left-handed
// pitchers' share of the season's outs, hits, walks, hit by pitch and runs batted in adjusted
// by the batter's hand (-0.125 for a left-handed batter, +0.065 for a right-handed one), the
// right part the rest. Raises std::runtime_error when the files cannot be read.
void load1985Season(ChartSeason& season, const QString& lahmanFolder, const Season1985Filters& filters = {});
