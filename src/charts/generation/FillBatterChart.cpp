// Completes a batter's two charts after the driver's placements.
#include "charts/generation/FillBatterChart.h"

#include "charts/generation/BatterChances.h"
#include "charts/generation/BatterChartChances.h"
#include "charts/generation/OutCells.h"
#include "charts/generation/SingleCells.h"
#include "charts/generation/WalkStrikeoutCells.h"
#include "charts/generation/WorkChart.h"
#include "state/roster/BatterRecord.h"

// Completes both charts inside the work record, then derives the six stored chances of each from
// the finished cells. What one placement takes is gone for the next, so the order of the calls
// decides which chart numbers each kind gets, and placeOutCells comes last because it fills every
// cell still free. Both sides share one GenerationThrows, so moving a call can change the draws
// that later ones receive.
void FillBatterChart(BatterRecord& work, BatterSideCounts& vsL, BatterSideCounts& vsR, double eraRbiAverage,
    std::optional<int> runRating, GenerationThrows& throws, double sacrificeFlyScale)
{
    // The wrappers write through to the work record's cells and colours, which is why the recount
    // can read them from work.
    WorkChart left(work.vsLCell.edit(), work.vsLColor);
    WorkChart right(work.vsRCell.edit(), work.vsRColor);
    // Hit batters first: their few cells need the light chart numbers that the many singles and
    // walks would otherwise take.
    placeHitByPitch(left, vsL.hitByPitch, throws);
    placeHitByPitch(right, vsR.hitByPitch, throws);
    placeSingles(left, ChartSide::VsL, vsL.singles, throws);
    placeSingles(right, ChartSide::VsR, vsR.singles, throws);
    placeWalks(left, ChartSide::VsL, vsL.walks, throws);
    placeWalks(right, ChartSide::VsR, vsR.walks, throws);
    placeStrikeouts(left, ChartSide::VsL, vsL.strikeouts, throws);
    placeStrikeouts(right, ChartSide::VsR, vsR.strikeouts, throws);
    placeOutCells(left, right, vsL, vsR, eraRbiAverage, runRating, throws, sacrificeFlyScale);

    // Counted from the cells that stand on the chart, the driver's placements among them, and not
    // from the wanted counts, which are run down by now.
    const ChartChances leftChances = recountChartChances(work.vsLCell, work.vsLColor);
    work.vsLSinglesChance = leftChances.singles;
    work.vsLDoublesChance = leftChances.doubles;
    work.vsLTriplesChance = leftChances.triples;
    work.vsLHRChance = leftChances.homeRuns;
    work.vsLBBorHBPChance = leftChances.walksOrHitByPitch;
    work.vsLSOChance = leftChances.strikeouts;
    const ChartChances rightChances = recountChartChances(work.vsRCell, work.vsRColor);
    work.vsRSinglesChance = rightChances.singles;
    work.vsRDoublesChance = rightChances.doubles;
    work.vsRTriplesChance = rightChances.triples;
    work.vsRHRChance = rightChances.homeRuns;
    work.vsRBBorHBPChance = rightChances.walksOrHitByPitch;
    work.vsRSOChance = rightChances.strikeouts;
}
