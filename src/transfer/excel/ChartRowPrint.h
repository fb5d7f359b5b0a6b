// A short print of a chart row's cells, which the chart workbook writes beside the row's chances:
// a row whose cells were changed after the export no longer matches its print, and its chances
// are then counted from its cells, as a sheet made by hand has them.
#pragma once

#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>

class XlsxSheet;

// The print of thirty cells: each cell's text without its outer blanks, and its fill colour.
QString chartRowPrint(const std::array<QString, ChartCells>& cells, const std::array<std::uint32_t, ChartCells>& fills);

// Whether the chances written right of the sheet's row belong to its cells: the row carries no
// print (a sheet made by hand, or one exported before prints were written), or its print is that
// of the cells the sheet now holds in columns C to AF.
bool writtenChancesFitCells(const XlsxSheet& sheet, int row);
