// The leader boards as HTML tables.
#include "reports/leaders/LeaderWriters.h"

namespace {

// Lays the boards out in bands, because one HTML row holds the cells of four different boards: the
// outer loop picks a band, and each line is built by walking its boards from left to right.
// titleCells and dataCells both give three cells per board, which keeps the titles above their
// columns. The band size has to divide LeaderBoardCount, since the inner loops index up to first +
// 3 without a check.
constexpr int BoardsPerBand = 4;

QString titleCells(const QString& title, const std::optional<HtmlColours>& colours)
{
    if (!colours)
        return QStringLiteral("<td width='16%'><b>") + htmlEscaped(title)
            + QStringLiteral("</b></td><td width='4%'><b>    </b></td><td width='4%'><b>    </b></td>");
    const QString blank
        = colouredCell(*colours, QStringLiteral("<td width='4%' bgcolor=#"), QStringLiteral("<b>  </b></font></td>"));
    return colouredCell(*colours, QStringLiteral("<td width='16%' bgcolor=#"),
               QStringLiteral("<b>") + htmlEscaped(title) + QStringLiteral("</b></font></td>"))
        + blank + blank;
}

QString dataCells(const LeaderEntry& entry)
{
    return QStringLiteral("<td width='16%'>") + htmlEscaped(entry.playerName) + QStringLiteral("</td><td width='4%'>")
        + htmlEscaped(entry.teamID) + QStringLiteral("</td><td width='4%'>") + htmlEscaped(entry.statText)
        + QStringLiteral("</td>");
}

} // namespace

void writeLeadersHtml(
    const LeaderLists& boards, LeaderKind kind, int rows, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    const LeaderCategories& categories = leaderCategories(kind);
    for (int first = 0; first < LeaderBoardCount; first += BoardsPerBand) {
        QString title = QStringLiteral("<table border='0' width='96%' id='table1'><tr>");
        for (int board = first; board < first + BoardsPerBand; ++board)
            title += titleCells(categories[std::size_t(board)].title, colours);
        lines.line(title + QStringLiteral("</tr>"));
        for (int row = 0; row < rows; ++row) {
            QString line = QStringLiteral("<tr>");
            for (int board = first; board < first + BoardsPerBand; ++board) {
                const LeaderList& entries = boards[std::size_t(board)];
                // A board shorter than `rows` gets a default entry, whose empty texts still make
                // three cells. With 7 entries and 10 rows, rows 7 to 9 are blank here and the
                // boards to the right stay in their columns.
                line += dataCells(row < int(entries.size()) ? entries[std::size_t(row)] : LeaderEntry{});
            }
            lines.line(line + QStringLiteral("</tr>"));
        }
        lines.line(QStringLiteral("</table>"));
        if (first + BoardsPerBand < LeaderBoardCount)
            lines.line(QStringLiteral("<BR>"));
    }
}
