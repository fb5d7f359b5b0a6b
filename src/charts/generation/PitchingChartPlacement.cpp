// The pitching chart of a pitcher.
#include "charts/generation/PitchingChartPlacement.h"

#include "charts/generation/GenerationThrows.h"
#include "charts/generation/PitcherChances.h"
#include "charts/generation/PlacementScan.h"
#include "state/game/ActiveChart.h"
#include "state/roster/PitcherRecord.h"

namespace {

// Fills a pitcher's chart from six counts, one block after another. placePitchingChart clears the
// cells and calls placePitchingBlock for each count; that picks a GroupPlan and a mark and leaves
// the search for free cells to placeGroup. The order matters twice over: an earlier block takes
// cells a later one can no longer have, and the blocks draw from the same throws. The plans are
// built at first use and then shared.
constexpr int GroundOutUpTo = 108; // a 216 throw up to this makes an out "G", else "F"
constexpr int LeftoverCell = 39;
constexpr int LeftoverAtLeast = 2;

Phase groupPhase(int minCount, int maxCount, std::vector<Alternative> alternatives)
{
    // Such a phase needs a plan with throwAtStart true; with false its throw would stay 0 and the
    // first alternative would win.
    return {minCount, maxCount, PhaseThrow::GroupThrow, std::move(alternatives)};
}

const GroupPlan& strikeoutsPlan()
{
    // The first two phases exclude each other by the starting count: 35 runs the first, 20 the
    // second, and below 12 both are skipped. A rest goes to the last two, each with a new throw.
    // With 35 and a throw of 40, cells 34 to 32 are tried, then 23 to 25.
    static const GroupPlan plan{false,
        {phaseFor(30, INT_MAX,
             {{33, {loose(34, 36), loose(25, 23)}}, {66, {loose(34, 32), loose(23, 25)}},
                 {100, {loose(35, 33), loose(24, 26)}}}),
            phaseFor(12, 29,
                {{33, {loose(32, 35), loose(26, 22)}}, {66, {loose(23, 25), loose(31, 37)}},
                    {100, {loose(37, 31), loose(22, 26)}}}),
            thrownPhase({{33, {loose(30, 37)}}, {66, {loose(28, 20)}}, {100, {loose(20, 28)}}}),
            thrownPhase({{40, {loose(37, 17)}}, {100, {loose(17, 37)}}})}};
    return plan;
}

const GroupPlan& outsPlan()
{
    static const GroupPlan plan{false,
        {phaseFor(24, INT_MAX, {{50, {loose(36, 32), loose(23, 25)}}, {100, {loose(25, 23), loose(32, 36)}}}),
            thrownPhase({{50, {loose(31, 37)}}, {66, {loose(37, 31)}}, {100, {loose(21, 27)}}}),
            thrownPhase({{60, {loose(37, 17)}}, {100, {loose(17, 37)}}})}};
    return plan;
}

const GroupPlan& walksPlan()
{
    // The group throw serves only counts of 12 and up, yet it is drawn for smaller positive ones
    // too and moves the throw sequence on. The last two phases throw anew.
    static const GroupPlan plan{true,
        {groupPhase(24, INT_MAX,
             {{33, {loose(33, 36), loose(25, 24)}}, {67, {loose(23, 25), loose(35, 32)}},
                 {100, {loose(32, 35), loose(23, 25)}}}),
            groupPhase(12, 23,
                {{33, {loose(22, 26), loose(36, 32)}}, {67, {loose(32, 37)}}, {100, {loose(37, 32), loose(22, 26)}}}),
            thrownPhase({{50, {loose(21, 37)}}, {100, {loose(37, 21)}}}),
            thrownPhase({{50, {strict(37, 20)}}, {100, {strict(20, 37)}}})}};
    return plan;
}

const GroupPlan& allowHitPlan()
{
    // One throw steers all phases here. A count of 9 with a throw of 55 takes the 8 to 11 phase,
    // tries 26 and 25, then 20 to 22 with a strict fit, and gives the rest to the loose sweep from
    // 17 to 37.
    static const GroupPlan plan{true,
        {groupPhase(12, INT_MAX,
             {{30, {strict(23, 25), strict(36, 32)}}, {60, {strict(36, 32), strict(24, 22)}},
                 {100, {strict(32, 36), strict(23, 25)}}}),
            groupPhase(8, 11,
                {{25, {strict(22, 23), strict(28, 26)}}, {50, {strict(37, 31), strict(27, 26)}},
                    {75, {strict(26, 25), strict(20, 22)}}, {100, {strict(28, 31), strict(28, 26)}}}),
            groupPhase(1, 7, {{30, {loose(20, 29)}}, {60, {loose(29, 20)}}, {100, {loose(17, 21)}}}),
            groupPhase(INT_MIN, INT_MAX, {{50, {loose(37, 17)}}, {100, {loose(17, 37)}}})}};
    return plan;
}

const GroupPlan& homeRunsAddedPlan()
{
    // The strict phases take cells only at full weight; the loose sweep after them lets a rest
    // that is one short of a weight still take a cell.
    static const GroupPlan plan{true,
        {groupPhase(8, INT_MAX, {{50, {strict(22, 26), strict(31, 37)}}, {100, {strict(37, 31), strict(26, 23)}}}),
            groupPhase(1, 7, {{50, {strict(17, 37)}}, {100, {strict(29, 20), strict(37, 17)}}}),
            groupPhase(INT_MIN, INT_MAX, {{35, {loose(37, 17)}}, {100, {loose(17, 37)}}})}};
    return plan;
}

const GroupPlan& homeRunsTakenAwayPlan()
{
    static const GroupPlan plan{true,
        {groupPhase(8, INT_MAX, {{50, {strict(23, 26), strict(31, 37)}}, {100, {strict(37, 31), strict(26, 23)}}}),
            groupPhase(1, 7, {{50, {strict(17, 37)}}, {100, {strict(37, 20)}}}),
            groupPhase(INT_MIN, INT_MAX, {{50, {loose(37, 17)}}, {100, {loose(17, 37)}}})}};
    return plan;
}

QString outText(int thrown)
{
    // 0, the value before the run's first throw, gives "F"; 108 still gives "G" and 109 "F".
    return thrown >= 1 && thrown <= GroundOutUpTo ? QStringLiteral("G") : QStringLiteral("F");
}

} // namespace

void placePitchingBlock(
    WorkChart& chart, PitchingBlock block, int count, GenerationThrows& throws, int& cellSymbolThrow)
{
    const auto green = [](const char* text) { return CellMark{QString::fromLatin1(text), ChartColour::Green, {}}; };
    const GroupPlan* plan = nullptr;
    CellMark mark;
    switch (block) {
    case PitchingBlock::Strikeouts:
        plan = &strikeoutsPlan();
        mark = {QStringLiteral(" "), ChartColour::Blue, {}};
        break;
    case PitchingBlock::Outs:
        plan = &outsPlan();
        // Called once for each cell the scans take, so those outs have throws of their own. The
        // reference keeps the latest throw for the leftover cell and the next pitcher.
        mark = {{}, ChartColour::Red, [&] {
                    cellSymbolThrow = throws.chart216();
                    return outText(cellSymbolThrow);
                }};
        break;
    case PitchingBlock::Walks:
        plan = &walksPlan();
        mark = {QStringLiteral(" "), ChartColour::Yellow, {}};
        break;
    case PitchingBlock::HitsAllowed:
        plan = &allowHitPlan();
        mark = green("1+");
        break;
    case PitchingBlock::HomeRunsAdded:
        plan = &homeRunsAddedPlan();
        mark = green("HR");
        break;
    case PitchingBlock::HomeRunsTakenAway:
        plan = &homeRunsTakenAwayPlan();
        mark = green("(HR)");
        break;
    }
    // count is this method's own copy; placeGroup lowers it, so the test below sees the rest.
    placeGroup(chart, *plan, count, mark, throws);
    // The leftover makes no throw of its own: an out reads the last throw of the run.
    if (count >= LeftoverAtLeast && chart.isFree(LeftoverCell))
        chart.put(LeftoverCell, block == PitchingBlock::Outs ? outText(cellSymbolThrow) : mark.text, mark.colour);
}

void placePitchingChart(
    PitcherRecord& work, const PitchingCounts& counts, GenerationThrows& throws, int& cellSymbolThrow)
{
    WorkChart chart(work.PitchCell.edit(), work.PitchColor);
    // Must come first, since only free cells are filled and an old chart would block the new one.
    // The scans stay within 17 to 37, which keeps 39 open for the first block with a leftover.
    chart.clear(16, 39);
    placePitchingBlock(chart, PitchingBlock::Strikeouts, counts.SO216, throws, cellSymbolThrow);
    placePitchingBlock(chart, PitchingBlock::Outs, counts.Out216, throws, cellSymbolThrow);
    placePitchingBlock(chart, PitchingBlock::Walks, counts.BBorHBP216, throws, cellSymbolThrow);
    placePitchingBlock(chart, PitchingBlock::HitsAllowed, counts.AllowHit216, throws, cellSymbolThrow);
    placePitchingBlock(chart, PitchingBlock::HomeRunsAdded, counts.HRIncrease216, throws, cellSymbolThrow);
    placePitchingBlock(chart, PitchingBlock::HomeRunsTakenAway, counts.HRReduce216, throws, cellSymbolThrow);
}
