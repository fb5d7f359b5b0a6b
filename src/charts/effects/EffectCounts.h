// Counting an effect chart into its summary, and the variance lines that set targets against
// counts.
#pragma once

#include "charts/effects/EffectCodes.h"
#include "charts/effects/EffectSummary.h"

#include <QString>

#include <array>
#include <vector>

// Cell c (0..29) is chart number c + 10.
using EffectCells = std::array<QString, 30>;

// Sets the counts and AutoOutVar from the cells; targets and the defensive share stay. Each code
// counts the weight of its chart number: "1+" singles, "2"/"(2)" doubles up and down, and so on;
// the editor's own out code the automatic outs, "K" the year effect's strikeouts. Any other text
// counts nothing.
void CountEffectCells(EffectSummary& summary, EffectEditor editor, const EffectCells& cells);

// The weight of each code on the cells, by code, in the order first met; blanks left out.
struct CodeWeight {
    QString code;
    int weight = 0;
};
std::vector<CodeWeight> effectCodeWeights(const EffectCells& cells);

struct VarianceLines {
    QString singles, doubles, triples, homeRuns, hits, strikeouts, autoOuts;
};

// "1B Var:  6/ 0" and so on: each number with a sign position.
VarianceLines varianceLines(const EffectSummary& summary);

// A number with a blank before it when it is 0 or more.
QString signPositioned(int number);
