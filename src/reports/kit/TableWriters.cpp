// Writing a ReportTable as text, HTML and workbook rows.
#include "reports/kit/TableWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/ReportTable.h"
#include "reports/kit/ResultLines.h"
#include "reports/kit/TextLine.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

namespace {

// Turns the rows of a table into three outputs, with the dialect supplying widths and colours. The
// text and HTML writers take each cell's displayed string and append finished lines to the
// caller's ResultLines, while the workbook writer stores counts, reals and innings as numbers in
// the caller's sheet. In the workbook a cell gets its look first, then its value and number
// format, and the row's colours come last; the look replaces the whole style, so it must not
// follow the others.
bool emphasised(TableRow::Role role)
{
    return role == TableRow::Role::Header || role == TableRow::Role::Totals || role == TableRow::Role::GroupHeader;
}

// Columns count from 0 here. With widths 16% and 7%, column 0 gets 16% and columns 1, 2 and on get
// 7%. The empty check must come first, since size() - 1 would wrap round on an empty list.
QString widthOf(const HtmlDialect& dialect, std::size_t column)
{
    if (dialect.widths.empty())
        return {};
    return dialect.widths[std::min(column, dialect.widths.size() - 1)];
}

QString htmlCell(const HtmlDialect& dialect, std::size_t column, const QString& text, TableRow::Role role)
{
    const QString width = widthOf(dialect, column);
    // The tag is left open, without its closing bracket, so that the branches below can still add
    // a colour to it.
    const QString opening = width.isEmpty() ? QStringLiteral("<td") : QStringLiteral("<td width='%1'").arg(width);
    const QString content = htmlEscaped(text);
    // Tested before the general bold case, because a header row is emphasised too and would
    // otherwise lose its colours.
    if (role == TableRow::Role::Header && dialect.colours)
        return colouredCell(*dialect.colours, opening + QStringLiteral(" bgcolor=#"),
            QStringLiteral("<b>") + content + QStringLiteral("</b></font></td>"));
    if (emphasised(role))
        return opening + QStringLiteral("><b>") + content + QStringLiteral("</b></td>");
    return opening + QLatin1Char('>') + content + QStringLiteral("</td>");
}

void writeXlsxCell(XlsxOutSheet& sheet, int row, int column, const ReportCell& cell)
{
    switch (cell.kind) {
    // An empty cell gets no value but keeps the look already set by the caller.
    case ReportCell::Kind::Empty:
        return;
    case ReportCell::Kind::Text:
        sheet.setText(row, column, cell.text);
        return;
    case ReportCell::Kind::Count:
        sheet.setNumber(row, column, double(cell.n));
        return;
    case ReportCell::Kind::Real:
        sheet.setNumber(row, column, cell.x);
        sheet.style(row, column).numberFormat = maskText(cell.mask).toString();
        return;
    case ReportCell::Kind::Innings:
        sheet.setNumber(row, column, inningsNumber(int(cell.n)));
        sheet.style(row, column).numberFormat = maskText(Mask::ShortDecimal).toString();
        return;
    }
}

} // namespace

void writeTableText(const ReportTable& table, const TextDialect& dialect, ResultLines& lines)
{
    for (const TableRow& row : table.rows) {
        // Also guards front() below, which needs at least one cell.
        if (row.role == TableRow::Role::Blank || row.cells.empty()) {
            lines.line(QString());
            continue;
        }
        QStringList fields{padded(row.cells.front().displayed(), dialect.nameWidth)};
        for (std::size_t at = 1; at < row.cells.size(); ++at)
            fields << row.cells[at].displayed();
        lines.line(tabLine(fields, dialect.trailingTab));
    }
}

void writeTableHtml(const ReportTable& table, const HtmlDialect& dialect, ResultLines& lines)
{
    lines.line(dialect.tableOpening);
    for (const TableRow& row : table.rows) {
        // Blank rows vanish from the HTML, whereas the text writer gives them an empty line and
        // the workbook uses up a row.
        if (row.role == TableRow::Role::Blank)
            continue;
        QString line = QStringLiteral("<tr>");
        for (std::size_t at = 0; at < row.cells.size(); ++at)
            line += htmlCell(dialect, at, row.cells[at].displayed(), row.role);
        lines.line(line + QStringLiteral("</tr>"));
    }
    lines.line(QStringLiteral("</table>"));
}

int writeTableXlsx(const ReportTable& table, const XlsxDialect& dialect, XlsxOutSheet& sheet)
{
    for (std::size_t at = 0; at < dialect.columnWidths.size(); ++at)
        sheet.setColumnWidth(int(at) + 1, dialect.columnWidths[at]);
    int row = dialect.firstRow;
    for (const TableRow& tableRow : table.rows) {
        const int width = int(tableRow.cells.size());
        for (int column = 1; column <= width; ++column) {
            XlsxStyle& style = sheet.style(row, column);
            if (tableRow.role == TableRow::Role::Header || tableRow.role == TableRow::Role::GroupHeader)
                style = headingLook();
            else if (tableRow.role == TableRow::Role::Totals)
                style = totalsLook();
            else
                style = bodyLook();
            writeXlsxCell(sheet, row, column, tableRow.cells[std::size_t(column - 1)]);
        }
        // A row without cells is passed over, as its range would end at column 0, left of its
        // start.
        if (dialect.colours && width > 0)
            colourBand(sheet, {row, 1, row, width}, *dialect.colours, tableRow.role == TableRow::Role::Header);
        // Advances for rows without cells too, so they leave a gap: four rows from row 3 return 7.
        ++row;
    }
    return row;
}
