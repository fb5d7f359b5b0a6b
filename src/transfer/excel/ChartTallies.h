// What a batting chart row's cells hold of singles, doubles, triples, home runs, walks and
// strikeouts, in 216ths, and the chances stored from them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class ImportedRow;
class XlsxSheet;

struct ChartTallies {
    int SinglesWeight = 0;
    int DoublesWeight = 0;
    int TriplesWeight = 0;
    int HRWeight = 0;
    int BBorHBPWeight = 0;
    int SOWeight = 0;
};

// Adds a cell's weight to the first tally it counts toward: its value exactly as the sheet holds
// it ("1", "1+", "1*", "(1)", "(1+)"; "2", "2*", "(2)"; "3"; "HR"), else its fill as read (yellow
// or light yellow a walk, blue a strikeout). A hit text wins over a colour.
void tallyChartCell(ChartTallies& tallies, const QString& value, std::uint32_t fill, int weight);

// Stores each tally that is not 0 as a fraction of 216 in the prefix's chance fields
// (`vsLSinglesChance`, ..., `BatSOChance`); a tally of 0 leaves its field unwritten.
void storeChartChances(ImportedRow& row, const QString& prefix, const ChartTallies& tallies);

// The chances the chart workbook writes right of a chart (ChartSheetColumns.h), as counts of
// `base`: each that a cell gives as a number replaces the one counted from the chart (callers ask
// `writtenChancesFitCells` first: a row changed after the export keeps its counted ones). A count
// that is not a whole number from 0 to `base`, a text, or counts that together pass `base`, raise
// SheetRefusal naming the worksheet, the row, the column and what is allowed.
template <std::size_t N>
void storeWrittenChances(ImportedRow& row, const QString& prefix, const std::array<const char*, N>& fields,
    const XlsxSheet& sheet, int sheetRow, double base);
