// Small charts, scripted throws and cell reading for the chart generators' tests.
#pragma once

#include "charts/generation/GenerationThrows.h"
#include "charts/generation/WorkChart.h"
#include "support/FakeServices.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

// A chart of its own arrays, all cells free.
struct TestChart {
    std::array<QString, 30> texts;
    std::array<qint32, 30> colours{};
    WorkChart chart{texts, colours};

    TestChart() { chart.clear(); }
    // Takes every cell but the ones named (a grey placeholder), as if earlier groups held them.
    void occupyAllBut(std::initializer_list<int> freeNumbers);
    // The chart numbers whose text is `text`, ascending.
    std::vector<int> cellsWith(const QString& text) const;
    // The chart numbers of that colour, ascending.
    std::vector<int> cellsColoured(qint32 colour) const;
};

// The summed weight of chart numbers.
int weightOf(const std::vector<int>& chartNumbers);

// Dice whose next throws are scripted: percentile throws (1..100) and symbol throws (1..216).
struct ScriptedThrows {
    ScriptedDice dice;
    GenerationThrows throws{dice};

    ScriptedThrows& percent(std::initializer_list<int> results);
    ScriptedThrows& symbol(std::initializer_list<int> results);
    // Draws made so far.
    int draws() const { return dice.draws; }
};
