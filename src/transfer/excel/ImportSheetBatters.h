// A team's batters read from an import worksheet: two rows per batter, his chart against left-
// and right-handed pitchers, with his name, hands, ratings, chances, out cells and positions.
#pragma once

#include "transfer/excel/ImportedRow.h"

#include <QString>

#include <functional>
#include <vector>

class XlsxSheet;

// The ZOLTBatters rows of the batter block from `startRow` to `endRow`, two rows a batter; an
// empty name cell in a batter's first row ends the block there, and a row repeating the chart
// heading (a printed page's top) is passed over. `roll216` throws 1..216 for the out cells.
// A chart cell longer than four characters, a run cell that is no whole number from 0 to 255, or
// a cell holding an error value, or a last row left without its pair that holds a name, raises
// SheetRefusal.
std::vector<ImportedRow> ImportSheetBatters(
    const XlsxSheet& sheet, int startRow, int endRow, const QString& teamID, const std::function<int()>& roll216);

// "Smith, John" becomes "Smith John": the name's leading blanks removed, its first comma and the
// character after it replaced by one blank.
QString importedBatterName(const QString& cellText);
