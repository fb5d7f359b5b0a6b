// Chart numbers and their weights.
#include "vocabulary/ChartNumbers.h"

#include <array>
#include <cstdint>

namespace {

// Spreads the throws 1..216 over the chart numbers, with a table filled at compile time. The unit
// weights add up to 36 and the tens digits 1 to 3 to 6, and 36 x 6 = 216 fills it exactly.
constexpr int UnitWeights[10] = {2, 3, 4, 5, 6, 6, 4, 3, 2, 1};

constexpr int weightOf(int chartNumber)
{
    // For 25: 2 x 6 = 12.
    return (chartNumber / 10) * UnitWeights[chartNumber % 10];
}

// The chart number of each throw 1..216 (element 0 unused), dealt out once.
constexpr std::array<std::uint8_t, ChartWeightTotal + 1> ThrowChartNumbers = [] {
    // Number 10 weighs 2 and takes throws 1 and 2; 11 weighs 3 and takes 3 to 5.
    std::array<std::uint8_t, ChartWeightTotal + 1> numbers{};
    int thrown = 1;
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number)
        for (int k = 0; k < weightOf(number); ++k)
            numbers[std::size_t(thrown++)] = std::uint8_t(number);
    return numbers;
}();

} // namespace

int chartNumberWeight(int chartNumber)
{
    if (chartNumber < FirstChartNumber || chartNumber > LastChartNumber)
        return 0;
    return weightOf(chartNumber);
}

int chartNumberForThrow(int thrown)
{
    if (thrown < 1 || thrown > ChartWeightTotal)
        return 0;
    return ThrowChartNumbers[std::size_t(thrown)];
}
