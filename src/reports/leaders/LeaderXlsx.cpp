// The leader boards as workbook rows.
#include "reports/leaders/LeaderWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

#include <algorithm>

namespace {

// Places the boards on a worksheet: one row counter runs down through the three bands, while the
// column follows from a board's position in its band. writeEntry styles and fills the three cells
// of one entry. The colours are applied last, over the finished cells, since boardCell assigns a
// cell's whole style anew.
constexpr int BoardsPerBand = 4;
constexpr int MinimumRows = 10;
constexpr int ColumnsPerBoard = 4; // name, team, value and an empty column
constexpr int LastBandColumn = 15; // O
constexpr CellRange PaintedArea{1, 1, 500, 26}; // A1:Z500
constexpr double ExportNameWidth = 24;

// Replaces the cell's entire style, so anything specific to the cell, such as the alignment here
// or the number format in writeEntry, has to be set after the body look.
void boardCell(XlsxOutSheet& sheet, int row, int column, XlsxStyle::Align align)
{
    XlsxStyle& style = sheet.style(row, column);
    style = bodyLook();
    style.align = align;
}

// `column` is the name's column; team and value follow it. A null entry stands for a row past the
// board's end: its cells get the same look and number format as the others but no content.
void writeEntry(XlsxOutSheet& sheet, int row, int column, const LeaderCategory& category, const LeaderEntry* entry)
{
    boardCell(sheet, row, column, XlsxStyle::Align::Left);
    boardCell(sheet, row, column + 1, XlsxStyle::Align::Center);
    boardCell(sheet, row, column + 2, XlsxStyle::Align::Center);
    sheet.style(row, column + 2).numberFormat = maskText(category.workbookMask).toString();
    if (!entry)
        return;
    sheet.setText(row, column, entry->playerName);
    sheet.setText(row, column + 1, entry->teamID);
    // A value is typed in as a number ("45.2" innings too), for the format to show it.
    if (const std::optional<double> number = numberFromText(entry->statText))
        sheet.setNumber(row, column + 2, *number);
    else if (!entry->statText.isEmpty())
        sheet.setText(row, column + 2, entry->statText);
}

} // namespace

void writeLeadersXlsx(const LeaderLists& boards, LeaderKind kind, Place place, int rows,
    const std::optional<ReportColours>& colours, XlsxOutSheet& sheet)
{
    const LeaderCategories& categories = leaderCategories(kind);
    // The floor of 10 rows holds for every place here, unlike in writeLeadersText, where the
    // export may write fewer.
    const int bandRows = std::max(MinimumRows, rows);
    if (place == Place::Export || place == Place::WebSite)
        for (int board = 0; board < BoardsPerBand; ++board)
            sheet.setColumnWidth(1 + ColumnsPerBoard * board, ExportNameWidth);
    std::vector<int> titleRows;
    int row = 1;
    for (int first = 0; first < LeaderBoardCount; first += BoardsPerBand) {
        titleRows.push_back(row);
        copyTemplateRow(sheet, Template::LeadersTitle, row);
        for (int board = first; board < first + BoardsPerBand; ++board) {
            // The boards of a band start in columns 1, 5, 9 and 13. Board 6, in the second band,
            // gives 1 + 4 * (6 - 4) = 9, column I.
            const int column = 1 + ColumnsPerBoard * (board - first);
            sheet.setText(row, column, categories[std::size_t(board)].title);
            sheet.style(row, column).align = XlsxStyle::Align::Center;
        }
        ++row;
        for (int at = 0; at < bandRows; ++at, ++row)
            for (int board = first; board < first + BoardsPerBand; ++board) {
                const LeaderList& entries = boards[std::size_t(board)];
                writeEntry(sheet, row, 1 + ColumnsPerBoard * (board - first), categories[std::size_t(board)],
                    at < int(entries.size()) ? &entries[std::size_t(at)] : nullptr);
            }
        // The loop leaves `row` on the line after the last entry, and this step keeps that line
        // empty. With 10 rows a band the titles stand in rows 1, 13 and 25.
        ++row;
    }
    if (!colours)
        return;
    // The whole area is painted first because the title rows lie inside it; painting it afterwards
    // would undo their reversed colours.
    colourBand(sheet, PaintedArea, *colours, false);
    for (int title : titleRows)
        colourBand(sheet, {title, 1, title, LastBandColumn}, *colours, true);
}
