// The effect palette and chart of the two effect editors.
#include "settings/parks/windows/EffectPaletteDrops.h"

#include "platform/forms/ChartPaletteView.h"
#include "program/Program.h"
#include "ui/services/SoundPlayback.h"

// Carries an effect code from the palette to a chart cell, and moves charts between their stored
// form and the strip. A pick keeps the palette's cell in carried_, a release looks for the chart
// column under the pointer, and the strip's dropped signal leads to drop(), which fills the cell
// and runs the callback. Stored charts count their elements from 1 while the strip counts its
// cells from 0, so each conversion shifts by one.
EffectPaletteDrops::EffectPaletteDrops(
    Program& program, ChartPaletteView& palette, ChartStripView& chart, std::function<void()> dropped)
    : program_(program)
    , palette_(palette)
    , chart_(chart)
    , dropped_(std::move(dropped))
{
    connect(&palette_, &ChartPaletteView::picked, this, &EffectPaletteDrops::pick);
    connect(&palette_, &ChartPaletteView::released, this, &EffectPaletteDrops::released);
    connect(&chart_, &ChartStripView::dropped, this, &EffectPaletteDrops::drop);
}

void EffectPaletteDrops::showPalette(const std::vector<EffectPaletteCell>& cells)
{
    std::vector<StripCell> shown;
    for (const EffectPaletteCell& cell : cells)
        shown.push_back({cell.code, cell.colour});
    palette_.showCells(shown);
    palette_.show();
}

void EffectPaletteDrops::showChart(const ChartTexts& codes, const ChartColours& colours)
{
    std::vector<StripCell> cells;
    // Element 0 of the stored arrays is not shown; element 1 goes to strip cell 0.
    for (int k = 1; k <= ChartCells; ++k)
        cells.push_back({codes[k], std::uint32_t(colours[k])});
    chart_.showCells(cells);
    chart_.show();
}

void EffectPaletteDrops::takeChart(ChartTexts& codes, ChartColours& colours) const
{
    for (int c = 0; c < ChartCells; ++c) {
        const StripCell cell = chart_.cell(c);
        // The reverse of showChart: strip cell 0 goes to element 1, and element 0 is left as it
        // was.
        codes[c + 1] = cell.code;
        colours[c + 1] = std::int32_t(cell.colour);
    }
}

EffectCells EffectPaletteDrops::chartCodes() const
{
    EffectCells cells;
    for (int c = 0; c < ChartCells; ++c)
        cells[size_t(c)] = chart_.cell(c).code;
    return cells;
}

void EffectPaletteDrops::pick(int column)
{
    const StripCell cell = palette_.cell(column);
    // Picking an empty palette cell also forgets a code carried before, so that a later drop
    // places nothing.
    if (cell.code.isEmpty())
        carried_.reset();
    else
        carried_ = cell;
}

void EffectPaletteDrops::released(QPoint globalPos)
{
    if (!carried_)
        return;
    // A negative column means that the pointer is not over a cell, and the drag then ends without
    // a drop.
    if (const int column = chart_.columnUnder(globalPos); column >= 0)
        chart_.dropAt(column);
    // Cleared only after dropAt, because drop() reads the carried cell; the next drop needs a new
    // pick.
    carried_.reset();
}

void EffectPaletteDrops::drop(int column)
{
    // Column 0 is element 1 of the stored chart and so chart number 10, which is the number the
    // test for effect cells needs.
    if (!carried_ || !chart_.isVisible() || !takesEffectCell(column + FirstChartNumber))
        return;
    if (!program_.settings.LeagueOrgDropSound.isEmpty() && program_.settings.MiscSounds != 0)
        PlaySoundFile(program_, program_.settings.LeagueOrgDropSound, 0);
    // showCells takes the whole strip, so the other cells are copied as they stand and only the
    // target gets the carried code and colour.
    std::vector<StripCell> cells;
    for (int c = 0; c < ChartCells; ++c)
        cells.push_back(c == column ? *carried_ : chart_.cell(c));
    chart_.showCells(cells);
    if (dropped_)
        dropped_();
}
