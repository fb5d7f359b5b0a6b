// The print of a chart row's cells.
#include "transfer/excel/ChartRowPrint.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/ChartSheetColumns.h"
#include "transfer/excel/SheetCellReads.h"

#include <QCryptographicHash>

// Condenses a chart row into 16 hexadecimal digits and tells whether a sheet's row still matches
// the digits written beside it. The check collects texts and fills in the same column order as the
// print and compares the results, so any change to the hashed form makes prints in existing
// workbooks stop matching.
QString chartRowPrint(const std::array<QString, ChartCells>& cells, const std::array<std::uint32_t, ChartCells>& fills)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (std::size_t at = 0; at < ChartCells; ++at) {
        hash.addData(cells[at].trimmed().toUtf8());
        // The separators keep neighbours apart: without them text "1" with fill 23 and text "12"
        // with fill 3 would hash alike.
        hash.addData(QByteArrayView("\x1f"));
        hash.addData(QByteArray::number(fills[at]));
        hash.addData(QByteArrayView("\x1e"));
    }
    return QString::fromLatin1(hash.result().left(8).toHex());
}

bool writtenChancesFitCells(const XlsxSheet& sheet, int row)
{
    const QString written = sheet.cell(row, chartSheet::CellsPrintColumn).text();
    if (written.isEmpty())
        return true;
    std::array<QString, ChartCells> cells;
    std::array<std::uint32_t, ChartCells> fills{};
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column) {
        const std::size_t at = std::size_t(column - FirstChartColumn);
        cells[at] = sheet.cell(row, column).text();
        fills[at] = sheet.interiorColor(row, column);
    }
    return written == chartRowPrint(cells, fills);
}
