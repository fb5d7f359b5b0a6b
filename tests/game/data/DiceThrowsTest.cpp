// The five throws: ranges, types, the scripted seam, and the weights of the chart numbers.
#include "vocabulary/DiceThrows.h"
#include "support/TestDataFolder.h"
#include "vocabulary/ChartNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Follows a throw from the raw draw, a float from 0 up to but not including 1, to a face from 1 to
// n and on to a chart number. Scripted dice make the results exact: draws are queued first and
// then used up in that order by the throws. The last of the dice tests uses ClockDice instead and
// can only judge the spread of many throws.
const float LargestBelowOne = std::nextafter(1.0f, 0.0f);

} // namespace

TEST(DiceThrows, ResultTypesHoldTheirRanges)
{
    // The calls stand inside decltype and are never run, so no dice are needed. A changed return
    // type stops the build.
    static_assert(std::is_same_v<decltype(RandomRoll216(std::declval<Dice&>())), std::int16_t>);
    static_assert(std::is_same_v<decltype(RandomRoll36(std::declval<Dice&>())), std::uint8_t>);
    static_assert(std::is_same_v<decltype(RandomRoll100(std::declval<Dice&>())), std::uint8_t>);
    static_assert(std::is_same_v<decltype(RandomRoll50(std::declval<Dice&>())), std::uint8_t>);
    static_assert(std::is_same_v<decltype(RandomPercent(std::declval<Dice&>())), std::uint8_t>);
}

TEST(DiceThrows, EndsOfTheDrawGiveOneAndN)
{
    const struct {
        int n;
    } cases[] = {{216}, {36}, {100}, {50}};
    for (auto c : cases) {
        EXPECT_EQ(throwFromDraw(0.0f, c.n), 1) << c.n;
        // The largest float below one must still give n; rounding up to n + 1 would leave the
        // range.
        EXPECT_EQ(throwFromDraw(LargestBelowOne, c.n), c.n) << c.n;
        // Half way lands on the first face of the upper half: 0.5 of 216 is 108, which gives 109.
        EXPECT_EQ(throwFromDraw(0.5f, c.n), c.n / 2 + 1) << c.n;
    }
}

TEST(DiceThrows, ScriptedDrawsComeOutOfEachThrow)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    auto& dice = *folder.fakes.dice;
    dice.scriptDraw(0.0f);
    dice.scriptDraw(LargestBelowOne);
    // Scripts a draw that comes out as 7 on 36 faces. The number of faces must match the throw
    // that uses it up, so the order here mirrors the calls below.
    dice.scriptThrow(7, 36);
    dice.scriptThrow(100, 100);
    dice.scriptDraw(0.0f);
    dice.scriptThrow(49, 100);
    EXPECT_EQ(RandomRoll216(program->dice()), 1);
    EXPECT_EQ(RandomRoll216(program->dice()), 216);
    EXPECT_EQ(RandomRoll36(program->dice()), 7);
    EXPECT_EQ(RandomRoll100(program->dice()), 100);
    EXPECT_EQ(RandomRoll50(program->dice()), 1);
    EXPECT_EQ(RandomPercent(program->dice()), 49);
    // Six throws use six draws: no throw draws twice or goes without.
    EXPECT_EQ(dice.draws, 6);
}

TEST(DiceThrows, EvenlySpreadDrawsGiveEachChartNumberItsWeight)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    constexpr int Throws = 216000;
    // Each draw sits in the middle of its own slice of 1/216000, away from the borders between
    // faces. Draws 0 to 999 give face 1, draws 1000 to 1999 give face 2, so every face comes
    // exactly 1000 times.
    for (int k = 0; k < Throws; ++k)
        folder.fakes.dice->scriptDraw(float((k + 0.5) / Throws));
    int counts[40] = {};
    for (int k = 0; k < Throws; ++k)
        ++counts[chartNumberForThrow(RandomRoll216(program->dice()))];
    int total = 0;
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number) {
        EXPECT_EQ(counts[number], chartNumberWeight(number) * 1000) << number;
        total += chartNumberWeight(number);
    }
    // Zero is the answer for a throw outside 1 to 216, so nothing may be counted there.
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(total, 216);
}

TEST(DiceThrows, RealDiceStayUniformAndDoNotRepeat)
{
    ClockDice dice;
    constexpr int Throws = 216000;
    int counts[217] = {};
    int repeats = 0;
    int previous = 0;
    for (int k = 0; k < Throws; ++k) {
        const int thrown = throwFromDraw(dice.draw(), 216);
        // The range is asserted before the throw is used as an index into counts, which ends at
        // 216.
        ASSERT_GE(thrown, 1);
        ASSERT_LE(thrown, 216);
        ++counts[thrown];
        // Adds one when the face equals the one before. A fair throw does so once in 216, about
        // 1000 times here, and the limit below is twice that. The starting value 0 is no face, so
        // the first throw never counts.
        repeats += thrown == previous;
        previous = thrown;
    }
    // Each face expects 1000 with a standard deviation of about 31.6; the sum of squares is a
    // chi-square with 215 degrees of freedom, whose 99.99th percentile lies near 300.
    double chiSquare = 0;
    for (int face = 1; face <= 216; ++face)
        chiSquare += std::pow(counts[face] - 1000.0, 2) / 1000.0;
    EXPECT_LT(chiSquare, 300.0);
    // Draws made within one clock reading do not simply repeat the previous throw.
    EXPECT_LT(repeats, 2 * Throws / 216);
}

TEST(ChartNumbers, ThrowMapsToChartNumber)
{
    // The throws lie at the edges of chart numbers, where a limit off by one would show. Both
    // neighbours of the range, 0 and 217, give 0.
    const struct {
        int thrown;
        int chart;
    } cases[] = {{1, 10}, {2, 10}, {3, 11}, {36, 19}, {37, 20}, {108, 29}, {109, 30}, {213, 38}, {214, 39}, {216, 39},
        {0, 0}, {217, 0}};
    for (auto c : cases)
        EXPECT_EQ(chartNumberForThrow(c.thrown), c.chart) << "throw " << c.thrown;
    EXPECT_EQ(chartNumberWeight(19), 1);
    EXPECT_EQ(chartNumberWeight(34), 18);
    EXPECT_EQ(chartNumberWeight(9), 0);
}
