// The five kinds of single on a batter's chart.
#include "charts/generation/SingleCells.h"

#include "charts/generation/PlacementScan.h"
#include "platform/sys/Rounding.h"
#include "state/game/ActiveChart.h"

namespace {

// Shares a batter's singles among five kinds and places them on one side of his chart.
// splitSingles turns the total into five counts by the fixed shares, and placeSingles hands each
// count, with its symbol in green, to placeGroup under the plan for that side. Table order is
// placing order, so a kind further up takes free cells before those below it. The chart is not
// cleared here, and occupied cells are left alone.
struct SingleKind {
    const char* symbol;
    double share;
    GroupPlan vsL;
    GroupPlan vsR;
};

// Phase 1 of each kind runs only from its threshold up; the last phase scans the whole chart.
const std::array<SingleKind, 5>& singleKinds()
{
    // Built once by the lambda at the first call; later calls return the same table, so references
    // into it stay valid.
    static const std::array<SingleKind, 5> kinds = [] {
        const auto first = [](int threshold, std::vector<Alternative> alternatives) {
            return phaseFor(threshold, INT_MAX, std::move(alternatives));
        };
        // The threshold is compared with the kind's share, not with all singles: at 0.125 it takes
        // 44 singles (5.5, rounded to 6) to reach 6.
        const Phase parenPlus1
            = first(6, {{50, {loose(14, 16), loose(27, 30)}}, {100, {loose(30, 27), loose(21, 13)}}});
        // Visits all thirty chart numbers in one direction or the other, so a cell still free
        // anywhere can take what is left.
        const Phase parenPlus2 = thrownPhase({{59, {loose(39, 10)}}, {100, {loose(10, 39)}}});
        // Shared by both sides of "1", whose plans differ only from the second phase on.
        const Phase plain1 = first(6, {{50, {loose(30, 27), loose(14, 21)}}, {100, {loose(27, 30), loose(21, 15)}}});
        // For a count of 14 and a throw of 40, the vsL plan of "(1)" tries 25 to 23, then 36 to
        // 32; a rest gets a new throw in the next phase. In "1*" the first two phases are strict,
        // so its count can drop to -1 only in the last sweep.
        return std::array<SingleKind, 5>{{
            {"(1+)", 0.125, {false, {parenPlus1, parenPlus2}}, {false, {parenPlus1, parenPlus2}}},
            {"(1)", 0.25,
                {false,
                    {first(12,
                         {{33, {loose(32, 36), loose(23, 25)}}, {66, {loose(25, 23), loose(36, 32)}},
                             {100, {loose(36, 32), loose(23, 25)}}}),
                        thrownPhase({{33, {loose(31, 37), loose(22, 26)}}, {66, {loose(26, 22), loose(31, 37)}},
                            {100, {loose(22, 26), loose(37, 31)}}}),
                        thrownPhase({{51, {loose(10, 39)}}, {100, {loose(39, 10)}}})}},
                {false,
                    {first(12,
                         {{33, {loose(32, 36), loose(25, 23)}}, {66, {loose(23, 25), loose(36, 32)}},
                             {100, {loose(32, 36), loose(23, 25)}}}),
                        thrownPhase({{33, {loose(37, 31), loose(22, 26)}}, {66, {loose(31, 37), loose(26, 22)}},
                            {100, {loose(22, 26), loose(37, 31)}}}),
                        thrownPhase({{51, {loose(10, 39)}}, {100, {loose(39, 10)}}})}}},
            {"1", 0.125,
                {false,
                    {plain1, thrownPhase({{50, {loose(23, 20), loose(16, 12)}}, {100, {loose(12, 16), loose(27, 30)}}}),
                        thrownPhase({{50, {loose(39, 10)}}, {100, {loose(10, 39)}}})}},
                {false,
                    {plain1, thrownPhase({{50, {loose(16, 12), loose(23, 20)}}, {100, {loose(27, 30), loose(12, 16)}}}),
                        thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}}},
            {"1*", 0.25,
                {false,
                    {first(12,
                         {{33, {strict(25, 24), strict(36, 32)}}, {67, {strict(32, 36), strict(23, 25)}},
                             {100, {strict(23, 25), strict(36, 32)}}}),
                        thrownPhase({{34, {strict(22, 26), strict(31, 37)}}, {67, {strict(37, 31), strict(26, 22)}},
                            {100, {strict(31, 37), strict(22, 26)}}}),
                        thrownPhase({{49, {loose(39, 10)}}, {100, {loose(10, 39)}}})}},
                {false,
                    {first(12,
                         {{34, {strict(32, 36), strict(25, 23)}}, {67, {strict(23, 25), strict(32, 36)}},
                             {100, {strict(36, 32), strict(25, 23)}}}),
                        thrownPhase({{33, {strict(22, 26), strict(31, 37)}}, {67, {strict(37, 31), strict(26, 22)}},
                            {100, {strict(31, 37), strict(22, 26)}}}),
                        thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}}},
            {"1+", 0.25,
                {false,
                    {first(12, {{60, {loose(25, 23), loose(36, 32)}}, {100, {loose(32, 36), loose(23, 25)}}}),
                        thrownPhase({{50, {loose(22, 26), loose(31, 37)}}, {100, {loose(31, 37), loose(26, 22)}}}),
                        thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}},
                {false,
                    {first(12,
                         {{33, {loose(23, 25), loose(37, 31)}}, {66, {loose(32, 36), loose(26, 22)}},
                             {100, {loose(36, 32), loose(22, 26)}}}),
                        thrownPhase({{33, {loose(22, 26), loose(37, 31)}}, {66, {loose(26, 22), loose(31, 37)}},
                            {100, {loose(31, 37), loose(22, 26)}}}),
                        thrownPhase({{50, {loose(10, 39)}}, {100, {loose(39, 10)}}})}}},
        }};
    }();
    return kinds;
}

} // namespace

std::array<int, 5> splitSingles(int singles)
{
    std::array<int, 5> counts{};
    // Each share is rounded alone, so the sum can miss the total: 12 singles give 2, 3, 2, 3 and
    // 3, which is 13, while 9 give 1, 2, 1, 2 and 2, which is 8.
    for (size_t kind = 0; kind < counts.size(); ++kind)
        counts[kind] = int(roundHalfEven(singles * singleKinds()[kind].share));
    return counts;
}

void placeSingles(WorkChart& chart, ChartSide side, int singles, GenerationThrows& throws)
{
    // placeGroup lowers these counts in place; a rest after the last phase is dropped, as this
    // chart has no leftover cell.
    auto counts = splitSingles(singles);
    for (size_t kind = 0; kind < counts.size(); ++kind) {
        const auto& single = singleKinds()[kind];
        // No plan here throws at the start: a phase that runs draws its own throw. A count of 0
        // draws none, as for "(1+)" and "1" with 3 singles, where 0.375 rounds to 0.
        placeGroup(chart, side == ChartSide::VsL ? single.vsL : single.vsR, counts[kind],
            {QString::fromLatin1(single.symbol), ChartColour::Green, {}}, throws);
    }
}
