// Walk, hit-by-pitch and strikeout cells of a batter's chart.
#include "charts/generation/WalkStrikeoutCells.h"

#include "charts/generation/PlacementScan.h"
#include "state/game/ActiveChart.h"

#include <array>

namespace {

const GroupPlan& walksPlan(ChartSide side)
{
    static const auto plans = [] {
        const Phase many
            = phaseFor(12, INT_MAX, {{50, {loose(32, 36), loose(26, 22)}}, {100, {loose(23, 26), loose(36, 31)}}});
        const Phase some = phaseFor(6, 11,
            {{33, {loose(30, 38), loose(21, 27)}}, {66, {loose(38, 30), loose(27, 21)}},
                {100, {loose(21, 27), loose(30, 38)}}});
        return std::array<GroupPlan, 2>{
            GroupPlan{false,
                {many, some,
                    thrownPhase({{25, {strict(30, 20)}}, {50, {strict(30, 39)}}, {74, {strict(20, 29)}},
                        {100, {strict(11, 17)}}}),
                    fixedPhase({loose(10, 39)})}},
            GroupPlan{false,
                {many, some,
                    thrownPhase({{25, {strict(39, 30)}}, {50, {strict(30, 39)}}, {74, {strict(21, 28)}},
                        {100, {strict(11, 17)}}}),
                    fixedPhase({loose(39, 10)})}},
        };
    }();
    return plans[side == ChartSide::VsL ? 0 : 1];
}

const GroupPlan& strikeoutsPlan(ChartSide side)
{
    static const auto plans = [] {
        const Phase few = phaseFor(8, 17, {{33, {strict(31, 37)}}, {67, {strict(37, 31)}}, {100, {strict(22, 26)}}});
        const Phase wide = thrownPhase({{22, {strict(39, 10)}}, {45, {strict(31, 39)}}, {67, {strict(21, 28)}},
            {88, {strict(27, 20)}}, {100, {strict(10, 39)}}});
        const Phase last = fixedPhase({strict(39, 10)});
        return std::array<GroupPlan, 2>{
            GroupPlan{false,
                {phaseFor(36, INT_MAX,
                     {{25, {strict(35, 33), strict(23, 25)}}, {50, {strict(25, 23), strict(32, 35)}},
                         {75, {strict(23, 25), strict(36, 33)}}, {100, {strict(33, 35), strict(25, 23)}}}),
                    phaseFor(18, 35, {{33, {strict(22, 26)}}, {67, {strict(36, 31)}}, {100, {strict(31, 36)}}}), few,
                    wide, last}},
            GroupPlan{false,
                {phaseFor(36, INT_MAX,
                     {{25, {strict(35, 33), strict(23, 25)}}, {50, {strict(25, 23), strict(33, 36)}},
                         {75, {strict(32, 36), strict(23, 25)}}, {100, {strict(32, 36)}}}),
                    phaseFor(18, 35, {{33, {strict(31, 36)}}, {67, {strict(26, 23)}}, {100, {strict(36, 31)}}}), few,
                    wide, last}},
        };
    }();
    return plans[side == ChartSide::VsL ? 0 : 1];
}

} // namespace

void placeWalks(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws)
{
    placeGroup(chart, walksPlan(side), count, {QStringLiteral(" "), ChartColour::Yellow, {}}, throws);
}

void placeHitByPitch(WorkChart& chart, int& count, GenerationThrows& throws)
{
    static const GroupPlan plan{false, {fixedPhase({strict(10, 39)})}};
    placeGroup(chart, plan, count, {QStringLiteral("H"), ChartColour::Yellow, {}}, throws);
}

void placeStrikeouts(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws)
{
    placeGroup(chart, strikeoutsPlan(side), count, {QStringLiteral(" "), ChartColour::Blue, {}}, throws);
}
