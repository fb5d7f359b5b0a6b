// The placements of a batter's charts: the driver's extra-base hits and errors, then singles,
// walks, hit by pitch, strikeouts and outs, and the recount of the chances.
#include "charts/ChartTestHelpers.h"
#include "charts/generation/BatterChances.h"
#include "charts/generation/BatterChartChances.h"
#include "charts/generation/BatterDriverPlacements.h"
#include "charts/generation/FillBatterChart.h"
#include "charts/generation/OutCells.h"
#include "charts/generation/SingleCells.h"
#include "charts/generation/WalkStrikeoutCells.h"
#include "state/game/ActiveChart.h"
#include "state/roster/BatterRecord.h"

#include <gtest/gtest.h>

using Cells = std::vector<int>;

// A cell is taken strictly when its weight fits in what is left of the count, and loosely when it
// may go one 216th over. The count is lowered by each weight: 5 - 4 = 1 after cell 12, then a cell
// of 2 leaves -1. A small count also skips the first stage and its throw.
TEST(BatterDriverPlacements, TriplesScanByCountAndThrow)
{
    const struct {
        int count;
        std::initializer_list<int> throws;
        Cells taken;
        int left;
    } cases[] = {
        {2, {51}, {39}, -1}, // no stage 1; 39 (3) taken loosely
        {5, {20, 10}, {10, 12}, -1}, // 12 (4) strictly, then 10 (2) loosely going up
        {5, {20, 90}, {12, 29}, -1}, // ... or 29 (2) going down
    };
    for (const auto& c : cases) {
        TestChart chart;
        ScriptedThrows dice;
        dice.percent(c.throws);
        int count = c.count;
        placeTriples(chart.chart, ChartSide::VsL, count, dice.throws);
        EXPECT_EQ(chart.cellsWith(QStringLiteral("3")), c.taken) << c.count;
        EXPECT_EQ(count, c.left);
        EXPECT_EQ(dice.draws(), int(c.throws.size()));
    }
}

TEST(BatterDriverPlacements, ErrorsTakeCellsStrictlyUpOrDown)
{
    // The throw picks the direction, 50 going up and 51 going down, and that alone changes the
    // cells. Going up, 10 (2) and 19 (1) use up the count of 3; going down, 39 (3) does so at
    // once.
    const struct {
        int thrown;
        Cells taken;
    } cases[] = {{50, {10, 19}}, {51, {39}}};
    for (const auto& c : cases) {
        TestChart chart;
        chart.occupyAllBut({10, 19, 39});
        ScriptedThrows dice;
        dice.percent({c.thrown});
        int count = 3;
        placeErrors(chart.chart, count, dice.throws);
        EXPECT_EQ(chart.cellsWith(QStringLiteral("E")), c.taken);
        EXPECT_EQ(chart.chart.colour(c.taken.front()), ChartColour::White);
        EXPECT_EQ(count, 0);
    }
}

TEST(BatterDriverPlacements, DoublesSplitIntoThreeKinds)
{
    // The cases fit shares of 0.4, 0.2 and 0.4, each rounded on its own, so the parts need not add
    // up to the count. For 4 they are 1.6, 0.8 and 1.6, giving 2 + 1 + 2 = 5, while a single
    // double gives nothing.
    const struct {
        int doubles, paren, plain, star;
    } cases[] = {{1, 0, 0, 0}, {4, 2, 1, 2}, {10, 4, 2, 4}, {0, 0, 0, 0}};
    for (auto c : cases) {
        const DoublesParts parts = splitDoubles(c.doubles);
        EXPECT_EQ(parts.paren, c.paren) << c.doubles;
        EXPECT_EQ(parts.plain, c.plain);
        EXPECT_EQ(parts.star, c.star);
    }
}

TEST(BatterDriverPlacements, ClearBothChartsAndNeverOverwriteATakenCell)
{
    BatterRecord work;
    // Stale texts and colours fill both charts first. If the placement did not clear them, the
    // cells would count as taken and the marks would still be there afterwards.
    work.vsLCell.edit().fill(QStringLiteral("?"));
    work.vsLColor.fill(5);
    work.vsRCell.edit().fill(QStringLiteral("?"));
    work.vsRColor.fill(5);
    BatterSideCounts left = defaultBatterSide();
    left.triples = 30;
    left.doubles = 40;
    left.homeRuns = 25;
    BatterSideCounts right = defaultBatterSide();
    right.homeRuns = 0;
    ScriptedThrows dice;
    placeDriverSymbols(work, left, right, dice.throws);

    int placed = 0;
    for (size_t at = 0; at < 30; ++at) {
        EXPECT_NE(work.vsLCell[at], QStringLiteral("?"));
        EXPECT_NE(work.vsRCell[at], QStringLiteral("?"));
        EXPECT_NE(work.vsRCell[at], QStringLiteral("HR"));
        if (work.vsLColor[at] != 0)
            ++placed;
    }
    // Asking for more than the chart holds: every symbol's weight equals what its count lost.
    TestChart view;
    view.texts = work.vsLCell;
    view.colours = work.vsLColor;
    // This also catches overwriting: a triple's cell taken again by a later symbol would leave
    // less weight on the chart than the count had lost.
    EXPECT_EQ(weightOf(view.cellsWith(QStringLiteral("3"))), 30 - left.triples);
    EXPECT_EQ(weightOf(view.cellsWith(QStringLiteral("HR"))), 25 - left.homeRuns);
    EXPECT_GT(placed, 0);
}

TEST(SingleCells, SinglesSplitIntoFiveKinds)
{
    // The cases fit shares of 1/8, 1/4, 1/8, 1/4 and 1/4, with halves rounded to the even number.
    // The first share is 1.5 -> 2 for 12 singles, 2.5 -> 2 for 20 and 0.5 -> 0 for 4, so the parts
    // may total more or less than was asked.
    const struct {
        int singles;
        std::array<int, 5> counts;
    } cases[] = {{12, {2, 3, 2, 3, 3}}, {20, {2, 5, 2, 5, 5}}, {4, {0, 1, 0, 1, 1}}, {2, {0, 0, 0, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(splitSingles(c.singles), c.counts) << c.singles;
}

TEST(SingleCells, NoSinglesPlaceNothingAndThrowNothing)
{
    TestChart chart;
    ScriptedThrows dice;
    // Two singles split into five zeros, as above, so no scan starts and no throw is spent.
    placeSingles(chart.chart, ChartSide::VsR, 2, dice.throws);
    EXPECT_TRUE(chart.cellsColoured(ChartColour::Green).empty());
    EXPECT_EQ(dice.draws(), 0);
}

TEST(WalkCells, ASmallCountScansOnlyCellsItCoversThenFinishesLooselyBySide)
{
    // Both sides first take 11, leaving 2 of the 5, too little for 12 (4). The loose finish needs
    // no throw: VsL takes 10 (2) and ends at 0, VsR takes 39 (3) and ends at -1.
    const struct {
        ChartSide side;
        Cells taken;
    } cases[] = {{ChartSide::VsL, {10, 11}}, {ChartSide::VsR, {11, 39}}};
    for (const auto& c : cases) {
        TestChart chart;
        chart.occupyAllBut({10, 11, 12, 39});
        ScriptedThrows dice;
        dice.percent({80}); // phase 2: 11 -> 17 strictly: 11 (3), not 12 (4)
        int count = 5;
        placeWalks(chart.chart, c.side, count, dice.throws);
        EXPECT_EQ(chart.cellsColoured(ChartColour::Yellow), c.taken);
        EXPECT_EQ(dice.draws(), 1);
    }
}

TEST(WalkCells, CountsBelowTheEraPlaceNothing)
{
    TestChart chart;
    ScriptedThrows dice;
    // Such counts are real input: batterSideCounts returns them for a batter whose rates are below
    // the era's.
    int walks = -4;
    int hitByPitch = -1;
    placeWalks(chart.chart, ChartSide::VsL, walks, dice.throws);
    placeHitByPitch(chart.chart, hitByPitch, dice.throws);
    EXPECT_TRUE(chart.cellsColoured(ChartColour::Yellow).empty());
}

TEST(HitByPitchCells, TakenStrictlyFromTenUp)
{
    // A count of 1 passes over 10 (2) and takes 19 (1). When the free cells weigh 2 each, nothing
    // is placed and the 216th is given up rather than exceeded.
    const struct {
        int count;
        std::initializer_list<int> free;
        Cells taken;
    } cases[] = {{3, {10, 19}, {10, 19}}, {1, {10, 19}, {19}}, {1, {10, 18}, {}}};
    for (const auto& c : cases) {
        TestChart chart;
        chart.occupyAllBut(c.free);
        ScriptedThrows dice;
        int count = c.count;
        placeHitByPitch(chart.chart, count, dice.throws);
        EXPECT_EQ(chart.cellsWith(QStringLiteral("H")), c.taken) << c.count;
    }
}

TEST(StrikeoutCells, PhaseOneByCountAndSide)
{
    // Cells are taken strictly. For VsR, 32 (12) and 33 (15) leave 9 of the 36, too little for any
    // other free cell; for VsL, 33 (15) and 34 (18) leave 3. A count of 7 skips phase one and the
    // throw that goes with it.
    const struct {
        ChartSide side;
        int count;
        Cells taken;
        int draws;
    } cases[] = {
        {ChartSide::VsR, 36, {32, 33}, 2}, // 32 -> 36 only
        {ChartSide::VsL, 36, {33, 34}, 2}, // 33 -> 35, then 25 -> 23
        {ChartSide::VsL, 7, {}, 1}, // no phase 1
    };
    for (const auto& c : cases) {
        TestChart chart;
        chart.occupyAllBut({23, 24, 25, 32, 33, 34, 35, 36});
        ScriptedThrows dice;
        dice.percent({76, 1});
        int count = c.count;
        placeStrikeouts(chart.chart, c.side, count, dice.throws);
        EXPECT_EQ(chart.cellsColoured(ChartColour::Blue), c.taken) << c.count;
        EXPECT_EQ(dice.draws(), c.draws);
    }
}

TEST(OutCells, CountsAreSharesOfTheOuts)
{
    // The flies are 18% of the outs when the batter's rate is above the era's and 9% otherwise.
    // Double plays fall as the run rating rises, from 25% at 0 to 10% at 5; a missing rating, or
    // 7, gives none. Halves round to the even number.
    const struct {
        int outs;
        double rbiRate;
        std::optional<int> runRating;
        int flies, doublePlays;
    } cases[] = {
        {100, 0.12, 5, 18, 10},
        {100, 0.11, 0, 9, 25}, // a rate equal to the era's is not above it
        {50, 0.05, 3, 4, 8}, // 4.5 -> 4; 8.5 -> 8
        {70, 0.05, 1, 6, 16}, // 6.3; 15.75
        {100, 0.05, std::nullopt, 9, 0},
        {100, 0.05, 7, 9, 0},
    };
    for (auto c : cases) {
        const OutCounts counts = outCounts(c.outs, c.rbiRate, 0.11, c.runRating);
        EXPECT_EQ(counts.sacrificeFlies, c.flies) << c.outs;
        EXPECT_EQ(counts.flyOrStarGround, c.flies);
        EXPECT_EQ(counts.doublePlays, c.doublePlays);
    }
}

TEST(OutCells, TheCalibrationScalesTheSacrificeFliesAloneUpToAShareOfTheOuts)
{
    // A scale of 4 would ask for 72 sacrifice flies, but they stop at 45 of the 100 outs. The
    // other two counts keep their unscaled values.
    const struct {
        double scale;
        int flies;
    } cases[] = {{1, 18}, {2, 36}, {0.5, 9}, {4, 45}};
    for (const auto& c : cases) {
        const OutCounts counts = outCounts(100, 0.12, 0.11, 5, c.scale);
        EXPECT_EQ(counts.sacrificeFlies, c.flies) << c.scale;
        EXPECT_EQ(counts.flyOrStarGround, 18) << c.scale;
        EXPECT_EQ(counts.doublePlays, 10) << c.scale;
    }
}

TEST(OutCells, EachTakenCellThrowsForItsSymbolAndTheFillLeavesNoCellFree)
{
    TestChart left;
    left.occupyAllBut({10, 29, 39});
    TestChart right;
    right.occupyAllBut({18, 19, 38});
    BatterSideCounts vsL;
    vsL.outs = 22; // flies 4 (rate above the era): 39 (3), then 10 and 29 (2 each)
    vsL.rbiRate = 0.2;
    BatterSideCounts vsR; // no outs: everything to the fill
    ScriptedThrows dice;
    // The throws are used in the order the cells are taken: 39, 10 and 29 on the left, then 18, 19
    // and 38 on the right. They sit on the edges: 144 gives G* and 145 gives (F), while in the
    // fill 108 gives G and 109 gives F.
    dice.symbol({108, 145, 144, 108, 109, 216});
    placeOutCells(left.chart, right.chart, vsL, vsR, 0.11, 5, dice.throws);
    EXPECT_EQ(left.chart.text(39), QStringLiteral("SF"));
    EXPECT_EQ(left.chart.text(10), QStringLiteral("(F)"));
    EXPECT_EQ(left.chart.text(29), QStringLiteral("G*"));
    EXPECT_EQ(right.chart.text(18), QStringLiteral("G"));
    EXPECT_EQ(right.chart.text(19), QStringLiteral("F"));
    EXPECT_EQ(right.chart.text(38), QStringLiteral("F"));
    EXPECT_EQ(left.cellsColoured(ChartColour::Red), (Cells{10, 29, 39}));
    EXPECT_EQ(right.cellsColoured(ChartColour::Red), (Cells{18, 19, 38}));
    EXPECT_EQ(dice.draws(), 6);
}

TEST(BatterChartChances, RecountedFromTextsThenColours)
{
    TestChart chart;
    chart.chart.put(30, QStringLiteral("(1+)"), ChartColour::Green); // 6
    chart.chart.put(31, QStringLiteral("1*"), ChartColour::Green); // 9
    chart.chart.put(32, QStringLiteral("1"), ChartColour::Green); // 12: singles 27
    chart.chart.put(22, QStringLiteral("(2)"), ChartColour::Red); // 8: a double whatever its colour
    chart.chart.put(13, QStringLiteral("3"), ChartColour::Green); // 5
    chart.chart.put(26, QStringLiteral("HR"), ChartColour::Blue); // 8: its text decides
    chart.chart.put(19, QStringLiteral(" "), ChartColour::Yellow); // 1
    chart.chart.put(18, QStringLiteral("H"), ChartColour::Yellow); // 2
    chart.chart.put(34, QStringLiteral(" "), ChartColour::Blue); // 18
    chart.chart.put(35, QStringLiteral("E"), ChartColour::White);
    chart.chart.put(33, QStringLiteral("DP"), ChartColour::Red);
    const ChartChances chances = recountChartChances(chart.texts, chart.colours);
    EXPECT_DOUBLE_EQ(chances.singles, 0.125);
    EXPECT_DOUBLE_EQ(chances.doubles, 8 / 216.0);
    EXPECT_DOUBLE_EQ(chances.triples, 5 / 216.0);
    EXPECT_DOUBLE_EQ(chances.homeRuns, 8 / 216.0);
    // The blank Yellow cell (1) and the H (2) are counted together.
    EXPECT_DOUBLE_EQ(chances.walksOrHitByPitch, 3 / 216.0);
    // The Blue cell holding HR has already counted as a home run, so the strikeouts are 18 and not
    // 26. The E and DP cells add to none of the chances checked here.
    EXPECT_DOUBLE_EQ(chances.strikeouts, 18 / 216.0);
}

TEST(FillBatterChart, CompletesBothChartsAndTheirChancesMatchTheirCells)
{
    for (int seed = 0; seed < 20; ++seed) {
        BatterRecord work;
        // Skipping seven more draws for each seed gives every round its own throws while keeping
        // the test repeatable.
        ScriptedThrows dice;
        for (int skip = 0; skip < seed * 7; ++skip)
            dice.dice.draw();
        BatterSideCounts left{40 + seed, 12, 3, 8, 10, 2, 45, 100, 3, 0.12};
        BatterSideCounts right{30, 9, seed % 5, 3 + seed, -4, 0, 30 + seed * 2, 130, 4, 0.09};
        // Kept because the placements lower the counts they are given, so the originals are needed
        // for the limits below.
        const BatterSideCounts leftAsked = left;
        const BatterSideCounts rightAsked = right;
        placeDriverSymbols(work, left, right, dice.throws);
        FillBatterChart(work, left, right, 0.11, seed % 6, dice.throws);
        TestChart l;
        l.texts = work.vsLCell;
        l.colours = work.vsLColor;
        TestChart r;
        r.texts = work.vsRCell;
        r.colours = work.vsRColor;
        // Colour 0 marks a cell not taken. The fill with outs comes last and must leave none,
        // whatever the counts added up to.
        EXPECT_TRUE(l.cellsColoured(0).empty()) << seed;
        EXPECT_TRUE(r.cellsColoured(0).empty()) << seed;
        EXPECT_DOUBLE_EQ(work.vsLHRChance, weightOf(l.cellsWith(QStringLiteral("HR"))) / 216.0);
        EXPECT_DOUBLE_EQ(work.vsRSOChance, weightOf(r.cellsColoured(ChartColour::Blue)) / 216.0);
        // Each group holds at most one 216th more than it asked for.
        EXPECT_LE(work.vsLHRChance * 216, leftAsked.homeRuns + 1);
        EXPECT_LE(work.vsRTriplesChance * 216, rightAsked.triples + 1);
        // No extra 216th is allowed here, because strikeouts take a cell only when it fits.
        EXPECT_LE(work.vsLSOChance * 216, leftAsked.strikeouts);
    }
}

TEST(FillBatterChart, HitBattersTakeTheLightNumbersBeforeSinglesAndWalks)
{
    BatterRecord work;
    ScriptedThrows dice;
    // The counts other than errors add up to 216: 60 + 20 + 2 + 30 + 104. Hit batters are placed
    // strictly, so if singles or walks went first and used up the cells of weight 1 and 2, the H
    // could find no place.
    BatterSideCounts side{60, 0, 0, 0, 20, 2, 30, 104, 3, 0.1};
    FillBatterChart(work, side, side, 0.11, 3, dice.throws);
    TestChart chart;
    chart.texts = work.vsLCell;
    chart.colours = work.vsLColor;
    EXPECT_EQ(chart.cellsWith(QStringLiteral("H")), (std::vector<int>{10})) << "2/216, as asked";
}
