// The six chances of a finished batter chart, recounted from its cells.
#pragma once

#include <QString>

#include <array>

// Shares of the 216 (fractions of 1) that the chart's cells cover.
struct ChartChances {
    double singles = 0;
    double doubles = 0;
    double triples = 0;
    double homeRuns = 0;
    double walksOrHitByPitch = 0; // yellow cells
    double strikeouts = 0; // blue cells
};

// Each cell counts in the first class it matches: its text ("(1+)", "1+", "(1)", "1*", "1";
// "2*", "(2)", "2"; "3"; "HR", compared exactly), then its colour (blue, yellow). Other cells
// count nowhere.
ChartChances recountChartChances(const std::array<QString, 30>& texts, const std::array<qint32, 30>& colours);
