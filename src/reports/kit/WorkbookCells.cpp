// Colours, headings and logos of the workbooks.
#include "reports/kit/WorkbookCells.h"

namespace {

// Makes small changes to single cells or ranges of a sheet the caller owns. A colour band converts
// both colour numbers before painting, and the heading helpers write a value and then switch on
// bold alone, so a whole look assigned afterwards would replace that bold.
constexpr int LastColourRow = 500;
constexpr int LastColourColumn = 52; // AZ
constexpr double LastCellFontSize = 10;
constexpr double LogoPoints = 75;

} // namespace

std::uint32_t rgbOfColorNumber(std::uint32_t colorNumber)
{
    // The outer bytes change places and green stays where it is: 0x112233 becomes 0x332211. A
    // fourth, highest byte is masked away.
    return ((colorNumber & 0xFF) << 16) | (colorNumber & 0xFF00) | ((colorNumber >> 16) & 0xFF);
}

void colourBand(XlsxOutSheet& sheet, const CellRange& range, const ReportColours& colours, bool inverted)
{
    const std::uint32_t back = rgbOfColorNumber(colours.back);
    const std::uint32_t fore = rgbOfColorNumber(colours.fore);
    sheet.paint(range.top, range.left, range.bottom, range.right, inverted ? fore : back, inverted ? back : fore);
}

void settleLastCell(XlsxOutSheet& sheet)
{
    sheet.style(LastColourRow, LastColourColumn).fontSize = LastCellFontSize;
}

void headingText(XlsxOutSheet& sheet, int row, int column, const QString& text)
{
    sheet.setText(row, column, text);
    sheet.style(row, column).bold = true;
}

void headingNumber(XlsxOutSheet& sheet, int row, int column, int number)
{
    sheet.setNumber(row, column, number);
    sheet.style(row, column).bold = true;
}

void logoPicture(XlsxOutSheet& sheet, int row, int column, const QString& path)
{
    if (!path.isEmpty())
        sheet.addPicture({row, column, path, LogoPoints, LogoPoints});
}
