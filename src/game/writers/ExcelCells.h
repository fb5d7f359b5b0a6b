// What the two sheets of the results workbook share beyond the kit's workbook cells: the date
// cell.
#pragma once

#include "reports/kit/WorkbookCells.h"

// The date cell: today's date as text for an exhibition game, else the game's date as a date,
// shown "mm/dd/yyyy"; then " " twice and the series standing in a tournament when asked for.
struct ResultGame;
void dateCell(XlsxOutSheet& sheet, int row, int column, const ResultGame& result, bool withSeries);
