// Where the chances of an error fall: each position's share of those the outs make (an out's
// error goes to whoever handled it) and of those the batters' "E" cells make, from the fielding
// chart. The calibration by replay reads them to see how much of a position's errors follow the
// out-error chance.
#pragma once

#include "transfer/lahman/calibration/LeagueTotals.h"

#include <array>
#include <vector>

class Database;

struct ErrorChanceShares {
    std::array<double, ErrorPositionCount> outs{}; // by ErrorPositions, adding up to 1
    std::array<double, ErrorPositionCount> cells{};
};

// The kinds of the outs on the batters' charts, by the fielding chart's row that names their
// fielder: ground balls ("G", "G*", "DP": the ground-ball row), fly balls ("F": the fly-ball row)
// and the outfield's flies (the sacrifice flies and "(F)": the row of flies to the outfield).
struct OutKinds {
    double ground = 0.5;
    double fly = 0.5;
    double outfield = 0;
};

// The kinds of the red out cells of the batters' charts of the leagues `lgIdxs`, by weight; half
// ground balls and half fly balls when they have none. Raises DbError.
OutKinds outKinds(Database& season, const std::vector<int>& lgIdxs);

// The outs' shares from the fielding chart's rows (ZOLTFieldingDetermination rows 1, 2 and 6)
// weighted by the kinds, and the "E" cells' from its errors row (7), each code a chart number's
// weight, the pull side's "IC", "IM" and "OF" split evenly between their positions. Raises
// DbError.
ErrorChanceShares errorChanceShares(Database& common, const OutKinds& kinds);

// The share of a position's chances of an error that its outs make, when the outs make
// `outErrorShare` of the league's: by the position's shares of each.
double positionOutErrorShare(const ErrorChanceShares& shares, std::size_t position, double outErrorShare);
