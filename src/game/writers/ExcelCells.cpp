// The results workbook's date cell.
#include "game/writers/ExcelCells.h"

#include "game/writers/ResultGame.h"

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
