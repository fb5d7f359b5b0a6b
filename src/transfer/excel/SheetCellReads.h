// Reading the cells of an import worksheet as the player imports take them: chart cells within
// their length, ratings only when they hold numbers, whole numbers within their range, and the
// repeated heading a printed sheet carries at the top of each page.
#pragma once

#include "platform/db/Value.h"
#include "transfer/excel/ImportedRow.h"

#include <QString>

#include <optional>

class XlsxSheet;
struct XlsxCell;

inline constexpr int FirstChartColumn = 3; // C: chart number 10
inline constexpr int LastChartColumn = 32; // AF: chart number 39
inline constexpr int MaxChartCellLength = 4;

// The chart number of a chart column: the column + 7.
constexpr int chartNumberOfColumn(int column)
{
    return column + 7;
}

// The text less its leading blanks (trailing blanks stay).
QString withoutLeadingBlanks(const QString& text);

// The text with each line break (CR LF, CR or LF) and tab in it as one blank: a name cell wrapped
// over lines gives the name on one line, alike on every row that carries it.
QString cellTextOnOneLine(const QString& text);

// The cell's value; a cell holding an error value (#N/A, #DIV/0!) raises cellValueRefusal.
XlsxCell sheetValue(const XlsxSheet& sheet, int row, int column);

// The text of a chart cell with its leading blanks removed; longer than four characters raises
// cellLengthRefusal, a text that is no chart result (blanks aside) cellCodeRefusal, each with
// the cell's chart number.
QString chartCellText(const XlsxSheet& sheet, int row, int column);

// A chart cell's text as the season stores it: an empty cell as the one blank of a blank cell.
QString storedChartCell(const QString& text);

// The bunt mark the chart workbook writes ("A" or "B", exactly); nothing for any other cell.
std::optional<QString> writtenBuntMark(const XlsxSheet& sheet, int row, int column);

// A rating cell's value when it is a number (and not empty); nothing otherwise.
std::optional<Value> numericCell(const XlsxSheet& sheet, int row, int column);

// The text of a cell that holds one but no number ("2,5"); nothing for a number or an empty cell.
std::optional<QString> textThatIsNoNumber(const XlsxSheet& sheet, int row, int column);

// The same for a rating cell of `row`: a text in it that is no number is passed over on `row`
// (ImportedRow::passOver), so the person learns that its rating was not read.
std::optional<Value> ratingCell(ImportedRow& row, const XlsxSheet& sheet, int sheetRow, int column);

// A whole number from 0 to 255 (a fraction rounded, a half to the even neighbour; an empty cell
// 0). A text that is no number, or a number outside that range, raises cellValueRefusal.
int byteCell(const XlsxSheet& sheet, int row, int column);

// Whether the name cell (column B) of `row` holds no name: it is empty or holds blanks only (a
// name cleared with the space bar, which would give a player without a name).
bool isEmptyNameCell(const XlsxSheet& sheet, int row);

// An empty name cell at `row` ends the players' rows, unless the cell keeps a player row's colour
// (not white) and a row below it up to `endRow`, headings aside, has its name cell filled in: such
// a row was emptied, or put in, among the players in the spreadsheet program, and the players
// below it would be dropped without a word. That raises cellRangeRefusal.
void refuseEmptiedPlayerRow(const XlsxSheet& sheet, int row, int endRow);

// Whether the row repeats the chart heading (chart numbers 10 to 39 across columns C to AF), as
// the chart workbook does at the top of each printed page: such a row holds no player.
bool isChartHeadingRow(const XlsxSheet& sheet, int row);
