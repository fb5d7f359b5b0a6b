// The out cells of a batter's two charts: sacrifice flies, "(F)"/"G*" outs, double plays, and
// the fill of every cell still free with "G" or "F".
#pragma once

#include <optional>

class GenerationThrows;
class WorkChart;
struct BatterSideCounts;

// The three out counts of a side, each a share of its outs.
struct OutCounts {
    int sacrificeFlies = 0;
    int flyOrStarGround = 0;
    int doublePlays = 0;
};

// Sacrifice flies and "(F)"/"G*" take 0.18 of the outs when the side's RBI rate is above the
// era's, else 0.09, the sacrifice flies' share times `sacrificeFlyScale` (what the era's
// calibration by replay found; at most 0.45); double plays a share falling with the running
// rating (0..5). A running rating outside 0..5, or none, gives no double plays.
OutCounts outCounts(
    int outs, double rbiRate, double eraRbiAverage, std::optional<int> runRating, double sacrificeFlyScale = 1);

// Places the out cells on both charts (each step left, then right) and fills the rest, so that
// no cell of either chart is free afterwards.
void placeOutCells(WorkChart& left, WorkChart& right, const BatterSideCounts& vsL, const BatterSideCounts& vsR,
    double eraRbiAverage, std::optional<int> runRating, GenerationThrows& throws, double sacrificeFlyScale = 1);
