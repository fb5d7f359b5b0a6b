// The first placements on a batter's two charts: triples, doubles, errors and home runs.
#include "charts/generation/BatterDriverPlacements.h"

#include "charts/generation/BatterChances.h"
#include "charts/generation/PlacementScan.h"
#include "platform/sys/Rounding.h"
#include "state/game/ActiveChart.h"
#include "state/roster/BatterRecord.h"

namespace {

// Triples get a first phase only for counts of 4 or more, split in near thirds by the bounds 33,
// 66 and 100. The second phase runs over the whole chart from one end or the other, so it can take
// up what the first leaves. A region's two numbers give its direction as well: 12 to 16 runs up,
// 16 to 12 runs down.
const GroupPlan& triplesPlan(ChartSide side)
{
    static const GroupPlan left{false,
        {phaseFor(4, INT_MAX, {{33, {strict(12, 16)}}, {66, {loose(16, 12)}}, {100, {loose(28, 20)}}}),
            thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}};
    static const GroupPlan right{false,
        {phaseFor(4, INT_MAX, {{33, {loose(12, 17)}}, {66, {loose(16, 12)}}, {100, {loose(20, 28)}}}),
            thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}};
    return side == ChartSide::VsL ? left : right;
}

const GroupPlan& parenDoublesPlan(ChartSide side)
{
    // The stage both sides share stands before the two plans because they copy it when they are
    // built. These statics are built once, on the first call, and handed out by reference
    // afterwards.
    static const Phase stageA
        = phaseFor(8, INT_MAX, {{50, {strict(31, 38), strict(26, 22)}}, {100, {strict(22, 27), strict(37, 30)}}});
    // The bounds are cumulative: 40, 65 and 100 give the three branches 40, 25 and 35 percent. The
    // left plan ends with a loose scan of the whole chart, which may run the count down to -1,
    // while the right plan ends with a strict one.
    static const GroupPlan left{false,
        {stageA, phaseFor(4, 7, {{40, {strict(28, 21), strict(12, 17)}}, {100, {strict(16, 13), strict(20, 28)}}}),
            thrownPhase({{40, {strict(10, 39)}}, {65, {strict(28, 21)}}, {100, {strict(39, 10)}}}),
            thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}};
    static const GroupPlan right{false,
        {stageA, phaseFor(4, 7, {{40, {strict(13, 16), strict(28, 21)}}, {100, {strict(28, 21), strict(16, 14)}}}),
            thrownPhase({{50, {strict(11, 17), strict(20, 28)}}, {100, {strict(28, 21), strict(17, 11)}}}),
            thrownPhase({{50, {strict(10, 39)}}, {100, {strict(39, 10)}}})}};
    return side == ChartSide::VsL ? left : right;
}

const GroupPlan& errorsPlan()
{
    // Errors have a single strict scan over the whole chart, the same for both sides. What fits no
    // cell stays in the count.
    static const GroupPlan plan{false, {thrownPhase({{50, {strict(10, 39)}}, {100, {strict(39, 10)}}})}};
    return plan;
}

const GroupPlan& plainDoublesPlan(ChartSide side)
{
    static const Phase stageA
        = phaseFor(6, INT_MAX, {{50, {strict(21, 27), strict(14, 16)}}, {100, {strict(38, 30), strict(27, 21)}}});
    static const Phase stageB = thrownPhase({{40, {strict(20, 29), strict(10, 39)}},
        {65, {strict(28, 21), strict(18, 11)}}, {100, {strict(11, 17), strict(39, 10)}}});
    static const GroupPlan left{false, {stageA, stageB, thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}};
    // Differs from the left plan only in its last phase, which is strict, so a rest too small for
    // the cells still open is left over instead of being overshot.
    static const GroupPlan right{
        false, {stageA, stageB, thrownPhase({{50, {strict(10, 39)}}, {100, {strict(39, 10)}}})}};
    return side == ChartSide::VsL ? left : right;
}

const GroupPlan& starDoublesPlan(ChartSide side)
{
    // The halves of this throw use regions close to those of the "(2)" stage, but with the 50 and
    // 100 branches the other way round.
    static const Phase stageA
        = phaseFor(8, INT_MAX, {{50, {strict(37, 30), strict(26, 21)}}, {100, {strict(31, 38), strict(22, 27)}}});
    static const Phase stageB
        = phaseFor(4, 7, {{40, {strict(30, 27), strict(13, 16)}}, {100, {strict(28, 21), strict(16, 12)}}});
    static const Phase stageC = thrownPhase({{40, {strict(20, 29), strict(11, 17)}},
        {65, {strict(17, 11), strict(29, 11)}}, {100, {strict(10, 30), strict(39, 10)}}});
    static const GroupPlan left{
        false, {stageA, stageB, stageC, thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}};
    static const GroupPlan right{
        false, {stageA, stageB, stageC, thrownPhase({{50, {strict(10, 39)}}, {100, {strict(39, 10)}}})}};
    return side == ChartSide::VsL ? left : right;
}

// Stage A is one throw whose scans depend on the count's class; the left chart has a stage B.
const GroupPlan& homeRunsPlan(ChartSide side)
{
    // The count classes 15 and up, 8 to 14, 6 to 7 and 1 to 5 meet without gap or overlap, so a
    // given count belongs to exactly one: 10 home runs fall under the second. Keep the bounds
    // adjoining when changing one.
    static const Phase many
        = phaseFor(15, INT_MAX, {{50, {loose(33, 36), loose(31, 37)}}, {100, {loose(36, 33), loose(25, 24)}}});
    static const Phase several
        = phaseFor(8, 14, {{50, {strict(37, 32), loose(22, 26)}}, {100, {loose(31, 37), strict(26, 22)}}});
    static const Phase last = thrownPhase({{50, {strict(10, 39)}}, {100, {strict(39, 10)}}});
    // Only the left plan has the extra throw over 12..17 and 20..28 before the scan of the whole
    // chart.
    static const GroupPlan left{false,
        {many, several, phaseFor(6, 7, {{50, {strict(30, 21), strict(15, 13)}}, {100, {loose(14, 16), loose(30, 38)}}}),
            phaseFor(1, 5, {{50, {loose(12, 17)}}, {100, {strict(28, 20)}}}),
            thrownPhase({{50, {strict(12, 17), strict(28, 20)}}, {100, {strict(20, 28), strict(17, 12)}}}), last}};
    static const GroupPlan right{false,
        {many, several, phaseFor(6, 7, {{50, {strict(30, 21), loose(14, 17)}}, {100, {strict(38, 30), loose(14, 16)}}}),
            phaseFor(1, 5, {{50, {loose(13, 17)}}, {100, {strict(27, 22)}}}), last}};
    return side == ChartSide::VsL ? left : right;
}

// The symbols given to this are the exact texts recountChartChances compares. A hit with another
// spelling would count nowhere there, since green is not a colour it looks at.
CellMark green(const char* symbol)
{
    return {QString::fromLatin1(symbol), ChartColour::Green, {}};
}

} // namespace

DoublesParts splitDoubles(int doubles)
{
    // The parts are rounded one by one, so their sum can differ from the count: 5 gives 2, 1 and
    // 2, but 4 gives 1.6, 0.8 and 1.6, hence 2, 1 and 2, and 1 gives three zeros. A tie never
    // comes up, as 0.4 or 0.2 of a whole number cannot end in .5.
    return {int(roundHalfEven(doubles * 0.4)), int(roundHalfEven(doubles * 0.2)), int(roundHalfEven(doubles * 0.4))};
}

void placeTriples(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws)
{
    placeGroup(chart, triplesPlan(side), count, green("3"), throws);
}

void placeParenDoubles(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws)
{
    placeGroup(chart, parenDoublesPlan(side), count, green("(2)"), throws);
}

void placeErrors(WorkChart& chart, int& count, GenerationThrows& throws)
{
    // Errors are white rather than green, so the mark is built here. No side is needed because
    // both charts share one plan.
    placeGroup(chart, errorsPlan(), count, {QStringLiteral("E"), ChartColour::White, {}}, throws);
}

void placePlainDoubles(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws)
{
    placeGroup(chart, plainDoublesPlan(side), count, green("2"), throws);
}

void placeStarDoubles(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws)
{
    placeGroup(chart, starDoublesPlan(side), count, green("2*"), throws);
}

void placeHomeRuns(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws)
{
    placeGroup(chart, homeRunsPlan(side), count, green("HR"), throws);
}

void placeDriverSymbols(BatterRecord& work, BatterSideCounts& vsL, BatterSideCounts& vsR, GenerationThrows& throws)
{
    // The work charts are built on the record's own cells and colours, so the placements end up in
    // the record without a copy back.
    WorkChart left(work.vsLCell.edit(), work.vsLColor);
    WorkChart right(work.vsRCell.edit(), work.vsRColor);
    // Both charts are emptied before the first placement, or symbols of an earlier generation
    // would still occupy cells.
    left.clear();
    right.clear();
    placeTriples(left, ChartSide::VsL, vsL.triples, throws);
    placeTriples(right, ChartSide::VsR, vsR.triples, throws);
    const auto placeDoublesAndErrors = [&](WorkChart& chart, ChartSide side, BatterSideCounts& counts) {
        // The parts are local copies that get run down, so counts.doubles keeps its value, unlike
        // the triples, errors and home runs.
        DoublesParts parts = splitDoubles(counts.doubles);
        placeParenDoubles(chart, side, parts.paren, throws);
        placeErrors(chart, counts.errors, throws);
        placePlainDoubles(chart, side, parts.plain, throws);
        placeStarDoubles(chart, side, parts.star, throws);
    };
    // The placements draw from one stream of throws and compete for the same cells, so another
    // order would give other charts from the same dice. Home runs come last and get what the
    // earlier symbols left open.
    placeDoublesAndErrors(left, ChartSide::VsL, vsL);
    placeDoublesAndErrors(right, ChartSide::VsR, vsR);
    placeHomeRuns(left, ChartSide::VsL, vsL.homeRuns, throws);
    placeHomeRuns(right, ChartSide::VsR, vsR.homeRuns, throws);
}
