// Searching a worksheet column.
#include "transfer/excel/SheetSearch.h"

#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/SheetCellReads.h"

// Finds a text in one column by comparing each cell's one-line form, so a name wrapped over lines
// still matches.
std::optional<int> findInColumn(const XlsxSheet& sheet, int column, int fromRow, int toRow, const QString& text)
{
    if (text.isEmpty() || fromRow < 1 || toRow < fromRow)
        return std::nullopt;
    const auto holds = [&](int row) {
        return cellTextOnOneLine(sheet.cell(row, column).text()).contains(text, Qt::CaseInsensitive);
    };
    // Rows 5 to 8 are tried in the order 6, 7, 8, 5.
    for (int row = fromRow + 1; row <= toRow; ++row)
        if (holds(row))
            return row;
    if (holds(fromRow))
        return fromRow;
    return std::nullopt;
}
