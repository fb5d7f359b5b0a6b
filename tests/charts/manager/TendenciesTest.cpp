// The computer manager's tendencies from the roster, the actual totals and the bullpen lists.
#include "charts/manager/Tendencies.h"

#include <gtest/gtest.h>

namespace {

// Every record starts default-constructed and reaches setUp together with its index, so a test can
// give the first few batters one rating and the rest another. A negative count would turn into a
// huge size_t.
std::vector<BatterRecord> roster(int count, auto&& setUp)
{
    auto batters = std::vector<BatterRecord>(size_t(count));
    for (int i = 0; i < count; ++i)
        setUp(batters[size_t(i)], i);
    return batters;
}

TEST(ManagerTendencies, BuntingFollowsTheShareOfABunters)
{
    // With ten batters the share is aBunters / 10: 0.7 gives 1, 0.3 and 0.6 both give 2, and 0.2
    // gives 3. As elsewhere in these tests, 1 is the aggressive end of the scale and 2 is average.
    const struct {
        int aBunters;
        quint8 bunting;
    } cases[] = {{3, 2}, {4, 2}, {6, 2}, {7, 1}, {2, 3}};
    for (auto c : cases) {
        const auto batters = roster(10, [&](BatterRecord& b, int i) { b.BuntRating = i < c.aBunters ? "A" : "B"; });
        EXPECT_EQ(rosterTendencies(batters, std::nullopt, {}).CompMgrBunting, c.bunting) << c.aBunters;
    }
}

TEST(ManagerTendencies, RunningSetsBaseRunningStealingAndPinchRunningAlike)
{
    const struct {
        std::vector<int> ratings;
        quint8 expected;
    } cases[] = {
        {{2, 2, 2, 1}, 2}, // 1.75
        {{2, 2, 2, 2}, 1}, {std::vector<int>(19, 1), 2}, // with one 0 below: 0.95
        {std::vector<int>(47, 1), 3}, // with three 0 below: 0.94
    };
    // This array runs parallel to cases and the loop is bounded by cases alone, so a row added
    // there needs an entry here. The third case becomes nineteen ones and a zero, 19 / 20 = 0.95,
    // and the fourth 47 ones and three zeros, 47 / 50 = 0.94.
    const int zeros[] = {0, 0, 1, 3};
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto ratings = cases[i].ratings;
        ratings.insert(ratings.end(), size_t(zeros[i]), 0);
        const auto batters
            = roster(int(ratings.size()), [&](BatterRecord& b, int k) { b.runRating = quint8(ratings[size_t(k)]); });
        const auto t = rosterTendencies(batters, std::nullopt, {});
        EXPECT_EQ(t.CompMgrBaseRunning, cases[i].expected) << i;
        EXPECT_EQ(t.CompMgrBaseStealing, cases[i].expected) << i;
        EXPECT_EQ(t.CompMgrPinchRunning, cases[i].expected) << i;
    }
}

TEST(ManagerTendencies, ActualStealsAndSacrificesDecideWhenUsageIsAsked)
{
    // The two totals treat their upper bound differently: 150 steals are still average and 151 are
    // needed for a 1, while 100 sacrifices already give 1. At the lower end 75 steals and 70
    // sacrifices are the last average values.
    const struct {
        qint32 steals, sacrifices;
        quint8 stealing, bunting;
    } cases[] = {{151, 100, 1, 1}, {150, 99, 2, 2}, {75, 70, 2, 2}, {74, 69, 3, 3}, {0, 0, 3, 3}};
    // Ratings alone would make both aggressive.
    const auto batters = roster(4, [](BatterRecord& b, int) {
        b.BuntRating = "A";
        b.runRating = 5;
    });
    for (auto c : cases) {
        const auto t = rosterTendencies(batters, ActualTeamTotals{c.steals, c.sacrifices}, {});
        EXPECT_EQ(t.CompMgrBaseStealing, c.stealing) << c.steals;
        EXPECT_EQ(t.CompMgrBunting, c.bunting) << c.sacrifices;
        // Actual steals do not reach base running. It still comes from the run ratings of 5, even
        // in the row with no steals at all.
        EXPECT_EQ(t.CompMgrBaseRunning, 1);
    }
}

TEST(ManagerTendencies, DefensiveSubsAndPinchHittingKeepTheirBoundsAverage)
{
    const struct {
        qint16 positionRating;
        double singles;
        quint8 defensiveSubs, pinchHitting;
    } cases[] = {{4, 0.1125, 2, 2}, {5, 0.2, 1, 1}, {0, 0.075, 3, 2}, {1, 0.07, 2, 3}};
    for (auto c : cases) {
        // Two batters: one rated at one position, the other at none; chances summed over both hands.
        const auto batters = roster(2, [&](BatterRecord& b, int i) {
            // The average is taken over both batters, including the one without a position, so the
            // rating is doubled here to make the team's average equal the case's number: 2 * 4 / 2
            // = 4 gives 2, and 5 gives 1.
            b.PositionRating[0] = i == 0 ? qint16(2 * c.positionRating) : 0;
            // Each batter's sum is twice the case's value, so 0.1125 stands for 0.225 and 0.075
            // for 0.15, both still average, while 0.07 makes 0.14 and gives 3.
            b.vsLSinglesChance = b.vsRSinglesChance = c.singles;
        });
        const auto t = rosterTendencies(batters, std::nullopt, {});
        EXPECT_EQ(t.CompMgrDefensiveSubs, c.defensiveSubs) << c.positionRating;
        EXPECT_EQ(t.CompMgrPinchHitting, c.pinchHitting) << c.singles;
    }
    // A rating of 1 over two batters is 0.5: still average.
    EXPECT_EQ(
        rosterTendencies(roster(2, [](BatterRecord& b, int i) { b.PositionRating[0] = qint16(i); }), std::nullopt, {})
            .CompMgrDefensiveSubs,
        2);
}

TEST(ManagerTendencies, RelieverUsageWeighsRelieversClosersAndStandIns)
{
    // Pitcher i has strength strengths[i] (strikeout chance less walk chance).
    auto bullpen = [](std::vector<double> relievers, QString role, std::vector<double> closers) {
        std::vector<PitcherRecord> pitchers;
        std::vector<LineupRecord> lineups(2);
        lineups[0].LineupType = "R";
        lineups[1].LineupType = "C";
        // The sign of the strength picks the field: 0.15 becomes a strikeout chance, -0.3 a walk
        // chance of 0.3. The same role goes into both lists, closers included.
        auto add = [&](double strength, LineupRecord& list, size_t slot) {
            PitcherRecord p;
            // The lists refer to pitchers by ID, not by index. Counting from 1 keeps 0 free for a
            // slot that names nobody.
            p.playerID = qint32(pitchers.size() + 1);
            (strength >= 0 ? p.SOChance : p.BBorHBPChance) = std::abs(strength);
            pitchers.push_back(p);
            list.playerID[slot] = p.playerID;
            list.SlotRole[slot] = role;
        };
        for (size_t k = 0; k < relievers.size(); ++k)
            add(relievers[k], lineups[0], k);
        for (size_t k = 0; k < closers.size(); ++k)
            add(closers[k], lineups[1], k);
        return relieverUsageTendency(lineups, pitchers);
    };
    EXPECT_EQ(bullpen({0.15, 0.15, 0.15, 0.15}, "R", {}), 1); // 0.6, four
    EXPECT_EQ(bullpen({0.2, 0.2, 0.2}, "R", {}), 2); // 0.6, three
    EXPECT_EQ(bullpen({-0.3, -0.3}, "R", {}), 3); // -0.6, two
    EXPECT_EQ(bullpen({-0.2, -0.2, -0.2}, "R", {}), 2); // -0.6, three
    // 0.125 and 0.25 are exact in binary, so these two sums land on the bounds without rounding
    // error and show that a bound itself is still average.
    EXPECT_EQ(bullpen({0.125, 0.125, 0.125, 0.125}, "R", {}), 2); // exactly 0.5
    EXPECT_EQ(bullpen({-0.25, -0.25}, "R", {}), 2); // exactly -0.5
    // Stand-ins count at 0.9 without adding to the count; closers at 0.9 and to the count.
    EXPECT_EQ(bullpen({0.2, 0.2, 0.2, 0.2, 0.2}, " ", {}), 2); // 0.9, none counted
    EXPECT_EQ(bullpen({0.15, 0.15}, "R", {0.15, 0.15}), 1); // 0.57, four
    // At full weight the closers would lift the sum to 0.52, past the bound of 0.5, and the result
    // would be 1.
    EXPECT_EQ(bullpen({0.13, 0.13}, "R", {0.13, 0.13}), 2); // 0.494, four

    // A slot that names no pitcher of the team and missing lists add nothing.
    std::vector<LineupRecord> lists(1);
    lists[0].LineupType = "R";
    lists[0].playerID = {99, 98, 97, 96, 0};
    lists[0].SlotRole.fill("R");
    EXPECT_EQ(relieverUsageTendency(lists, {}), 2);
    EXPECT_EQ(relieverUsageTendency({}, {}), 2);
}

} // namespace
