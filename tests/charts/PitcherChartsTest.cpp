// A pitcher's pitching counts, stamina, pitching chart and his own batting chart.
#include "charts/ChartTestHelpers.h"
#include "charts/generation/EraRates.h"
#include "charts/generation/OutCells.h"
#include "charts/generation/PitcherBattingChances.h"
#include "charts/generation/PitcherBattingChart.h"
#include "charts/generation/PitcherChances.h"
#include "charts/generation/PitchingChartPlacement.h"
#include "state/game/ActiveChart.h"
#include "state/roster/PitcherRecord.h"

#include <gtest/gtest.h>

using Cells = std::vector<int>;

namespace {

// Round rates that the expected counts below are worked out from. The strikeout, hit and home run
// rates are the ones averageLine() is built with, so that line lies at no distance from the era
// and a test sees only the effect of the value it changes.
EraRatesRecord era()
{
    EraRatesRecord rates;
    rates.PAFactor = 0.9;
    rates.BBAvg = 0.08;
    rates.SOAvg = 0.14;
    rates.HBPRate = 0.005;
    rates.RBIAvg = 0.11;
    rates.AvgSOBFP = 0.14;
    rates.AvgHBFP = 0.23;
    rates.AvgHRBFP = 0.02;
    return rates;
}

// A line of a pitcher at the era's rates: 30 games, 432 batters faced.
PitchingStatLine averageLine()
{
    PitchingStatLine line;
    line.IPOuts = 600;
    line.G = 30;
    line.CG = 0;
    // 432 is twice 216, so a total in this line comes to half its size in 216ths: 50 walks would
    // be 25.
    line.BFP = 432;
    line.IBB = 0;
    line.BB = 0;
    // The products stay fractional (0.14 x 432 = 60.48). Rounded to 60 or 61 they would lie off
    // the era's rate, and the zero counts expected below would no longer be sure.
    line.SO = 0.14 * 432;
    line.H = 0.23 * 432;
    line.HR = 0.02 * 432;
    return line;
}

// Drops the notes, so a test that looks at them calls computePitchingCounts itself.
PitchingCounts counts(const PitchingStatLine& line, const EraRatesRecord& rates = era())
{
    QStringList notes;
    return computePitchingCounts(line, rates, 1.0, notes);
}

} // namespace

TEST(PitchingCounts, WalksCountedWithoutIntentionalOnesAndCapped)
{
    // An empty Statistic means that the file has no value, which differs from 0: without IBB, 92
    // percent of the walks count, while an IBB of 0 counts them all. The last row stays negative,
    // (10 - 20) / 432 x 216 = -5, and the placement has to cope with that.
    const struct {
        Statistic bb, ibb, bfp, g;
        int walks216;
    } cases[] = {
        {50, std::nullopt, 432, 30, 23}, // 0.92 x 50 = 46 counted: 46 / 432 x 216
        {50, 5, 432, 30, 22}, // 45 / 432 x 216 = 22.5 -> 22
        {100, 0, std::nullopt, 20, 36}, // 30 x 20 = 600 faced
        {108, 0, 432, 30, 42}, // 54 capped
        {10, 20, 432, 30, -5}, // more intentional walks than walks
    };
    for (const auto& c : cases) {
        PitchingStatLine line = averageLine();
        line.BB = c.bb;
        line.IBB = c.ibb;
        line.BFP = c.bfp;
        line.G = c.g;
        EXPECT_EQ(counts(line).BBorHBP216, c.walks216);
    }
    PitchingStatLine capped = averageLine();
    capped.BB = 108;
    PitcherRecord work;
    setPitchingChances(work, counts(capped));
    // The chance has a limit of its own. 108 / 432 = 0.25 is cut to 0.2, and not to the 42 / 216 =
    // 0.194 that the capped count would give.
    EXPECT_DOUBLE_EQ(work.BBorHBPChance, 0.2);
}

TEST(PitchingCounts, TheErasWalkScaleSizesTheWalkCellsBeforeTheCap)
{
    const struct {
        double scale;
        int walks216;
    } cases[] = {
        {1, 22}, // 45 / 432 x 216 = 22.5 -> 22
        {1.05, 24}, // 23.625
        {0.9, 20}, // 20.25
        {2, 42}, // 45 capped
    };
    PitchingStatLine line = averageLine();
    line.BB = 50;
    line.IBB = 5;
    for (const auto& c : cases) {
        EraRatesRecord rates = era();
        rates.WalkScale = c.scale;
        EXPECT_EQ(counts(line, rates).BBorHBP216, c.walks216) << c.scale;
    }
}

TEST(PitchingCounts, StrikeoutsAndOutsMeasureTheDistanceFromTheEra)
{
    PitchingStatLine line = averageLine();
    EXPECT_EQ(counts(line).SO216, 0);
    EXPECT_EQ(counts(line).Out216, 0);
    EXPECT_EQ(counts(line).AllowHit216, 0);
    // The excess is worth only 0.01 / 432 x 216 = 0.005 of a cell, which would round to 0. The
    // expected 1 shows that an excess over the era, however small, gets a cell.
    line.SO = *line.SO + 0.01; // a hair above the era's rate
    EXPECT_EQ(counts(line).SO216, 1);
    line.SO = 300; // far above: capped
    EXPECT_EQ(counts(line).SO216, 48);
    // The line still has its 300 strikeouts here; the outs are measured from the hits alone.
    line.H = 0.2 * 432; // fewer hits than the era: (210) x 0.03 / 0.67 = 9.4
    EXPECT_EQ(counts(line).Out216, 9);
    EXPECT_EQ(counts(line).AllowHit216, 0);
}

TEST(PitchingCounts, HitsAboveTheEraAreDampedAndCapped)
{
    // With no walks and an era without hits, the hit count is 216 x (H / 216) / 0.9 = H / 0.9.
    EraRatesRecord rates = era();
    rates.AvgHBFP = 0;
    const struct {
        // Both larger counts are damped by the same 0.775 (10 to 7.75, 40 to 31), and a count of 4
        // isn't damped. The cap of 28 follows the damping.
        double hits;
        int allowHit;
    } cases[] = {{9, 8}, {3.6, 4}, {36, 28}}; // 10 -> 7.75 -> 8; 4 stays; 40 -> 31 -> 28
    for (auto c : cases) {
        PitchingStatLine line = averageLine();
        line.BFP = 216;
        line.H = c.hits;
        EXPECT_EQ(counts(line, rates).AllowHit216, c.allowHit) << c.hits;
        // Extra hits and extra outs exclude each other: a pitcher above the era's hit rate gets no
        // out cells.
        EXPECT_EQ(counts(line, rates).Out216, 0);
    }
}

TEST(PitchingCounts, HomeRunsEitherWay)
{
    PitchingStatLine line = averageLine();
    line.HR = 0.05 * 432;
    // The difference from the era, 0.05 - 0.02, goes to one side only; the count on the other side
    // stays 0.
    EXPECT_EQ(counts(line).HRIncrease216, 6); // 0.03 x 210 = 6.3
    EXPECT_EQ(counts(line).HRReduce216, 0);
    line.HR = 0;
    EXPECT_EQ(counts(line).HRIncrease216, 0);
    EXPECT_EQ(counts(line).HRReduce216, 4); // 0.02 x 210 = 4.2
}

TEST(PitchingCounts, ALineWithoutBattersFacedCountsItsOpponentsAtBatsAndWalks)
{
    // A reliever of 54 games and 88 innings who faced 366 batters, as older files have him:
    // without BFP, his opponents' at-bats (H / BAOpp = 83 / 0.258) as the import estimates them.
    PitchingStatLine real = averageLine();
    real.G = 54;
    real.IPOuts = 264;
    real.BFP = 366;
    real.H = 83;
    real.BB = 35;
    real.IBB = 7;
    real.SO = 67;
    real.HR = 6;
    PitchingStatLine older = real;
    older.BFP = std::nullopt;
    // Without IBB too, 0.92 x 35 = 32.2 walks count instead of 35 - 7 = 28. Over 378 and 366
    // batters that is 18.4 against 16.5 cells, which the tolerance of 2 allows for.
    older.IBB = std::nullopt;
    older.OppAB = 83 / 0.258;
    const PitchingCounts measured = counts(real);
    const PitchingCounts estimated = counts(older);
    EXPECT_EQ(estimated.BattersFaced, 378); // 1.06 x (321.7 + 35)
    // Hits allowed and outs are two sides of one distance from the era. Their difference puts both
    // on a single signed scale, so the comparison would hold even if the estimate fell on the
    // other side.
    EXPECT_NEAR(estimated.AllowHit216 - estimated.Out216, measured.AllowHit216 - measured.Out216, 2);
    EXPECT_NEAR(estimated.SO216, measured.SO216, 2);
    EXPECT_NEAR(estimated.BBorHBP216, measured.BBorHBP216, 2);
    // Without opponents' at-bats too, 30 a game.
    older.OppAB = std::nullopt;
    EXPECT_EQ(counts(older).BattersFaced, 54 * 30);
}

TEST(PitchingCounts, NoGamesOrNoBattersFacedGiveNoCellsInsteadOfADivisionByZero)
{
    PitchingStatLine line = averageLine();
    line.G = 0;
    // With BFP empty the fallback is 30 batters a game, and 30 x 0 games is still 0. Both divisors
    // are missing, hence two notes.
    line.BFP = std::nullopt;
    QStringList notes;
    const PitchingCounts none = computePitchingCounts(line, era(), 1.0, notes);
    EXPECT_EQ(none.InningsPerGame, 0);
    EXPECT_EQ(none.CompleteGamePercent, 0);
    EXPECT_EQ(none.BBorHBP216 + none.SO216 + none.Out216 + none.AllowHit216 + none.HRIncrease216 + none.HRReduce216, 0);
    EXPECT_EQ(notes.size(), 2);
    EXPECT_EQ(tiredRatingFor(staminaInnings(none.InningsPerGame, 0)), 40);
    EXPECT_EQ(secondWindRatingFor(none.CompleteGamePercent), 10);

    // Strikeouts have no estimate to fall back on, unlike BFP and IBB. The call throws although
    // games and batters faced are present again, and the chart run turns this into a note.
    line.SO = std::nullopt;
    line.G = 30;
    line.BFP = 432;
    EXPECT_THROW(computePitchingCounts(line, era(), 1.0, notes), UncomputableStatistics);
}

TEST(PitcherStamina, InningsScaledByTheDistanceFromTheEraThenBanded)
{
    // The same innings give a lower rating as t grows: 6.0 innings go from 16 at t 18 to 15 at 40
    // and 14 at 55. The rows with t 17 and 18 sit on either side of a band edge, 30 against 25.
    // Zero innings stay zero under any scaling, so they rate 40 even at t 60.
    const struct {
        double innings;
        int t;
        int tired;
    } cases[] = {{6.0, 40, 15}, {1.0, 40, 23}, {1.0, 17, 30}, {1.0, 18, 25}, {6.0, 18, 16}, {4.0, 19, 16},
        {4.05, 55, 16}, {6.0, 55, 14}, {0.0, 60, 40}, {13, 0, 13}, {-1, 0, 0}};
    for (auto c : cases)
        EXPECT_EQ(tiredRatingFor(staminaInnings(c.innings, c.t)), c.tired) << c.innings << " t " << c.t;
    // These are the two ends of the second wind scale, for all games completed and for none.
    EXPECT_EQ(secondWindRatingFor(100), 40);
    EXPECT_EQ(secondWindRatingFor(0), 10);
}

TEST(PitchingChart, StrikeoutBlockStagesByCountAndThrows)
{
    // In the rows with a count of 1, the second throw sets the direction of the last stage: 40
    // still scans down and 41 scans up. Cells 29 and 18 both weigh 2, one more than the count,
    // which a loose fit accepts.
    const struct {
        int count;
        std::initializer_list<int> throws;
        Cells taken;
    } cases[] = {
        {48, {20}, {34, 35, 36}}, // 18 + 18 + 12 in stage A
        {1, {1, 40}, {29}}, // stage B finds nothing; stage C downward
        {1, {1, 41}, {18}}, // ... or upward
    };
    for (const auto& c : cases) {
        PitcherRecord work;
        PitchingCounts pitching;
        pitching.SO216 = c.count;
        ScriptedThrows dice;
        dice.percent(c.throws);
        int symbol = 0;
        placePitchingChart(work, pitching, dice.throws, symbol);
        TestChart chart;
        chart.texts = work.PitchCell;
        chart.colours = work.PitchColor;
        EXPECT_EQ(chart.cellsColoured(ChartColour::Blue), c.taken) << c.count;
        // An equal number shows that no scripted throw is left over and none is made beyond them.
        EXPECT_EQ(dice.draws(), int(c.throws.size()));
        // 10..15 are the store's; 16 and 38 are never placed.
        for (int number : {10, 15, 16, 38})
            EXPECT_EQ(chart.chart.colour(number), 0);
    }
}

// Cell 30 weighs 6, too much for a rest of 2, so it must stay free although it is the only other
// open cell. Cell 39 weighs 3 and takes the rest. The symbol depends on the earlier throw that is
// passed in: 0 gives F and 108 gives G, while a walk cell has a blank text.
TEST(PitchingChart, ARestWithNoFittingCellGoesToCell39)
{
    const struct {
        PitchingBlock block;
        int lastSymbolThrow;
        const char* text;
        qint32 colour;
    } cases[] = {{PitchingBlock::Outs, 0, "F", ChartColour::Red}, {PitchingBlock::Outs, 108, "G", ChartColour::Red},
        {PitchingBlock::Walks, 0, " ", ChartColour::Yellow}};
    for (const auto& c : cases) {
        TestChart chart;
        chart.occupyAllBut({30, 39});
        ScriptedThrows dice;
        int symbol = c.lastSymbolThrow;
        placePitchingBlock(chart.chart, c.block, 2, dice.throws, symbol);
        EXPECT_EQ(chart.chart.text(39), QString::fromLatin1(c.text));
        EXPECT_EQ(chart.chart.colour(39), c.colour);
        EXPECT_TRUE(chart.chart.isFree(30));
    }
}

TEST(PitchingChart, EmptyBlocksThrowNothing)
{
    PitcherRecord work;
    PitchingCounts none;
    // A negative count is possible when the intentional walks outnumber the walks. It must act
    // like zero: no cell and no throw, so the dice stay in place for whatever is placed next.
    none.BBorHBP216 = -3;
    ScriptedThrows dice;
    int symbol = 0;
    placePitchingChart(work, none, dice.throws, symbol);
    EXPECT_EQ(dice.draws(), 0);
}

TEST(PitcherBatting, CountsFromSeasonTotalsScaledByTheEra)
{
    // The values go in by position: at-bats, hits, doubles, triples, home runs, walks, strikeouts,
    // hit by pitch, runs batted in. Singles are what is left of the hits, 12 - 2 - 0 - 1 = 9.
    PitcherBattingLine line{60, 12, 2, 0, 1, 6, 20, std::nullopt, 3};
    ScriptedThrows dice;
    // The error count depends on a throw: 64 still gives 3 and 65 gives 4, with the line
    // unchanged.
    dice.percent({64, 65});
    auto counts = computePitcherBattingCounts(line, era(), dice.throws);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->singles, 29); // 0.9 x 9 / 60 x 216 = 29.16
    EXPECT_EQ(counts->doubles, 6);
    EXPECT_EQ(counts->homeRuns, 3);
    EXPECT_EQ(counts->hitByPitch, 0); // no HBP: no excess
    EXPECT_EQ(counts->errors, 3);
    EXPECT_EQ(computePitcherBattingCounts(line, era(), dice.throws)->errors, 4);

    line.BB = 0;
    // No walks at all gives 40, the same rating that the default chart has.
    EXPECT_EQ(computePitcherBattingCounts(line, era(), dice.throws)->BBRating, 40);
    line.AB = 0;
    // Without at-bats there is nothing to divide by, so the result is empty and the placement
    // falls back to its default chart.
    EXPECT_FALSE(computePitcherBattingCounts(line, era(), dice.throws));
}

TEST(PitcherBatting, SmallSamplesBelow25AtBats)
{
    for (double atBats : {24.0, 25.0}) {
        PitcherBattingLine line{atBats, 6, 1, 0, 0, 1, 8, 0, 2};
        PitcherBattingLine full = line;
        ScriptedThrows dice;
        const auto scaled = computePitcherBattingCounts(line, era(), dice.throws);
        // At 24 at-bats the counts shrink to 24 / 25 = 0.96 of their size; 25 is the first number
        // left alone.
        const double share = atBats < 25 ? atBats / 25 : 1;
        // The unscaled counts of the same rates: the same line doubled at 48 or 50 at-bats.
        full.AB = atBats * 2;
        full.H = 12;
        full.Doubles = 2;
        full.BB = 2;
        full.SO = 16;
        full.RBI = 4;
        const auto unscaled = computePitcherBattingCounts(full, era(), dice.throws);
        // The share is applied to the count already rounded and the product is rounded again, so
        // the expected value repeats both steps in that order. The RBI rate isn't rounded at all.
        EXPECT_EQ(scaled->singles, int(std::nearbyint(unscaled->singles * share))) << atBats;
        EXPECT_EQ(scaled->strikeouts, int(std::nearbyint(unscaled->strikeouts * share)));
        EXPECT_DOUBLE_EQ(scaled->rbiRate, unscaled->rbiRate * share);
    }
}

TEST(PitcherBatting, TheChartOfTheWorkedExample)
{
    PitcherBattingCounts counts;
    counts.singles = 30;
    counts.doubles = 8;
    counts.triples = 2;
    counts.homeRuns = 3;
    counts.walks = 4;
    counts.strikeouts = 60;
    counts.errors = 3;
    counts.outs = 100;
    PitcherRecord work;
    ScriptedThrows dice;
    int symbol = 0;
    placePitcherBattingChart(work, counts, 0.11, dice.throws, symbol);

    TestChart chart;
    chart.texts = work.BatCell;
    chart.colours = work.BatColor;
    // Loose and strict fits leave small differences from the counts: the doubles in 12, 17 and 18
    // weigh 4 + 3 + 2 = 9 for a count of 8, and the singles weigh 28 for 30. An empty list is an
    // expectation too: no cell carries a plain HR.
    const struct {
        const char* text;
        Cells cells;
    } expected[] = {{"3", {10}}, {"E", {11}}, {"2*", {12}}, {"2", {17}}, {"(2)", {18}}, {"(1)", {19, 29}}, {"1*", {22}},
        {"1+", {26}}, {"1", {38}}, {"(1+)", {39}}, {"HR", {}}};
    for (const auto& e : expected)
        EXPECT_EQ(chart.cellsWith(QString::fromLatin1(e.text)), e.cells) << e.text;
    EXPECT_EQ(chart.cellsColoured(ChartColour::Yellow), Cells{28});
    EXPECT_EQ(chart.cellsColoured(ChartColour::Blue), (Cells{34, 35, 36, 37}));
    // Outs fill whatever remains, and so exceed their count of 100. Hits weigh 39, the error 3,
    // the walk 4 and the strikeouts 57, together 103, which leaves 216 - 103 = 113.
    EXPECT_EQ(weightOf(chart.cellsColoured(ChartColour::Red)), 113);
    EXPECT_EQ(chart.cellsColoured(ChartColour::Red).size(), 14u);
    // Colour 0 marks a cell that was not filled. Eleven hit and error cells, one yellow, four blue
    // and 14 red make up all 30.
    EXPECT_TRUE(chart.cellsColoured(0).empty());
    EXPECT_DOUBLE_EQ(work.BatSinglesChance, 30 / 216.0); // the chances are the counts', not the cells'
}

TEST(PitcherBatting, SacrificesAreTheBattersShareOfTheOuts)
{
    // Both calls share out the same 120 outs. A rate above the era's 0.11 doubles the sacrifice
    // flies from 11 to 22; a rate equal to it doesn't count as above.
    EXPECT_EQ(outCounts(120, 0.12, 0.11, std::nullopt).sacrificeFlies, 22);
    EXPECT_EQ(outCounts(120, 0.11, 0.11, std::nullopt).sacrificeFlies, 11);
}

TEST(PitcherBatting, TheDefaultChartWithoutAtBatsOrHits)
{
    PitcherBattingCounts hitless;
    hitless.strikeouts = 80;
    // A missing count and a count without hits must lead to the same chart. The 80 strikeouts of
    // the hitless batter are ignored, as the chance of 88 / 216 below shows.
    for (const std::optional<PitcherBattingCounts>& counts : {std::optional<PitcherBattingCounts>{}, {hitless}}) {
        PitcherRecord work;
        ScriptedThrows dice;
        int symbol = 0;
        placePitcherBattingChart(work, counts, 0.11, dice.throws, symbol);
        EXPECT_EQ(work.BatCell[0], QStringLiteral("E"));
        EXPECT_EQ(work.BatColor[0], ChartColour::White);
        // The arrays start at chart number 10, so index 29 is cell 39 and index 4 is cell 14.
        EXPECT_EQ(work.BatCell[29], QStringLiteral("1"));
        EXPECT_EQ(work.BatColor[4], ChartColour::Blue);
        EXPECT_DOUBLE_EQ(work.BatSinglesChance, 19 / 216.0);
        EXPECT_DOUBLE_EQ(work.BatDoublesChance, 2 / 216.0);
        EXPECT_DOUBLE_EQ(work.BatSOChance, 88 / 216.0);
        EXPECT_EQ(work.BatBBorHBPChance, 0);
        EXPECT_EQ(work.BBRating, 40);
        EXPECT_EQ(work.SORating, 40);
        EXPECT_EQ(dice.draws(), 0);
        TestChart chart;
        chart.texts = work.BatCell;
        chart.colours = work.BatColor;
        // The five ways of writing a single must together weigh the 19 that BatSinglesChance
        // states, so the default cells and the default chance can't drift apart.
        EXPECT_EQ(weightOf(chart.cellsWith(QStringLiteral("(1+)"))) + weightOf(chart.cellsWith(QStringLiteral("1+")))
                + weightOf(chart.cellsWith(QStringLiteral("(1)"))) + weightOf(chart.cellsWith(QStringLiteral("1*")))
                + weightOf(chart.cellsWith(QStringLiteral("1"))),
            19);
    }
}
