// The cells the two sheets of the results workbook share.
#include "game/writers/ExcelCells.h"

#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

// Fills the date, the line score's shifted totals and the heading between the logos on a sheet
// that the caller passes in. The totals helper also hands back a column, and the caller must write
// each team's totals there, since it moves once a game runs past the regular innings.
void dateCell(XlsxOutSheet& sheet, int row, int column, const ResultGame& result, bool withSeries)
{
    if (withSeries && result.tourneyMode)
        sheet.setText(row, column, result.dateText() + QStringLiteral("  ") + result.seriesStatusText);
    else if (result.exhibition)
        sheet.setText(row, column, result.dateText());
    else
        sheet.setDate(row, column, result.gameDate);
    XlsxStyle& style = sheet.style(row, column);
    style.bold = true;
    style.align = XlsxStyle::Align::Center;
    style.numberFormat = QStringLiteral("mm/dd/yyyy");
}

int lineScoreTotalsColumn(XlsxOutSheet& sheet, const GameState& game, int headingRow, int regularInnings,
    int firstInningColumn, int totalsColumn)
{
    if (game.Inning <= regularInnings)
        return totalsColumn;
    // Inning i stands in column i + firstInningColumn - 1, so this is one past the last inning:
    // with innings from column 6, a 13-inning game has inning 13 in column 18 and its totals from
    // 19.
    const int totals = game.Inning + firstInningColumn;
    const char* headings[] = {"R", "H", "E", "LOB"};
    for (int k = 0; k < 4; ++k)
        headingText(sheet, headingRow, totals + k, QLatin1String(headings[k]));
    return totals;
}

void logoHeading(
    XlsxOutSheet& sheet, const ResultGame& result, int nameColumn, XlsxStyle::Align align, int homeLogoColumn)
{
    sheet.setText(4, nameColumn, QStringLiteral(" vs "));
    XlsxStyle& vs = sheet.style(4, nameColumn);
    vs.align = align;
    vs.fontSize = 14;
    vs.bold = true;
    logoPicture(sheet, 1, 2, result.logos.VisitorLogoPath);
    settleLastCell(sheet);
    logoPicture(sheet, 1, homeLogoColumn, result.logos.HomeLogoPath);
}
