// Chart numbers and their weights.
#include "charts/vocabulary/ChartNumbers.h"

namespace {

// Turns a throw into a chart number by adding up weights until they reach it; a weight is the tens
// part times the last digit's entry, so an in-range 25 weighs 2 * 6 = 12.
constexpr int UnitWeights[10] = {2, 3, 4, 5, 6, 6, 4, 3, 2, 1};

} // namespace

int chartNumberWeight(int chartNumber)
{
    if (chartNumber < FirstChartNumber || chartNumber > LastChartNumber)
        return 0;
    return (chartNumber / 10) * UnitWeights[chartNumber % 10];
}

int chartNumberForThrow(int thrown)
{
    if (thrown < 1 || thrown > ChartWeightTotal)
        return 0;
    int last = 0;
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number) {
        last += chartNumberWeight(number);
        if (thrown <= last)
            return number;
    }
    return 0;
}
