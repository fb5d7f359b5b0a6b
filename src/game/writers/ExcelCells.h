// What the two sheets of the results workbook share beyond the kit's workbook cells: the date
// cell, the line score's totals past the regular innings and the heading between the logos.
#pragma once

#include "reports/kit/WorkbookCells.h"

// The date cell: today's date as text for an exhibition game, else the game's date as a date,
// shown "mm/dd/yyyy"; then " " twice and the series standing in a tournament when asked for.
struct ResultGame;
void dateCell(XlsxOutSheet& sheet, int row, int column, const ResultGame& result, bool withSeries);

// The line score's totals column: `totalsColumn` while the game is in its regular innings, else
// the one right of the last inning, headed R, H, E and LOB on `headingRow`.
struct GameState;
int lineScoreTotalsColumn(XlsxOutSheet& sheet, const GameState& game, int headingRow, int regularInnings,
    int firstInningColumn, int totalsColumn);

// " vs " on the fourth row in `nameColumn`, the visitors' logo in column 2 and the home club's in
// `homeLogoColumn`.
void logoHeading(
    XlsxOutSheet& sheet, const ResultGame& result, int nameColumn, XlsxStyle::Align align, int homeLogoColumn);
