// Chart-number weights and the placement scan that every chart generator uses.
#include "charts/generation/PlacementScan.h"
#include "charts/ChartTestHelpers.h"
#include "charts/generation/ChartRollWeight.h"

#include <gtest/gtest.h>

// Tests cell placement from the bottom up: the weight of a chart number, then a single scan, then
// a group plan made of phases. A scan walks a range of cells, takes the free ones that fit and
// subtracts their weight from the count, which the caller passes by reference and reads
// afterwards. A plan picks its scans by the starting count and, where a phase asks for it, by a
// throw. Numbers outside the chart, such as 9 and 40, return the weight passed in.
TEST(ChartRollWeight, WeightsOfChartNumbersAndNumbersOutsideTheChart)
{
    const struct {
        int roll;
        int before;
        int weight;
    } cases[] = {{19, 0, 1}, {29, 0, 2}, {39, 0, 3}, {34, 0, 18}, {35, 0, 18}, {10, 7, 2}, {9, 7, 7}, {40, 11, 11}};
    for (auto c : cases)
        EXPECT_EQ(GetChartRollWeight(c.roll, c.before), c.weight) << "chart number " << c.roll;

    // A cell in the twenties weighs twice and one in the thirties three times its partner in the
    // tens, so the sums are 36, 72 and 108, together the 216 that chances are divided by.
    int tens[3] = {};
    for (int number = 10; number <= 39; ++number)
        tens[number / 10 - 1] += GetChartRollWeight(number, 0);
    EXPECT_EQ(tens[0], 36);
    EXPECT_EQ(tens[1], 72);
    EXPECT_EQ(tens[2], 108);
}

TEST(PlacementScan, LooseFitTakesACellOneShortStrictFitPassesItOver)
{
    // A count of 5 and cell 14 (weight 6) free, then cell 13 (weight 5).
    const struct {
        Fit fit;
        std::vector<int> taken;
        int left;
    } cases[] = {{Fit::Loose, {14}, -1}, {Fit::Strict, {13}, 0}};
    for (const auto& c : cases) {
        TestChart chart;
        chart.occupyAllBut({13, 14});
        int count = 5;
        // The range runs from 14 down to 13, so the heavier cell is met first. Loose accepts it
        // and leaves 5 - 6 = -1; strict passes on to 13 and ends at 0.
        EXPECT_TRUE(runScan(chart.chart, {14, 13, c.fit}, count, {QStringLiteral("x"), 1, {}}));
        EXPECT_EQ(chart.cellsWith(QStringLiteral("x")), c.taken);
        EXPECT_EQ(count, c.left);
    }
}

TEST(PlacementScan, ACountOfOneFindsOnlyTheLightCellsAndIsDroppedWithoutThem)
{
    TestChart withLightCell;
    withLightCell.occupyAllBut({11, 18, 30});
    int count = 1;
    runScan(withLightCell.chart, loose(10, 39), count, {QStringLiteral("x"), 1, {}});
    EXPECT_EQ(withLightCell.cellsWith(QStringLiteral("x")), std::vector<int>{18});
    // Cell 18 weighs 2, so the count goes one below zero. Callers must therefore test for a count
    // above zero and not for zero itself.
    EXPECT_EQ(count, -1);

    TestChart withoutLightCell;
    withoutLightCell.occupyAllBut({11, 30});
    count = 1;
    EXPECT_FALSE(runScan(withoutLightCell.chart, loose(10, 39), count, {QStringLiteral("x"), 1, {}}));
    EXPECT_TRUE(withoutLightCell.cellsWith(QStringLiteral("x")).empty());
    // A failed scan leaves the count as it was, so a later scan could still place it.
    EXPECT_EQ(count, 1);
}

TEST(PlacementScan, AGroupWithoutACountPlacesNothingAndThrowsNothing)
{
    const GroupPlan plan{true, {thrownPhase({{100, {loose(10, 39)}}})}};
    // The phase would throw if it ran. No draw shows that the count is checked first, for zero and
    // below.
    for (int start : {0, -3}) {
        TestChart chart;
        ScriptedThrows dice;
        int count = start;
        placeGroup(chart.chart, plan, count, {QStringLiteral("x"), 1, {}}, dice.throws);
        EXPECT_EQ(count, start);
        EXPECT_TRUE(chart.cellsColoured(1).empty());
        EXPECT_EQ(dice.draws(), 0);
    }
}

TEST(PlacementScan, PhasesRunByTheStartingCountAndTheThrowPicksTheirScans)
{
    // Phase 1 only from 10 up: 12 -> 12 for throws to 50, else 39 -> 39. Phase 2 always: 19.
    const GroupPlan plan{false,
        {phaseFor(10, INT_MAX, {{50, {strict(12, 12)}}, {100, {strict(39, 39)}}}), fixedPhase({strict(19, 19)})}};
    // Phases are chosen by the count at the start, not by what is left: from 10, cell 12 takes 4
    // and the second phase still runs with 6. A throw of 50 belongs to the first choice and 51 to
    // the next.
    const struct {
        int count;
        std::initializer_list<int> throws;
        std::vector<int> taken;
        int draws;
    } cases[] = {
        {10, {50}, {12, 19}, 1}, // 12 takes 4, 19 takes 1
        {10, {51}, {19, 39}, 1}, // 39 takes 3, 19 takes 1
        {9, {}, {19}, 0}, // no phase 1, so no throw
    };
    for (const auto& c : cases) {
        TestChart chart;
        ScriptedThrows dice;
        dice.percent(c.throws);
        int count = c.count;
        placeGroup(chart.chart, plan, count, {QStringLiteral("x"), 1, {}}, dice.throws);
        EXPECT_EQ(chart.cellsWith(QStringLiteral("x")), c.taken) << "count " << c.count;
        EXPECT_EQ(dice.draws(), c.draws);
    }
}
