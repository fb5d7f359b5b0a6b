// A team's pitchers read from an import worksheet: a row per starter and per reliever with his
// pitching chart, chances and ratings, then each pitcher's batting row found by his name below
// the pitcher blocks.
#pragma once

#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/ImportedRow.h"

#include <QString>

#include <optional>
#include <vector>

class XlsxSheet;

// The ZOLTPitchers rows of the starter block and, when RelieverStartRow is not 0, the reliever
// block (an empty name cell ends a block; a repeated chart heading is passed over), completed by
// ImportPitcherBatting. A chart cell longer than four characters, a rating that does not fit its
// field or a cell holding an error value raises SheetRefusal.
std::vector<ImportedRow> ImportSheetPitchers(const XlsxSheet& sheet, const RowBlocks& rows, const QString& teamID);

// Completes each pitcher with his batting row, looked for in column B from the row after the last
// pitcher row down to row 150 (or further, to the sheet's last row but at most 1001 rows on, when
// the sheet goes on below row 150: a long team's batting rows). A pitcher whose name
// is found nowhere keeps his row as it is.
void ImportPitcherBatting(const XlsxSheet& sheet, const RowBlocks& rows, std::vector<ImportedRow>& pitchers);

// The row of a pitcher's batting row, the `nameNumber`-th pitching row of his name (1 for the
// first): the row the chart workbook wrote for him (his name, alone or followed by two blanks,
// and that number beside it); else, in search order, the first cell whose name (its text before
// the defence text) is the pitcher's name, letter case aside; else the first cell that holds the
// name anywhere.
std::optional<int> findPitcherBattingRow(
    const XlsxSheet& sheet, int fromRow, int toRow, const QString& name, int nameNumber = 1);

// The defence text of a batting row's name cell: from the first "+" or "-" that follows a blank
// to the end; nothing when there is none (a hyphen inside a name is no sign).
std::optional<QString> pitcherDefenseText(const QString& nameCell);
