// The game results as workbook rows.
#include "reports/games/GameResultsWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

namespace {

// Fills a sheet with the games, one to a row, under a heading copied from a template. The colours
// go over the whole area first and the heading's reversed band comes after them, because both
// cover row 1 and the later one has to win there.
constexpr CellRange PaintedArea{1, 1, 500, 26}; // A1:Z500
constexpr double Widths[] = {12, 25, 25, 30, 30};

void leftText(XlsxOutSheet& sheet, int row, int column, const QString& text)
{
    sheet.setText(row, column, text);
    sheet.style(row, column).align = XlsxStyle::Align::Left;
}

void fileLink(XlsxOutSheet& sheet, int row, int column, const ResultFile& file)
{
    if (file.linked())
        sheet.setUrl(row, column, resultFileUrl(file.path), file.name);
}

} // namespace

void writeGameResultsXlsx(
    const GameResultsModel& model, Place place, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet)
{
    if (colours)
        colourBand(sheet, PaintedArea, *colours, false);
    copyTemplateRow(sheet, Template::GameResultsHeading, 1);
    for (int column = 1; column <= 5; ++column)
        sheet.setColumnWidth(column, Widths[column - 1]);
    // Column 52 is AZ: 26 columns for A to Z and 26 more for AA to AZ. Painted before the area,
    // this band would be covered again.
    if (colours)
        colourBand(sheet, {1, 1, 1, place == Place::Window ? 5 : 52}, *colours, true);
    int row = 2;
    for (const GameResultRow& game : model.games) {
        leftText(sheet, row, 1, game.date);
        leftText(sheet, row, 2, game.visitors);
        leftText(sheet, row, 3, game.home);
        fileLink(sheet, row, 4, game.file1);
        fileLink(sheet, row, 5, game.file2);
        ++row;
    }
}
