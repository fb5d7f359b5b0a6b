// The head-to-head matrices as HTML tables and as the window's page.
#include "reports/standings/TeamVsTeamWriters.h"

#include "reports/kit/ReportFormat.h"

namespace {

// Builds the head-to-head matrices as HTML tables, either bare or inside a page frame with the
// season's heading. The page function calls the table function between its opening and closing
// lines, and the tables are put together from small cell builders. Those builders insert their
// content as it stands, so the callers escape names and codes first and may pass in markup of
// their own.
QString cell(const QString& width, const QString& content)
{
    // The two-argument form fills both places in one pass, so a percent sign in an inserted text,
    // as in the width "16%", is not read as a placeholder.
    return QStringLiteral("<td width='%1'>%2</td>").arg(width, content);
}

// A heading cell drawn reversed, with two blanks before its colour.
QString colouredHeading(const QString& width, const HtmlColours& colours, const QString& content)
{
    // The reversal is the swap of the two colours: the text colour fills the cell and the back
    // colour draws the letters. The "#" is part of this format, so the colour strings must not
    // bring their own.
    return QStringLiteral("<td width='%1'  bgcolor=#%2><font color=#%3>%4</font></td>")
        .arg(width, colours.text, colours.back, content);
}

// The corner cell stands over the team names, which puts the first code over the first count. With
// 16% for the names and 4% a column, 21 opponents add up to 100%.
QString headingRow(const TvTMatrix& matrix, const std::optional<HtmlColours>& colours)
{
    const QString corner = QStringLiteral("(read across for wins)");
    QString row = QStringLiteral("<tr>")
        + (colours ? colouredHeading(QStringLiteral("16%"), *colours, corner) : cell(QStringLiteral("16%"), corner));
    for (const QString& id : matrix.columnIds) {
        // Escaped before the tags are added, since escaping the whole would show the tags as text.
        const QString bold = QStringLiteral("<b>") + htmlEscaped(id) + QStringLiteral("</b>");
        row += colours ? colouredHeading(QStringLiteral("4%"), *colours, bold) : cell(QStringLiteral("4%"), bold);
    }
    return row + QStringLiteral("</tr>");
}

} // namespace

void writeTeamVsTeamHtml(const TvTModel& model, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    for (const TvTMatrix& matrix : model.matrices) {
        lines.line(QStringLiteral("<table border='0' width='80%' id='table1'><tr><td width='16%'><b>")
            + htmlEscaped(matrix.exportTitle()) + QStringLiteral("</b></td></tr>"));
        lines.line(headingRow(matrix, colours));
        for (qsizetype row = 0; row < matrix.rowIds.size(); ++row) {
            QString line = QStringLiteral("<tr>")
                + cell(QStringLiteral("16%"),
                    htmlEscaped(
                        matrix.rowNames.value(row) + QStringLiteral(" (") + matrix.rowIds[row] + QLatin1Char(')')));
            // `cells` holds one inner list per entry of `rowIds`, in the same order. A pair
            // without a value still gets its empty cell, so later counts stay under their codes.
            for (const std::optional<int>& wins : matrix.cells[std::size_t(row)])
                line += cell(QStringLiteral("4%"), wins ? countText(*wins) : QString());
            lines.line(line + QStringLiteral("</tr>"));
        }
        lines.line(QStringLiteral("</table>"));
        lines.line(QStringLiteral("<BR>"));
    }
}

void writeTeamVsTeamPage(
    const TvTModel& model, const QString& seasonName, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    lines.line(QStringLiteral("<HTML>"));
    lines.line(bodyLine(colours));
    lines.line(
        QStringLiteral("<H3><CENTER>") + htmlEscaped(seasonName) + QStringLiteral(" Team versus Team</CENTER></H3>"));
    lines.line(QString());
    writeTeamVsTeamHtml(model, colours, lines);
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
}
