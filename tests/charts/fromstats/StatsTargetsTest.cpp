// The chart targets a player's statistics call for, and the innings a count of outs shows.
#include "charts/fromstats/StatsPanel.h"

#include <gtest/gtest.h>

namespace {

YearAverages year()
{
    YearAverages averages;
    averages.PAFactor = 0.9;
    averages.BBAvg = 0.08;
    averages.HBPRate = 0.007;
    averages.AvgSOBFP = 0.15;
    averages.AvgHBFP = 0.24;
    averages.AvgHRBFP = 0.025;
    return averages;
}

TEST(StatsTargets, TheWalkFactorCountsOnlyUnintentionalWalks)
{
    EXPECT_DOUBLE_EQ(unintentionalWalkFactor(100, std::nullopt), 0.94);
    EXPECT_DOUBLE_EQ(unintentionalWalkFactor(100, 0), 0.94);
    EXPECT_DOUBLE_EQ(unintentionalWalkFactor(0, 10), 0.94);
    EXPECT_DOUBLE_EQ(unintentionalWalkFactor(100, 10), 100.0 / 110);
}

TEST(StatsTargets, ABattersSideTargetsPerAtBatAgainstTheYear)
{
    // 120 AB, 37 H (6 2B, 1 3B, 4 HR), 30 BB, 20 SO, 2 HBP.
    const BatterSideTargets targets = batterSideTargets({120, 37, 6, 1, 4, 30, 20, 2}, 0.94, year());
    EXPECT_EQ(targets.singles, 42); // 216 x 0.9 x 26 / 120 = 42.12
    EXPECT_EQ(targets.doubles, 10); // 9.72
    EXPECT_EQ(targets.triples, 2); // 1.62
    EXPECT_EQ(targets.homeRuns, 6); // 6.48
    EXPECT_EQ(targets.strikeouts, 32); // 32.4
    EXPECT_EQ(targets.walks, 28); // 30 x 0.94 = 28.2 counts 28: 216 x (0.9 x 28 / 120 - 0.08) = 28.08
    EXPECT_EQ(targets.hitByPitch, 2); // 216 x (0.015 - 0.007) = 1.728
    // Walks below the year's average give a negative target; no at-bats give none at all.
    EXPECT_LT(batterSideTargets({120, 36, 6, 1, 4, 2, 20, 0}, 0.94, year()).walks, 0);
    EXPECT_EQ(batterSideTargets({0, 5, 1, 0, 0, 3, 2, 1}, 0.94, year()), BatterSideTargets{});
}

TEST(StatsTargets, APitchersTargetsAreCappedAsTheChartAllows)
{
    // Unintentional walks a quarter of his batters faced: 54 is held to 42.
    EXPECT_EQ(pitchingTargets({.BFP = 400, .BB = 100, .SO = 0, .H = 0, .HR = 0, .IBB = 0}, year()).walks, 42);
    // Without IBB, 0.92 of the walks count: 216 x 0.92 x 40 / 800 = 9.936.
    PanelPitchingCounts typical{.BFP = 800, .BB = 40, .SO = 160, .H = 192, .HR = 20, .IBB = std::nullopt};
    const PitchingTargets targets = pitchingTargets(typical, year());
    EXPECT_EQ(targets.walks, 10);
    EXPECT_EQ(targets.strikeouts, 13); // (0.2 - 0.15) / 0.75 x 200 = 13.33
    EXPECT_EQ(targets.singles, 0);
    EXPECT_EQ(targets.outs, 0); // hits exactly the year's average
    EXPECT_EQ(targets.homeRunsPlus, 0);
    EXPECT_EQ(targets.homeRunsMinus, 0);
    // No batters faced: every target 0.
    EXPECT_EQ(pitchingTargets({.BFP = 0, .BB = 5, .SO = 5, .H = 5, .HR = 1, .IBB = 1}, year()), PitchingTargets{});
}

TEST(StatsTargets, SinglesAboveFourAreDampedThenHeldTo28)
{
    YearAverages averages = year();
    averages.AvgHBFP = 0.2;
    // d / 0.7 x 210 singles before the damping, with no walks: 10 gives 8 (7.75), 40 gives 31, then 28.
    const auto singlesFor = [&](double raw) {
        const double hits = (raw / 210 * 0.7 + 0.2) * 1000;
        return pitchingTargets({.BFP = 1000, .BB = 0, .SO = 0, .H = hits, .HR = 25, .IBB = 0}, averages).singles;
    };
    EXPECT_EQ(singlesFor(4), 4);
    EXPECT_EQ(singlesFor(10), 8);
    EXPECT_EQ(singlesFor(40), 28);
    // Fewer hits than the year's average give outs instead, at most 48.
    const PitchingTargets few
        = pitchingTargets({.BFP = 1000, .BB = 0, .SO = 0, .H = 100, .HR = 10, .IBB = 0}, averages);
    EXPECT_EQ(few.singles, 0);
    EXPECT_EQ(few.outs, 30); // 0.1 / 0.7 x 210
    EXPECT_EQ(few.homeRunsMinus, 3); // 210 x 0.015 = 3.15
    EXPECT_EQ(pitchingTargets({.BFP = 1000, .BB = 0, .SO = 0, .H = 0, .HR = 25, .IBB = 0}, averages).outs, 48);
}

TEST(StatsTargets, APitcherWithoutAtBatsGetsTheStandardBattingTargets)
{
    const BatterSideTargets none = pitcherBattingTargets({}, year());
    EXPECT_EQ(none, (BatterSideTargets{19, 2, 0, 0, 88, 0, 0}));
    const BatterSideTargets some = pitcherBattingTargets({60, 9, 1, 0, 0, 3, 25, 0}, year());
    EXPECT_EQ(some.singles, 26); // 216 x 0.9 x 8 / 60 = 25.92
    EXPECT_EQ(some.strikeouts, 81);
    EXPECT_EQ(some.walks, -8); // 216 x (0.045 - 0.08) = -7.56
}

TEST(StatsTargets, OutsShowAsWholeInningsAndFurtherOuts)
{
    const std::pair<double, const char*> cases[]
        = {{136, "45.1"}, {137, "45.2"}, {135, "45"}, {0, "0"}, {-3, "0"}, {135.999, "45.1"}, {1, "0.1"}};
    for (const auto& [outs, text] : cases)
        EXPECT_EQ(inningsText(outs), QString::fromLatin1(text)) << outs;
}

} // namespace
