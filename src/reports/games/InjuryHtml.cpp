// The injury report as HTML tables and page.
#include "reports/games/InjuryWriters.h"

namespace {

// Builds the injury report as two HTML tables, the batters' before the pitchers'. writeInjuryPage
// puts the document lines and the season's heading around writeInjuryHtml, so the page and the
// bare tables share the same body. The colours reach the heading cells and the page's body line,
// while the player cells are written without them.
struct Column {
    const char* width;
    const char* title;
};
// The widths add up to the table's own 56%: 8 + 16 + 16 + 8 + 8. The player rows in writeTable
// repeat them as literals, so a width changed here has to be changed there too.
constexpr Column Columns[]
    = {{"8%", "Date"}, {"16%", "Player"}, {"16%", "Team"}, {"8%", "Nbr Days"}, {"8%", "Remaining"}};

QString headingLine(const std::optional<HtmlColours>& colours)
{
    QString line = QStringLiteral("<table border='0' width='56%' id='table1'><tr>");
    for (const Column& column : Columns) {
        const QString title = QStringLiteral("<b>%1</b>").arg(QLatin1String(column.title));
        // The cell's tag breaks off after "bgcolor=#" so that the colour can follow it, and the
        // closing font and cell tags are added here.
        if (colours)
            line += colouredCell(
                        *colours, QStringLiteral("<td width='%1'  bgcolor=#").arg(QLatin1String(column.width)), title)
                + QStringLiteral("</font></td>");
        else
            line += QStringLiteral("<td width='%1'>%2</td>").arg(QLatin1String(column.width), title);
    }
    return line + QStringLiteral("</tr>");
}

void writeTable(const QString& title, const std::vector<InjuredPlayer>& players,
    const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    lines.line(QStringLiteral("<PRE><b>%1</b></PRE>").arg(title));
    lines.line(headingLine(colours));
    // All five values go in through one arg call, so a "%1" inside a name stays plain text; in
    // chained calls a later value would replace it.
    for (const InjuredPlayer& player : players)
        lines.line(
            QStringLiteral("<tr><td width='8%'>%1</td><td width='16%'>%2</td><td width='16%'>%3</td>"
                           "<td width='8%'>%4</td><td width='8%'>%5</td></tr>")
                .arg(htmlEscaped(player.InjuryDate), htmlEscaped(player.playerName), htmlEscaped(player.TeamName),
                    QString::number(player.InjuredDays), QString::number(player.InjuredDaysRemaining)));
    lines.line(QStringLiteral("</table>"));
}

} // namespace

void writeInjuryHtml(const InjuryModel& model, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    writeTable(QStringLiteral("Batters Injury Report"), model.batters, colours, lines);
    lines.line(QStringLiteral("<BR>"));
    writeTable(QStringLiteral("Pitchers Injury Report"), model.pitchers, colours, lines);
}

void writeInjuryPage(
    const InjuryModel& model, const QString& seasonName, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    lines.line(QStringLiteral("<HTML>"));
    lines.line(bodyLine(colours));
    lines.line(
        QStringLiteral("<H3><CENTER>") + htmlEscaped(seasonName) + QStringLiteral(" Injury Report</CENTER></H3>"));
    lines.line(QString());
    writeInjuryHtml(model, colours, lines);
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
}
