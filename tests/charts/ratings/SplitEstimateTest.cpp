// Dividing a batting line between the two hands: the share of outs, the adjustment a batter
// takes, and the bounds of each part.
#include "charts/ratings/SplitEstimate.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 Switch = 65535;

TEST(SplitEstimate, LeftShareOfOuts)
{
    EXPECT_DOUBLE_EQ(leftShareOfOuts(33404, 108057), 33404.0 / 108057.0);
    EXPECT_DOUBLE_EQ(leftShareOfOuts(0, 500), 0);
    EXPECT_DOUBLE_EQ(leftShareOfOuts(0, 0), 0.3); // no outs at all: a typical share
}

TEST(SplitEstimate, AdjustmentByHandAndRandomThrow)
{
    const double fL = -0.125;
    const double fR = 0.065;
    const struct {
        qint32 bats;
        int randomThrow;
        std::optional<double> adjustment;
    } cases[] = {
        {LeftHand, 0, fL},
        {RightHand, 0, fR},
        {Switch, 0, std::nullopt},
        {0, 0, std::nullopt},
        {LeftHand, 39, fL},
        {LeftHand, 40, fR},
        {LeftHand, 50, fR},
        {LeftHand, 51, fL},
        {RightHand, 40, fL},
        {RightHand, 50, fL},
        {RightHand, 51, fR},
        {LeftHand, 149, fL},
        {LeftHand, 150, std::nullopt},
        {LeftHand, 170, std::nullopt},
        {LeftHand, 171, fL},
        {RightHand, 150, std::nullopt},
        {RightHand, 171, fR},
        {Switch, 45, std::nullopt},
        {Switch, 160, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitAdjustment(c.bats, c.randomThrow, fL, fR), c.adjustment) << c.bats << " r " << c.randomThrow;
}

SplitCounts line(int value)
{
    SplitCounts totals;
    totals.fill(value);
    return totals;
}

TEST(SplitEstimate, PartsAlwaysAddUpAndTheLeftPartStaysWithinItsTotal)
{
    const struct {
        int total;
        double share;
        std::optional<double> adjustment;
        bool strikeouts;
        int plainLeft, adjustedLeft, strikeoutLeft;
    } cases[] = {
        {0, 0.309, -0.125, true, 0, 0, 0}, {10, 0.0, 0.065, true, 0, 0, 0}, // every pitcher right-handed
        {10, 0.25, std::nullopt, false, 2, 2, 2}, // 2.5 rounds to 2
        {10, 0.35, std::nullopt, false, 4, 4, 4}, // 3.5 rounds to 4
        {100, 0.3, 0.065, false, 30, 32, 30}, // 31.95
        {100, 0.3, -0.125, true, 30, 26, 34}, // 26.25; strikeouts 33.75
        {100, 0.95, 0.5, true, 95, 100, 48}, // 142.5 held to the total; strikeouts 47.5
        {1, 0.9, 0.9, true, 1, 1, 0}, // 1.9 held to 1; strikeouts 0.1
    };
    for (const auto& c : cases) {
        const SplitParts parts = splitLine(line(c.total), c.share, c.adjustment, c.strikeouts);
        for (size_t stat = 0; stat < SplitStatistics.size(); ++stat) {
            const int expected = stat < size_t(FirstAdjustedStatistic) ? c.plainLeft
                : stat == size_t(StrikeoutsStatistic)                  ? c.strikeoutLeft
                                                                       : c.adjustedLeft;
            EXPECT_EQ(parts.left[stat], expected) << c.total << " x " << c.share << " " << SplitStatistics[stat];
            EXPECT_EQ(parts.left[stat] + parts.right[stat], c.total);
        }
    }
}

// A batting line with the counts a split's sides are checked by; the rest 0.
SplitCounts hitsLine(int atBats, int hits, int doubles, int triples, int homeRuns)
{
    SplitCounts totals{};
    totals[0] = atBats;
    totals[FirstAdjustedStatistic] = hits;
    totals[FirstAdjustedStatistic + 1] = doubles;
    totals[FirstAdjustedStatistic + 2] = triples;
    totals[FirstAdjustedStatistic + 3] = homeRuns;
    return totals;
}

int extraBaseHits(const SplitCounts& side)
{
    return side[FirstAdjustedStatistic + 1] + side[FirstAdjustedStatistic + 2] + side[FirstAdjustedStatistic + 3];
}

TEST(SplitEstimate, NeitherSideHoldsMoreExtraBaseHitsThanHits)
{
    using Left = std::array<int, 4>; // H, 2B, 3B, HR against left-handers
    const struct {
        SplitCounts totals;
        double share;
        std::optional<double> adjustment;
        Left left;
    } cases[] = {
        // Halves of 1.5 hits and of 0.5 of each extra-base hit rounded on their own left the
        // right side one hit and all three; two of them come back.
        {hitsLine(10, 3, 1, 1, 1), 0.5, std::nullopt, {2, 1, 1, 0}},
        {hitsLine(10, 3, 1, 1, 1), 0.5, 0.065, {2, 1, 1, 0}},
        // 1.8 hits round to 2 and 0.6 of each to 1: the left side gives one back.
        {hitsLine(10, 3, 1, 1, 1), 0.6, std::nullopt, {2, 0, 1, 1}},
        {hitsLine(10, 3, 1, 1, 1), 0.6, -0.125, {2, 0, 1, 1}},
        // The adjustment makes 7 hits of 8 but 3.5 of each kind rounds to 4.
        {hitsLine(30, 8, 4, 0, 4), 1.0, -0.125, {7, 3, 0, 4}},
        {hitsLine(30, 8, 4, 0, 4), 1.0, std::nullopt, {8, 4, 0, 4}},
        {hitsLine(30, 8, 4, 0, 4), 0.0, -0.125, {0, 0, 0, 0}},
        {hitsLine(10, 3, 1, 1, 1), 1.0, 0.065, {3, 1, 1, 1}},
        // Lines that split consistently keep the split they had.
        {hitsLine(100, 30, 6, 1, 5), 0.3, 0.065, {10, 2, 0, 2}},
        {hitsLine(40, 5, 2, 1, 2), 0.5, 0.065, {2, 1, 0, 1}},
        {hitsLine(20, 6, 0, 0, 0), 0.3, -0.125, {2, 0, 0, 0}}, // every hit a single
        {hitsLine(20, 0, 0, 0, 0), 0.5, 0.065, {0, 0, 0, 0}}, // no hits
        {hitsLine(20, 0, 0, 0, 0), 1.0, -0.125, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const SplitParts parts = splitLine(c.totals, c.share, c.adjustment, false);
        const Left left = {parts.left[FirstAdjustedStatistic], parts.left[FirstAdjustedStatistic + 1],
            parts.left[FirstAdjustedStatistic + 2], parts.left[FirstAdjustedStatistic + 3]};
        const std::string name = "H " + std::to_string(c.totals[FirstAdjustedStatistic]) + " x "
            + std::to_string(c.share) + (c.adjustment ? " f " + std::to_string(*c.adjustment) : "");
        EXPECT_EQ(left, c.left) << name;
        for (const SplitCounts* side : {&parts.left, &parts.right}) {
            EXPECT_LE(extraBaseHits(*side), (*side)[FirstAdjustedStatistic]) << name;
            for (size_t stat = 0; stat < SplitStatistics.size(); ++stat)
                EXPECT_GE((*side)[stat], 0) << name << " " << SplitStatistics[stat];
        }
        for (size_t stat = 0; stat < SplitStatistics.size(); ++stat)
            EXPECT_EQ(parts.left[stat] + parts.right[stat], c.totals[stat]) << name << " " << SplitStatistics[stat];
    }
}

} // namespace
