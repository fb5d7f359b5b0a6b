// The head-to-head matrices as workbook rows.
#include "reports/standings/TeamVsTeamWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

namespace {

// Stacks the head-to-head matrices on one sheet, with one row counter running through them all.
// Colour goes on from the widest to the narrowest: the whole area, then each title row's look and
// its reversed band, and last the alignment of single cells.
constexpr CellRange PaintedArea{1, 1, 500, 26}; // A1:Z500
constexpr int TitleRowEnd = 52; // AZ
const QString CountFormat = QStringLiteral("#0");

// Changes alignment and number format in place and leaves the other parts of the cell's style,
// such as colours set before, as they are.
void centred(XlsxOutSheet& sheet, int row, int column)
{
    XlsxStyle& style = sheet.style(row, column);
    style.align = XlsxStyle::Align::Center;
    style.numberFormat = CountFormat;
}

} // namespace

void writeTeamVsTeamXlsx(const TvTModel& model, const std::optional<ReportColours>& colours, XlsxOutSheet& sheet)
{
    if (colours)
        colourBand(sheet, PaintedArea, *colours, false);
    int row = 1;
    for (const TvTMatrix& matrix : model.matrices) {
        copyTemplateLook(sheet, Template::TeamVsTeamTitle, row);
        // The band must follow the template's look to lie over it; it runs to AZ, past the painted
        // area's last column Z.
        if (colours)
            colourBand(sheet, {row, 1, row, TitleRowEnd}, *colours, true);
        sheet.setText(row, 1, matrix.exportTitle());
        sheet.style(row, 1).align = XlsxStyle::Align::Center;
        for (qsizetype column = 0; column < matrix.columnIds.size(); ++column) {
            // Column A belongs to the title and the names, so list position 0 goes to column 2
            // (B).
            sheet.setText(row, int(column) + 2, matrix.columnIds[column]);
            centred(sheet, row, int(column) + 2);
        }
        ++row;
        for (qsizetype at = 0; at < matrix.rowIds.size(); ++at, ++row) {
            sheet.setText(
                row, 1, matrix.rowNames.value(at) + QStringLiteral(" (") + matrix.rowIds[at] + QLatin1Char(')'));
            sheet.style(row, 1).align = XlsxStyle::Align::Left;
            const auto& cells = matrix.cells[std::size_t(at)];
            // Pairs without a value are skipped but still counted, so the wins at position 3 land
            // in column 5 (E), under their code.
            for (std::size_t column = 0; column < cells.size(); ++column)
                if (cells[column]) {
                    sheet.setNumber(row, int(column) + 2, *cells[column]);
                    centred(sheet, row, int(column) + 2);
                }
        }
        // Leaves the empty row: four row teams below a title in row 1 fill rows 2 to 5, and the
        // next title goes to row 7.
        ++row;
    }
}
