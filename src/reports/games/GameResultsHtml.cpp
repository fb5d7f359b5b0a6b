// The game results as an HTML page and table.
#include "reports/games/GameResultsWriters.h"

#include "reports/kit/TextLine.h"

namespace {

// Width and title of a column, in the order in which the rows below fill their cells.
struct Column {
    const char* width;
    const char* title;
};
// The widths add up to 76%, the width headingLine gives the table. The row loops count to 5, so a
// new column needs a change there, in ExportWidths and in both contents arrays.
constexpr Column Columns[]
    = {{"6%", "Date"}, {"19%", "Visitors"}, {"19%", "Home"}, {"16%", "Results File 1"}, {"16%", "Results File 2"}};
// The export's game cells are wider than its heading cells.
constexpr const char* ExportWidths[] = {"6%", "20%", "20%", "20%", "20%"};

// Opens the table and writes its heading row; the caller must write the closing table tag after
// the last game.
QString headingLine(const std::optional<HtmlColours>& colours)
{
    QString line = QStringLiteral("<table border='0' width='76%' id='table1'><tr>");
    for (const Column& column : Columns) {
        const QString title = QStringLiteral("<b>%1</b>").arg(QLatin1String(column.title));
        // With colours the cell is begun by colouredCell, and its font and td tags are closed
        // here.
        if (colours)
            line += colouredCell(
                        *colours, QStringLiteral("<td width='%1' bgcolor=#").arg(QLatin1String(column.width)), title)
                + QStringLiteral("</font></td>");
        else
            line += QStringLiteral("<td width='%1'>%2</td>").arg(QLatin1String(column.width), title);
    }
    return line + QStringLiteral("</tr>");
}

// A file's link, its name padded to 29 inside it; blanks for a game without the file.
QString linkPart(const ResultFile& file, const QString& href, const QString& none)
{
    // The empty href, not the name, marks a game without the file.
    if (href.isEmpty())
        return none;
    // Padding comes before escaping, so it counts the characters seen: "A&B.htm" counts as 7, not
    // as the 11 of its escaped form. One arg call fills both places, so a percent escape such as
    // %2C in the href is not taken for a marker.
    return QStringLiteral("<a href='%1'>%2</a>").arg(href, htmlEscaped(padded(file.name, 29)));
}

// The full file URL, escaped because it is put inside a quoted attribute.
QString absoluteHref(const ResultFile& file)
{
    return file.linked() ? htmlEscaped(resultFileUrl(file.path)) : QString();
}

// Uses the name alone, without the path, so the link resolves against the folder of the page that
// holds it.
QString besideHref(const ResultFile& file)
{
    return file.linked() ? hrefRelative(file.name) : QString();
}

} // namespace

// Writes a complete document, from the HTML tag to its end; with no games the table has just its
// heading row.
void writeGameResultsPage(const GameResultsModel& model, const QString& seasonName,
    const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    lines.line(QStringLiteral("<HTML>"));
    lines.line(bodyLine(colours));
    lines.line(
        QStringLiteral("<H3><CENTER>") + htmlEscaped(seasonName) + QStringLiteral(" Game Results</CENTER></H3>"));
    lines.line(QString());
    lines.line(headingLine(colours));
    // The filler for a missing file is three blanks in a coloured page and two in a plain one.
    const QString none = colours ? QStringLiteral("   ") : QStringLiteral("  ");
    for (const GameResultRow& game : model.games) {
        const QString contents[] = {htmlEscaped(game.date), htmlEscaped(game.visitors), htmlEscaped(game.home),
            linkPart(game.file1, absoluteHref(game.file1), none), linkPart(game.file2, absoluteHref(game.file2), none)};
        QString line = QStringLiteral("<tr>");
        for (int at = 0; at < 5; ++at) {
            const QString width = QLatin1String(Columns[at].width);
            // All four texts go in with one call, so percent signs in a link or a team name stay
            // as they are.
            if (colours)
                line += QStringLiteral("<td width='%1' bgcolor=#%2><font color=#%3>%4</font></td>")
                            .arg(width, colours->back, colours->text, contents[at]);
            else
                line += QStringLiteral("<td width='%1'>%2</td>").arg(width, contents[at]);
        }
        lines.line(line + QStringLiteral("</tr>"));
    }
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
}

// Writes the table only, without HTML or BODY tags, for a page the caller opens and closes.
// Colours affect the heading row alone; game rows are plain.
void writeGameResultsHtml(
    const GameResultsModel& model, Place place, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    lines.line(headingLine(colours));
    // The web site holds copies of the result files, so its links are relative; any other place
    // links to the files where they lie.
    const bool beside = place == Place::WebSite;
    for (const GameResultRow& game : model.games) {
        const QString contents[] = {htmlEscaped(game.date), htmlEscaped(game.visitors), htmlEscaped(game.home),
            linkPart(game.file1, beside ? besideHref(game.file1) : absoluteHref(game.file1), QStringLiteral("  ")),
            linkPart(game.file2, beside ? besideHref(game.file2) : absoluteHref(game.file2), QStringLiteral("  "))};
        QString line = QStringLiteral("<tr>");
        for (int at = 0; at < 5; ++at)
            line += QStringLiteral("<td width='%1'>%2</td>").arg(QLatin1String(ExportWidths[at]), contents[at]);
        lines.line(line + QStringLiteral("</tr>"));
    }
    lines.line(QStringLiteral("</table>"));
}
