// The top-left area of an import worksheet as a grid for a read-only view: what the import
// window shows of the chosen sheet.
#pragma once

#include <memory>

class GridModel;
class XlsxSheet;

// The area an import window shows: A1 to AK1050.
inline constexpr int PreviewLastRow = 1050;
inline constexpr int PreviewLastColumn = 37;

// A grid of the sheet's rows 1 to `lastRow` and columns 1 to `lastColumn`, with a fixed heading
// row of column letters and a fixed column of row numbers: each cell's value as text, its fill
// and font colour (colour numbers; an unfilled cell keeps the grid's white), bold where the sheet
// has it.
std::unique_ptr<GridModel> sheetPreview(
    const XlsxSheet& sheet, int lastRow = PreviewLastRow, int lastColumn = PreviewLastColumn);
