// The out cells of a batter's two charts.
#include "charts/generation/OutCells.h"

#include "charts/generation/BatterChances.h"
#include "charts/generation/GenerationThrows.h"
#include "charts/generation/PlacementScan.h"
#include "platform/sys/Rounding.h"
#include "state/game/ActiveChart.h"

#include <algorithm>
#include <array>

namespace {

// Decides how many of a side's outs become sacrifice flies, "G*"/"(F)" outs and double plays, and
// writes them on both charts. placeOutCells takes the counts of each side from outCounts, scans
// from 39 down for the sacrifice flies and from 10 up for the other two, then fills what is left
// with "G" or "F". Both charts use the same throws, so the order of the steps and sides also fixes
// which draw lands where.
constexpr double HighRbiShare = 0.18;
constexpr double LowRbiShare = 0.09;
// However far a calibration scales it, the sacrifice flies leave room for the other outs.
constexpr double MostSacrificeFlyShare = 0.45;
// The double-play share of the outs by running rating 0..5.
constexpr std::array<double, 6> DoublePlayShares = {0.25, 0.225, 0.185, 0.17, 0.135, 0.1};
constexpr int SymbolSplit = 108; // a 216 throw up to this gives the first symbol
constexpr int StarGroundUpTo = 144;

// A tie goes to the even number: 50 outs at 0.25 are 12.5 and give 12.
int share(int outs, double fraction)
{
    return int(roundHalfEven(outs * fraction));
}

} // namespace

OutCounts outCounts(
    int outs, double rbiRate, double eraRbiAverage, std::optional<int> runRating, double sacrificeFlyScale)
{
    OutCounts counts;
    // A rate equal to the era's takes the low share; 100 outs give 18 above the average and 9
    // otherwise.
    const double flyShare = rbiRate > eraRbiAverage ? HighRbiShare : LowRbiShare;
    // Only this count is scaled. At a share of 0.18 and a scale of 3 the product 0.54 is held to
    // 0.45, so 100 outs give 45 sacrifice flies while flyOrStarGround stays 18.
    counts.sacrificeFlies = share(outs, std::clamp(flyShare * sacrificeFlyScale, 0.0, MostSacrificeFlyShare));
    counts.flyOrStarGround = share(outs, flyShare);
    // The test also keeps the array index in range; when it fails, doublePlays keeps its 0.
    if (runRating && *runRating >= 0 && *runRating < int(DoublePlayShares.size()))
        counts.doublePlays = share(outs, DoublePlayShares[size_t(*runRating)]);
    return counts;
}

void placeOutCells(WorkChart& left, WorkChart& right, const BatterSideCounts& vsL, const BatterSideCounts& vsR,
    double eraRbiAverage, std::optional<int> runRating, GenerationThrows& throws, double sacrificeFlyScale)
{
    OutCounts leftCounts = outCounts(vsL.outs, vsL.rbiRate, eraRbiAverage, runRating, sacrificeFlyScale);
    OutCounts rightCounts = outCounts(vsR.outs, vsR.rbiRate, eraRbiAverage, runRating, sacrificeFlyScale);

    // The symbol comes from a function because it depends on a throw: 1 to 108 gives "SF", 109 to
    // 216 "(SF)", an even split.
    const CellMark sacrificeFly{{}, ChartColour::Red,
        [&] { return throws.chart216() <= SymbolSplit ? QStringLiteral("SF") : QStringLiteral("(SF)"); }};
    runScan(left, strict(39, 10), leftCounts.sacrificeFlies, sacrificeFly);
    runScan(right, strict(39, 10), rightCounts.sacrificeFlies, sacrificeFly);

    // 144 of the 216 throws give "G*", so it comes up twice as often as "(F)".
    const CellMark flyOrStarGround{{}, ChartColour::Red,
        [&] { return throws.chart216() <= StarGroundUpTo ? QStringLiteral("G*") : QStringLiteral("(F)"); }};
    runScan(left, strict(10, 39), leftCounts.flyOrStarGround, flyOrStarGround);
    runScan(right, strict(10, 39), rightCounts.flyOrStarGround, flyOrStarGround);

    const CellMark doublePlay{QStringLiteral("DP"), ChartColour::Red, {}};
    runScan(left, strict(10, 39), leftCounts.doublePlays, doublePlay);
    runScan(right, strict(10, 39), rightCounts.doublePlays, doublePlay);

    // Throws only for a free cell, so the number of draws used here depends on how full the charts
    // already are.
    for (WorkChart* chart : {&left, &right})
        for (int number = 10; number <= 39; ++number)
            if (chart->isFree(number))
                chart->put(number, throws.chart216() <= SymbolSplit ? QStringLiteral("G") : QStringLiteral("F"),
                    ChartColour::Red);
}
