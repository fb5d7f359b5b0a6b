// Colours of an import worksheet.
#include "transfer/excel/SheetColors.h"

using namespace sheetColor;

// Sorts sheet colours into the meanings the import gives them: shades are folded into their base
// colour or recognised as they stand, and font and fill together decide a bunt mark.
std::uint32_t NormalizeSheetColor(std::uint32_t color)
{
    if (color == PaleGreenA || color == PaleGreenB || color == PaleGreenC)
        return Green;
    if (color == LightYellow)
        return Yellow;
    return color;
}

bool isGreenShade(std::uint32_t color)
{
    return color == Green || color == PaleGreenA || color == PaleGreenB || color == PaleGreenC;
}

bool isYellowShade(std::uint32_t color)
{
    return color == Yellow || color == LightYellow;
}

bool marksBuntA(std::uint32_t fontColor, std::uint32_t fillColor, PaleGreenFonts paleGreenFonts)
{
    const bool greenFont = paleGreenFonts == PaleGreenFonts::Count ? isGreenShade(fontColor) : fontColor == Green;
    // The pale fills are listed singly because isGreenShade would let PaleGreenA through.
    return fontColor == OliveGreenFont || fontColor == DarkGreenFont || greenFont || fillColor == Green
        || fillColor == PaleGreenB || fillColor == PaleGreenC;
}
