/*
 * Turns the cells of an effect chart into weights and text. One pass adds the weight of each
 * recognised code to the summary, another groups weights by code whatever the text is, and a last
 * step prints targets beside counts. Targets and the defensive share are read but not set here, so
 * they must be in the summary beforehand.
 */
#include "charts/effects/EffectCounts.h"

#include "vocabulary/ChartNumbers.h"

#include <algorithm>

void CountEffectCells(EffectSummary& summary, EffectEditor editor, const EffectCells& cells)
{
    // Without this reset, a second count into the same summary would add to the first.
    summary.SinglesVarActual = summary.DoublesVarActual = summary.TriplesVarActual = 0;
    summary.HRVarActual = summary.SOVarActual = 0;
    summary.AutoOutCellWeight = summary.AutoOutVar = 0;
    for (int c = 0; c < int(cells.size()); ++c) {
        const QString& code = cells[size_t(c)];
        if (code.isEmpty() || code == EffectCode::Blank)
            continue;
        const int w = chartNumberWeight(c + FirstChartNumber);
        using namespace EffectCode;
        // The bracketed codes subtract from the same count, so a "2" and a "(2)" of equal weight
        // cancel to 0. The other editor's out code, such as "F" on a year effect's chart, matches
        // no branch.
        if (code == Single)
            summary.SinglesVarActual += w;
        else if (code == Double)
            summary.DoublesVarActual += w;
        else if (code == FewerDoubles)
            summary.DoublesVarActual -= w;
        else if (code == Triple)
            summary.TriplesVarActual += w;
        else if (code == FewerTriples)
            summary.TriplesVarActual -= w;
        else if (code == HomeRun)
            summary.HRVarActual += w;
        else if (code == FewerHomeRuns)
            summary.HRVarActual -= w;
        else if (code == outCode(editor))
            summary.AutoOutCellWeight += w;
        else if (code == Strikeout && editor == EffectEditor::YearEffect)
            summary.SOVarActual += w;
    }
    // Cells of 12 and a share of -2 give 10; a later change of the share needs another count.
    summary.AutoOutVar = summary.AutoOutCellWeight + summary.AutoOutDefShare;
}

std::vector<CodeWeight> effectCodeWeights(const EffectCells& cells)
{
    std::vector<CodeWeight> weights;
    for (int c = 0; c < int(cells.size()); ++c) {
        const QString& code = cells[size_t(c)];
        if (code.isEmpty() || code == EffectCode::Blank)
            continue;
        auto found = std::find_if(weights.begin(), weights.end(), [&](const CodeWeight& w) { return w.code == code; });
        if (found == weights.end())
            found = weights.insert(weights.end(), {code, 0});
        found->weight += chartNumberWeight(c + FirstChartNumber);
    }
    return weights;
}

QString signPositioned(int number)
{
    return number >= 0 ? QLatin1Char(' ') + QString::number(number) : QString::number(number);
}

VarianceLines varianceLines(const EffectSummary& s)
{
    const auto pair = [](const char* caption, int target, int actual) {
        return QLatin1String(caption) + signPositioned(target) + QLatin1Char('/') + signPositioned(actual);
    };
    // Filled by position, so keep the order of the fields in VarianceLines: all are QString, and a
    // swap would still compile.
    return {
        pair("1B Var: ", s.SinglesVarTarget, s.SinglesVarActual),
        pair("2B Var: ", s.DoublesVarTarget, s.DoublesVarActual),
        pair("3B Var: ", s.TriplesVarTarget, s.TriplesVarActual),
        pair("HR Var: ", s.HRVarTarget, s.HRVarActual),
        QStringLiteral("Hit Var: ") + signPositioned(s.HitVarTarget),
        pair("SO Var: ", s.SOVarTarget, s.SOVarActual),
        QStringLiteral("Auto Out Var: ") + signPositioned(s.AutoOutVar),
    };
}
