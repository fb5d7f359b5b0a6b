// The palette of effect codes and the effect chart they are dragged onto, as both effect editors
// have them: a code picked on the palette and let go over a chart cell that takes effects fills
// that cell.
#pragma once

#include "charts/effects/EffectCodes.h"
#include "charts/effects/EffectCounts.h"
#include "platform/forms/ChartStripView.h"
#include "state/gamedata/CommonCharts.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class ChartPaletteView;
struct Program;

class EffectPaletteDrops : public QObject {
public:
    // `dropped` runs after a code has filled a cell of the chart.
    EffectPaletteDrops(
        Program& program, ChartPaletteView& palette, ChartStripView& chart, std::function<void()> dropped);

    // Fills the palette and shows it.
    void showPalette(const std::vector<EffectPaletteCell>& cells);
    // Shows a stored chart (element k is chart number k + 9) on the strip.
    void showChart(const ChartTexts& codes, const ChartColours& colours);
    // The strip's cells into a stored chart.
    void takeChart(ChartTexts& codes, ChartColours& colours) const;
    EffectCells chartCodes() const;

private:
    void pick(int column);
    void released(QPoint globalPos);
    void drop(int column);

    Program& program_;
    ChartPaletteView& palette_;
    ChartStripView& chart_;
    std::function<void()> dropped_;
    std::optional<StripCell> carried_;
};
