// The standings as HTML tables.
#include "reports/standings/StandingsWriters.h"

#include "reports/kit/ReportFormat.h"

namespace {

// The titles after the team column. The team rows below list their cells by hand in this same
// order, so a change here needs the same change there and in the loop's count of 10.
const char* const Headings[] = {"Won", "Lost", "Pct", "GB", "RF", "RA", "Home", "Div", "Streak", "Last 10"};

// With colours the pair is swapped: the text colour fills the cell and the back colour draws the
// letters. The content is inserted as given, so callers escape it first.
QString headingCell(const QString& width, const QString& content, const std::optional<HtmlColours>& colours, bool first)
{
    if (!colours)
        return QStringLiteral("<td width='%1'><b>%2</b></td>").arg(width, content);
    // Every heading cell but the first has two blanks before its colour.
    return QStringLiteral("<td width='%1'%2bgcolor=#%3><font color=#%4><b>%5</b></font></td>")
        .arg(width, first ? QStringLiteral(" ") : QStringLiteral("  "), colours->text, colours->back, content);
}

// Inserts the content unescaped, which lets the name cell carry a link; stored text has to be
// escaped by the caller.
QString cell(const QString& width, const QString& content)
{
    return QStringLiteral("<td width='%1'>%2</td>").arg(width, content);
}

} // namespace

void writeStandingsHtml(const StandingsModel& model, const std::optional<HtmlColours>& colours, ResultLines& lines,
    const TeamPageOf& teamPage)
{
    for (const StandingsBlock& block : model.blocks) {
        QString heading = QStringLiteral("<table border='0' width='57%' id='table1'><tr>")
            + headingCell(QStringLiteral("16%"), htmlEscaped(block.title), colours, true);
        // Index 9 is "Last 10", the one column of 5%, matching the last cell of each team row.
        for (int column = 0; column < 10; ++column)
            heading += headingCell(column == 9 ? QStringLiteral("5%") : QStringLiteral("4%"),
                QString::fromLatin1(Headings[column]), colours, false);
        lines.line(heading + QStringLiteral("</tr>"));
        for (std::size_t place = 0; place < block.teams.size(); ++place) {
            const StandingsTeam& team = block.teams[place];
            // Empty for the leader at place 0, whose cell then shows "..." instead of a number.
            const std::optional<double> behind = block.gamesBehindAt(place);
            QString name = htmlEscaped(team.fullName);
            // The callback is optional, and it may also return an empty page for a team; in both
            // cases the name stays plain text.
            const QString page = teamPage ? teamPage(team) : QString();
            // The name was escaped above, before the tags are wrapped around it, so the link
            // itself stays markup.
            if (!page.isEmpty())
                name = QStringLiteral("<a href='%1'>%2</a>").arg(hrefRelative(page), name);
            const QString w4 = QStringLiteral("4%");
            lines.line(QStringLiteral("<tr>") + cell(QStringLiteral("16%"), name) + cell(w4, countText(team.W))
                + cell(w4, countText(team.L)) + cell(w4, maskedText(team.Pct, Mask::Rate))
                + cell(w4, behind ? gamesBehindText(*behind) : QStringLiteral("...")) + cell(w4, countText(team.RF))
                + cell(w4, countText(team.RA)) + cell(w4, htmlEscaped(team.HomeRecord))
                + cell(w4, htmlEscaped(team.DivRecord)) + cell(w4, htmlEscaped(team.Streak))
                + cell(QStringLiteral("5%"), htmlEscaped(team.LastTen)) + QStringLiteral("</tr>"));
        }
        lines.line(QStringLiteral("</table>"));
        lines.line(QStringLiteral("<BR>"));
    }
}
