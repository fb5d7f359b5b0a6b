/*
 * Decides from its arguments alone which chart numbers accept a code and which codes an editor
 * offers; the editors share the hit codes and differ in their out code and the strikeout cell.
 */
#include "charts/effects/EffectCodes.h"

#include "vocabulary/ChartColours.h"
#include "vocabulary/ChartNumbers.h"

const QString& outCode(EffectEditor editor)
{
    return editor == EffectEditor::Ballpark ? EffectCode::ParkOut : EffectCode::YearOut;
}

bool takesEffectCell(int chartNumber)
{
    return chartNumber >= 16 && chartNumber <= LastChartNumber && chartNumber != 38;
}

std::vector<EffectPaletteCell> effectPalette(EffectEditor editor, double strikeoutFactor)
{
    using namespace EffectCode;
    constexpr std::uint32_t green = ChartColour::Green;
    constexpr std::uint32_t red = ChartColour::Red;
    std::vector<EffectPaletteCell> cells{{QString(), green}, {Single, green}, {Double, green}, {Triple, green},
        {HomeRun, green}, {FewerDoubles, green}, {FewerTriples, green}, {FewerHomeRuns, green}};
    if (editor == EffectEditor::Ballpark)
        cells.push_back({ParkOut, red});
    else {
        // This cell goes in before the out code, so a factor above 1 moves "G" from index 8 to 9
        // and the blank from 9 to 10.
        if (strikeoutFactor > 1)
            cells.push_back({Strikeout, green});
        cells.push_back({YearOut, red});
    }
    cells.push_back({Blank, green});
    return cells;
}
