// A worksheet's top-left area as a grid.
#include "transfer/excel/SheetPreview.h"

#include "platform/ui/GridModel.h"
#include "platform/ui/Palette.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <algorithm>

namespace {

// Copies the top-left area of a worksheet into a new grid that the caller owns. sheetPreview lays
// down the headings first, then carries over each cell's text, alignment, colours and bold, with
// alignmentOf choosing the side.
constexpr std::uint32_t Unfilled = Palette::White;

GridAlign alignmentOf(const XlsxCellStyle& style, const XlsxCell& cell)
{
    if (style.horizontal == QLatin1String("center"))
        return GridAlign::CenterCenter;
    if (style.horizontal == QLatin1String("right"))
        return GridAlign::RightCenter;
    if (style.horizontal == QLatin1String("left"))
        return GridAlign::LeftCenter;
    // Without one of these three settings the kind of value decides: numbers go right, everything
    // else left.
    return cell.kind == XlsxCell::Kind::Number ? GridAlign::RightCenter : GridAlign::LeftCenter;
}

} // namespace

std::unique_ptr<GridModel> sheetPreview(const XlsxSheet& sheet, int lastRow, int lastColumn)
{
    auto grid = std::make_unique<GridModel>();
    // A negative bound becomes 0, which leaves a grid of headings only.
    lastRow = std::max(lastRow, 0);
    lastColumn = std::max(lastColumn, 0);
    // Row 0 and column 0 hold the headings, so a sheet cell keeps its own row and column numbers
    // in the grid.
    grid->setRows(lastRow + 1);
    grid->setCols(lastColumn + 1);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int column = 1; column <= lastColumn; ++column) {
        grid->setText(0, column, columnLetters(column));
        grid->setCellAlignment(0, column, GridAlign::CenterCenter);
    }
    for (int row = 1; row <= lastRow; ++row) {
        grid->setText(row, 0, QString::number(row));
        grid->setCellAlignment(row, 0, GridAlign::CenterCenter);
        for (int column = 1; column <= lastColumn; ++column) {
            const XlsxCell cell = sheet.cell(row, column);
            const XlsxCellStyle style = sheet.style(row, column);
            // Only text and alignment depend on content; an empty cell still gets its fill, font
            // colour and bold.
            if (!cell.isEmpty()) {
                grid->setText(row, column, cell.text());
                grid->setCellAlignment(row, column, alignmentOf(style, cell));
            }
            if (const std::uint32_t fill = sheet.interiorColor(row, column); fill != Unfilled)
                grid->setCellBackColor(row, column, fill);
            if (style.fontColor)
                grid->setCellForeColor(row, column, sheet.fontColor(row, column));
            if (style.bold)
                grid->setCellFontBold(row, column, true);
        }
    }
    return grid;
}
