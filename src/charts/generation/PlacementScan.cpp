// The placement scan every chart generator uses.
#include "charts/generation/PlacementScan.h"

#include "charts/generation/ChartRollWeight.h"
#include "charts/generation/GenerationThrows.h"

// Turns a count into chart cells. placeGroup walks the phases that fit the starting count, gets a
// throw where one is needed, and has chosenAlternative turn it into scans; runScan then takes free
// cells and lowers the count until nothing is left. The count is changed in place, so the caller
// sees the rest.
bool runScan(WorkChart& chart, const Scan& scan, int& count, const CellMark& mark)
{
    if (count <= 0)
        return true;
    const int step = scan.from <= scan.to ? 1 : -1;
    const int tolerance = scan.fit == Fit::Loose ? 1 : 0;
    for (int number = scan.from;; number += step) {
        const int weight = GetChartRollWeight(number, 0);
        // With a weight of 6, a count of 5 fails a strict fit but passes a loose one and ends at
        // -1.
        if (chart.isFree(number) && count >= weight - tolerance) {
            chart.put(number, mark.drawText ? mark.drawText() : mark.text, mark.colour);
            count -= weight;
        }
        if (count <= 0)
            return true;
        if (number == scan.to)
            return false;
    }
}

namespace {

const Alternative& chosenAlternative(const Phase& phase, int thrown)
{
    if (phase.throwKind != PhaseThrow::None) {
        for (const auto& alternative : phase.alternatives)
            if (thrown <= alternative.lastThrow)
                return alternative;
    }
    // Reached without a throw, or with one above the last alternative's limit.
    return phase.alternatives.front();
}

} // namespace

void placeGroup(WorkChart& chart, const GroupPlan& plan, int& count, const CellMark& mark, GenerationThrows& throws)
{
    if (count <= 0)
        return;
    // Kept apart because count shrinks while later phases are still being matched.
    const int startCount = count;
    const int groupThrow = plan.throwAtStart ? throws.percent() : 0;
    for (const auto& phase : plan.phases) {
        if (startCount < phase.minCount || startCount > phase.maxCount)
            continue;
        int thrown = 0;
        if (phase.throwKind == PhaseThrow::New)
            thrown = throws.percent();
        else if (phase.throwKind == PhaseThrow::GroupThrow)
            thrown = groupThrow;
        for (const auto& scan : chosenAlternative(phase, thrown).scans)
            if (runScan(chart, scan, count, mark))
                return;
    }
}
