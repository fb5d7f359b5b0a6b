// A batter's counts in 216ths for each side and his walk and strikeout ratings.
#include "charts/generation/BatterChances.h"
#include "charts/ChartTestHelpers.h"
#include "charts/generation/EraRates.h"
#include "charts/generation/PercentBandRating.h"

#include <gtest/gtest.h>

namespace {

// The baselines behind the worked numbers below: a count per at-bat is multiplied by 0.9, then
// walks and hit by pitch are lowered by the era's own rate. Fields not set here keep the record's
// defaults.
EraRatesRecord era()
{
    EraRatesRecord rates;
    rates.PAFactor = 0.9;
    rates.BBAvg = 0.08;
    rates.SOAvg = 0.14;
    rates.HBPRate = 0.005;
    rates.RBIAvg = 0.11;
    return rates;
}

// Counts left out are zero, not missing. A missing count has to be set to std::nullopt by hand, as
// two tests below do, because the two are treated differently.
BattingSplit split(double ab, double h, double doubles, double triples, double hr, double bb = 0, double so = 0,
    double hbp = 0, double rbi = 0)
{
    return {ab, h, doubles, triples, hr, bb, so, hbp, rbi};
}

} // namespace

TEST(BatterChances, HitsScaleByThePAFactorOfTheRun)
{
    ScriptedThrows dice;
    // The throw decides the errors: 64 gives 3 here, while 65 gives 4 in the next test.
    dice.percent({64});
    const auto side = batterSideCounts(split(100, 20, 4, 1, 2), 0.94, 0.915, era(), 25, dice.throws);
    EXPECT_EQ(side.singles, 26); // 13 / 100 x 0.915 x 216 = 25.69
    EXPECT_EQ(side.doubles, 8);
    EXPECT_EQ(side.triples, 2);
    EXPECT_EQ(side.homeRuns, 4);
    EXPECT_EQ(side.errors, 3);
}

TEST(BatterChances, WalksHitByPitchStrikeoutsOutsAndRunsBattedInAgainstTheEra)
{
    ScriptedThrows dice;
    dice.percent({65});
    // 10 walks x 0.94 = 9.4 -> 9; 9 / 100 x 0.9 - 0.08 = 0.001 -> 0.216 -> 0.
    const auto side = batterSideCounts(split(100, 25, 5, 0, 5, 10, 20, 2, 15), 0.94, 1.0, era(), 25, dice.throws);
    EXPECT_EQ(side.walks, 0);
    EXPECT_EQ(side.strikeouts, 39); // 20 / 100 x 0.9 x 216 = 38.88
    EXPECT_EQ(side.hitByPitch, 3); // (0.018 - 0.005) x 216 = 2.808
    // 1 - (0.05 + 0.15 + 0 + 0.05 + 0.001 + 0.18 + 0.013) = 0.556 -> 120.096
    EXPECT_EQ(side.outs, 120);
    // 15 / 100 x 0.9: scaled like the walks, but the era's average is not taken off.
    EXPECT_DOUBLE_EQ(side.rbiRate, 0.135);
    EXPECT_EQ(side.errors, 4);
}

TEST(BatterChances, HitBattersAreTheExcessOverWhatTheYellowXDelivers)
{
    ScriptedThrows dice;
    dice.percent({65, 65});
    EraRatesRecord rates = era();
    rates.YellowXHitBatterRate = 0.0015; // a Yellow X that hits 0.15% of the batters
    // (0.018 - 0.0015) x 216 = 3.564
    EXPECT_EQ(
        batterSideCounts(split(100, 25, 5, 0, 5, 10, 20, 2, 15), 0.94, 1.0, rates, 25, dice.throws).hitByPitch, 4);
    rates.YellowXHitBatterRate = -1; // not known: the era's rate
    EXPECT_EQ(
        batterSideCounts(split(100, 25, 5, 0, 5, 10, 20, 2, 15), 0.94, 1.0, rates, 25, dice.throws).hitByPitch, 3);
}

TEST(BatterChances, TheErasHitByPitchScaleSizesOnlyAnExcess)
{
    ScriptedThrows dice;
    dice.percent({65, 65, 65});
    EraRatesRecord rates = era();
    rates.HBPScale = 1.25;
    // (0.018 - 0.005) x 216 x 1.25 = 3.51
    EXPECT_EQ(
        batterSideCounts(split(100, 25, 5, 0, 5, 10, 20, 2, 15), 0.94, 1.0, rates, 25, dice.throws).hitByPitch, 4);
    // (0.0045 - 0.005) x 216 = -0.108 -> 0: no excess, nothing scaled
    EXPECT_EQ(
        batterSideCounts(split(200, 50, 10, 0, 10, 20, 40, 1, 30), 0.94, 1.0, rates, 25, dice.throws).hitByPitch, 0);
    // A scale of 1 changes nothing: 2.808 rounds to 3, where 1.25 made it 3.51 and so 4.
    rates.HBPScale = 1;
    EXPECT_EQ(
        batterSideCounts(split(100, 25, 5, 0, 5, 10, 20, 2, 15), 0.94, 1.0, rates, 25, dice.throws).hitByPitch, 3);
}

// The cap of 54 is a quarter of the 216. A count below the era stays negative, which adds to the
// outs when they are taken as the remainder; the walk placement then has to accept a negative
// count.
TEST(BatterChances, WalkExcessIsCappedAbove)
{
    ScriptedThrows dice;
    // 40 walks x 1 = 40 / 100 x 0.9 - 0.08 = 0.28 -> 60.48: capped at 54.
    EXPECT_EQ(batterSideCounts(split(100, 20, 0, 0, 0, 40), 1.0, 1.0, era(), 25, dice.throws).walks, 54);
    // 3 walks -> 0.027 - 0.08 = -0.053 -> -11.4: no lower bound.
    EXPECT_EQ(batterSideCounts(split(100, 20, 0, 0, 0, 3), 1.0, 1.0, era(), 25, dice.throws).walks, -11);
}

TEST(BatterChances, SmallSamplesShrinkTowardOutsLeftBelow25RightBelow50)
{
    // The example of a left side: 10 at-bats, one single, a factor making it 13 216ths.
    ScriptedThrows dice;
    // One single in 10 at-bats is 21.6 of the 216, so the factor 13 / 21.6 gives exactly 13 before
    // the shrinking. Having 10 of the 25 at-bats needed then keeps 0.4 of each scaled count.
    const auto ten = batterSideCounts(split(10, 1, 0, 0, 0), 1.0, 13 / 21.6, era(), 25, dice.throws);
    EXPECT_EQ(ten.singles, 5); // round(13 x 10 / 25) = round(5.2)
    EXPECT_EQ(ten.walks, -7); // no walks: -17 below the era, round(-6.8)
    // The hit by pitch, -0.005 x 216 = -1.08, is left out of this remainder; with it the outs
    // would be 219.
    EXPECT_EQ(ten.outs, 218); // 216 - (5 - 7): the six scaled counts

    // Reaching the threshold is enough: 50 at-bats of 50 are not shrunk. The same 30 at-bats are
    // shrunk against 50 but not against 25.
    const struct {
        int threshold;
        double atBats;
        bool scaled;
    } cases[] = {{25, 10, true}, {25, 30, false}, {50, 30, true}, {50, 50, false}};
    for (auto c : cases) {
        const BattingSplit line = split(c.atBats, 3, 1, 0, 1, 2, 4, 1, 3);
        const auto side = batterSideCounts(line, 1.0, 1.0, era(), c.threshold, dice.throws);
        // A threshold of 1 is below the at-bats of every case, so this call gives the counts
        // before any shrinking.
        const auto unscaled = batterSideCounts(line, 1.0, 1.0, era(), 1, dice.throws);
        const double share = c.scaled ? c.atBats / c.threshold : 1;
        // The shrinking starts from the rounded count and rounds again, halves going to the even
        // number. With 10 at-bats of 25 the one single is 21.6 -> 22, then 22 x 0.4 = 8.8 -> 9.
        const auto scaled = [&](int count) { return c.scaled ? int(std::nearbyint(count * share)) : count; };
        EXPECT_EQ(side.singles, scaled(unscaled.singles)) << c.atBats << " of " << c.threshold;
        EXPECT_EQ(side.homeRuns, scaled(unscaled.homeRuns));
        EXPECT_EQ(side.strikeouts, scaled(unscaled.strikeouts));
        EXPECT_EQ(side.hitByPitch, unscaled.hitByPitch); // never scaled
        EXPECT_DOUBLE_EQ(side.rbiRate, unscaled.rbiRate * share);
        if (c.scaled)
            EXPECT_EQ(side.outs,
                216 - (side.singles + side.doubles + side.triples + side.homeRuns + side.walks + side.strikeouts));
        else
            EXPECT_EQ(side.outs, unscaled.outs);
    }
}

// The defaults replace the whole line: the last case has 3 hit batters and 10 strikeouts, yet gets
// 0 and 70. Together with the 2 errors they make up the 216: 13 + 3 + 70 + 128 + 2.
TEST(BatterChances, ASideWithoutAtBatsOrHitsTakesTheDefaultsWithNoHitByPitchOrRuns)
{
    EraRatesRecord rates = era();
    const struct {
        const char* what;
        BattingSplit line;
        int throws;
    } cases[] = {
        {"no at-bats", split(0, 0, 0, 0, 0), 0},
        {"missing at-bats", {std::nullopt, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"at-bats without hits", split(40, 0, 0, 0, 0, 2, 10, 3, 0), 1},
    };
    for (const auto& c : cases) {
        ScriptedThrows dice;
        dice.percent({10}); // would give 3 errors
        const auto side = batterSideCounts(c.line, 0.94, 0.915, rates, 25, dice.throws);
        EXPECT_EQ(side.singles, 13) << c.what;
        EXPECT_EQ(side.doubles, 3);
        EXPECT_EQ(side.triples + side.homeRuns + side.walks + side.hitByPitch, 0);
        EXPECT_EQ(side.strikeouts, 70);
        EXPECT_EQ(side.outs, 128);
        EXPECT_EQ(side.errors, 2);
        EXPECT_EQ(side.rbiRate, 0);
        // A line with at-bats but no hits still spends its throw for errors, though the 3 it would
        // give yield to the default 2. A line without at-bats spends none. Changing either would
        // shift the throws that follow.
        EXPECT_EQ(dice.draws(), c.throws);
    }
}

TEST(BatterChances, WalkFactorLeavesOutIntentionalWalks)
{
    const struct {
        Statistic bb;
        Statistic ibb;
        // The factor is BB / (BB + IBB), so 50 and 5 give 0.909. With no walks, or intentional
        // walks that are zero or missing, it falls back to 0.94.
        double factor;
    } cases[] = {{50, 5, 50.0 / 55}, {50, 0, 0.94}, {50, std::nullopt, 0.94}, {0, 5, 0.94}};
    for (const auto& c : cases) {
        BatterLine line;
        line.BB = c.bb;
        line.IBB = c.ibb;
        EXPECT_DOUBLE_EQ(walkFactor(line), c.factor);
    }
}

TEST(BatterChances, RatingBands)
{
    // Neighbouring values show that an edge belongs to the higher rating: 99.6 earns 40 and 99.59
    // gets 39. An index of 250 stays at 40, and 0 still gets 10.
    const struct {
        double index;
        int rating;
    } cases[]
        = {{250, 40}, {99.6, 40}, {99.59, 39}, {50.1, 30}, {50.09, 29}, {17.1, 20}, {1.1, 11}, {1.09, 10}, {0, 10}};
    for (auto c : cases)
        EXPECT_EQ(percentBandRating(c.index), c.rating) << c.index;
}

TEST(BatterChances, RatingsComeFromTheSeasonTotalsAndDefaultWithoutAtBats)
{
    BatterLine line;
    // Empty sides take the default counts and spend no throws, so the ratings can come from
    // nothing but the totals set below.
    line.vsLeft = split(0, 0, 0, 0, 0);
    line.vsRight = split(0, 0, 0, 0, 0);
    line.AB = 500;
    line.BB = 22; // 22 / 500 x 0.9 / 0.08 x 100 = 49.5 -> 29
    line.SO = 100; // 100 / 500 x 0.9 / 0.14 x 100 = 128.6 -> 40
    ScriptedThrows dice;
    auto chances = computeBatterChances(line, 0.915, era(), dice.throws);
    EXPECT_EQ(chances.BBRating, 29);
    EXPECT_EQ(chances.SORating, 40);
    EXPECT_TRUE(chances.notes.isEmpty());

    line.AB = 0;
    chances = computeBatterChances(line, 0.915, era(), dice.throws);
    EXPECT_EQ(chances.BBRating, 40);
    EXPECT_EQ(chances.SORating, 40);
    EXPECT_EQ(chances.notes.size(), 1);

    line.AB = 500;
    EraRatesRecord withoutAverages = era();
    // One missing average defaults both ratings, although the strikeout average is still there.
    withoutAverages.BBAvg = 0;
    chances = computeBatterChances(line, 0.915, withoutAverages, dice.throws);
    EXPECT_EQ(chances.BBRating, 40);
    EXPECT_EQ(chances.SORating, 40);
}

TEST(BatterChances, AMissingCountTheArithmeticNeedsMakesTheBatterUncomputable)
{
    BattingSplit line = split(100, 20, 4, 1, 2);
    // The at-bats are present, so the defaults do not step in as they do for missing at-bats: the
    // hits are needed and their absence throws.
    line.H = std::nullopt;
    ScriptedThrows dice;
    EXPECT_THROW(batterSideCounts(line, 0.94, 0.915, era(), 25, dice.throws), UncomputableStatistics);
}
