// The league statistics as HTML tables.
#include "reports/leaguestats/LeagueStatsColumns.h"
#include "reports/leaguestats/LeagueStatsWriters.h"

namespace {

// Writes batting, pitching and fielding tables for each pass of the model. writeLeagueStatsHtml
// adds the page frame for the window and the guest and gives other places the tables alone.
// writeTable builds the header, the team rows and the totals row from the same column list, so a
// column added to that list appears in all three and the cells stay aligned.
QString tableTag(StatsTable table)
{
    const char* width = table == StatsTable::Batting ? "100%" : table == StatsTable::Pitching ? "88%" : "70%";
    return QStringLiteral("<table border='0' width='%1' id='table1'>").arg(QLatin1String(width));
}

// A header cell; coloured ones are 4 % wide in every table and have two blanks before bgcolor.
QString headerCell(const QString& width, const QString& content, const std::optional<HtmlColours>& colours)
{
    if (!colours)
        return QStringLiteral("<td width='%1'><b>%2</b></td>").arg(width, content);
    // The pair is swapped to set the header off in reverse: the text colour fills the cell and the
    // background colour draws the letters. All four values go in with one arg call, so a percent
    // sign and digit inside the content are not taken for a marker.
    return QStringLiteral("<td width='%1'  bgcolor=#%2><font color=#%3><b>%4</b></font></td>")
        .arg(width == QLatin1String("16%") ? width : QStringLiteral("4%"), colours->text, colours->back, content);
}

void writeTable(
    const LeagueStatsPass& pass, StatsTable table, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    const std::vector<StatColumn>& columns = statColumns(table);
    // Fielding has 10 value columns against 20 for batting and 19 for pitching, so each can be
    // wider.
    const QString width = table == StatsTable::Fielding ? QStringLiteral("6%") : QStringLiteral("4%");
    QString header = tableTag(table) + QStringLiteral("<tr>")
        + headerCell(QStringLiteral("16%"), htmlEscaped(pass.label + tableWord(table)), colours);
    for (const StatColumn& column : columns)
        header += headerCell(width, QString::fromLatin1(column.label), colours);
    lines.line(header + QStringLiteral("</tr>"));
    // A pass without teams still gets its header and totals rows.
    for (const LeagueTeam& team : passTeams(pass, table)) {
        QString line = QStringLiteral("<tr><td width='16%'>") + htmlEscaped(team.fullName) + QStringLiteral("</td>");
        for (const StatColumn& column : columns)
            line += QStringLiteral("<td width='%1'>%2</td>").arg(width, statText(column, team));
        lines.line(line + QStringLiteral("</tr>"));
    }
    QString totals = QStringLiteral("<tr><td width='16%'><b>Totals</b></td>");
    // The totals are not summed here: pass.totals is a team line like the others, so rates such as
    // AVG go through the same function and mask as in the rows above. All three tables read the
    // same totals line.
    for (const StatColumn& column : columns)
        totals += QStringLiteral("<td width='%1'><b>%2</b></td>").arg(width, statText(column, pass.totals));
    lines.line(totals + QStringLiteral("</tr>"));
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));
}

} // namespace

void writeLeagueStatsHtml(
    const LeagueStatsModel& model, Place place, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    // The one flag governs both the opening and the closing lines, so the frame is written whole
    // or not at all.
    const bool wholePage = place == Place::Window || place == Place::Guest;
    if (wholePage) {
        lines.line(QStringLiteral("<HTML>"));
        lines.line(bodyLine(colours));
        lines.line(QStringLiteral("<H3><CENTER>") + htmlEscaped(model.seasonName)
            + QStringLiteral(" League Stats</CENTER></H3>"));
        lines.line(QString());
    }
    // A pass's three tables stay together before the next pass begins. Each table ends with its
    // own break, the last one included.
    for (const LeagueStatsPass& pass : model.passes)
        for (StatsTable table : {StatsTable::Batting, StatsTable::Pitching, StatsTable::Fielding})
            writeTable(pass, table, colours, lines);
    if (wholePage) {
        lines.line(QStringLiteral("</BODY>"));
        lines.line(QStringLiteral("</HTML>"));
    }
}
