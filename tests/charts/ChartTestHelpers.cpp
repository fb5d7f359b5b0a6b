// Small charts, scripted throws and cell reading for the chart generators' tests.
#include "charts/ChartTestHelpers.h"

#include "vocabulary/ChartNumbers.h"

#include <algorithm>

// Goes through all 30 chart numbers, 10 to 39, and leaves just the named ones for the generator
// under test to fill.
void TestChart::occupyAllBut(std::initializer_list<int> freeNumbers)
{
    for (int number = 10; number <= 39; ++number)
        if (std::find(freeNumbers.begin(), freeNumbers.end(), number) == freeNumbers.end())
            chart.put(number, QStringLiteral("#"), 0x808080);
}

std::vector<int> TestChart::cellsWith(const QString& text) const
{
    std::vector<int> numbers;
    // The isFree() test keeps out a cell that nobody has taken, even if its text happens to match,
    // as with an empty text.
    for (int number = 10; number <= 39; ++number)
        if (chart.text(number) == text && !chart.isFree(number))
            numbers.push_back(number);
    return numbers;
}

std::vector<int> TestChart::cellsColoured(qint32 colour) const
{
    std::vector<int> numbers;
    for (int number = 10; number <= 39; ++number)
        if (chart.colour(number) == colour)
            numbers.push_back(number);
    return numbers;
}

// An empty list weighs 0.
int weightOf(const std::vector<int>& chartNumbers)
{
    int weight = 0;
    for (int number : chartNumbers)
        weight += chartNumberWeight(number);
    return weight;
}

// Queues the results in the order given. Returning *this lets percent() and symbol() be chained in
// the order the generator will throw.
ScriptedThrows& ScriptedThrows::percent(std::initializer_list<int> results)
{
    for (int result : results)
        dice.scriptThrow(result, 100);
    return *this;
}

ScriptedThrows& ScriptedThrows::symbol(std::initializer_list<int> results)
{
    for (int result : results)
        dice.scriptThrow(result, 216);
    return *this;
}
