// The six chances of a finished batter chart, recounted from its cells.
#include "charts/generation/BatterChartChances.h"

#include "charts/generation/ChartRollWeight.h"
#include "state/game/ActiveChart.h"

// Sums the dice weights of cells 10..39 by class and divides each sum by 216, so singles cells
// weighing 54 together give 0.25. The text is tested before the colour, so an "HR" cell counts as
// a home run whatever its colour.
ChartChances recountChartChances(const std::array<QString, 30>& texts, const std::array<qint32, 30>& colours)
{
    int singles = 0, doubles = 0, triples = 0, homeRuns = 0, yellow = 0, blue = 0;
    for (int number = 10; number <= 39; ++number) {
        const QString& text = texts[size_t(number - 10)];
        const qint32 colour = colours[size_t(number - 10)];
        // The fallback 0 is never returned here, since the loop stays within 10..39.
        const int weight = GetChartRollWeight(number, 0);
        if (text == u"(1+)" || text == u"1+" || text == u"(1)" || text == u"1*" || text == u"1")
            singles += weight;
        else if (text == u"2*" || text == u"(2)" || text == u"2")
            doubles += weight;
        else if (text == u"3")
            triples += weight;
        else if (text == u"HR")
            homeRuns += weight;
        else if (std::uint32_t(colour) == ChartColour::Blue)
            blue += weight;
        else if (std::uint32_t(colour) == ChartColour::Yellow)
            yellow += weight;
    }
    // The divisor must stay floating point; whole-number division would turn each share below 1
    // into 0.
    const auto chance = [](int weight) { return weight / 216.0; };
    return {chance(singles), chance(doubles), chance(triples), chance(homeRuns), chance(yellow), chance(blue)};
}
