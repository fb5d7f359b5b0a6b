// Writing the score sheet as an HTML page.
#include "game/writers/HtmlScoreSheet.h"

#include "game/writers/HtmlPage.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

namespace {

constexpr int NameColumn = 5;
constexpr int FirstShownColumn = 2; // the player ID and the slot are left out
constexpr int NameWidth = 23;

const QString BattingTableTag
    = QStringLiteral("<table border='1' width='75%' bordercolorlight='#000000' bordercolordark='#000000' id='table1'>");
const QString PitchingTableTag
    = QStringLiteral("<table border='1' width='30%' bordercolorlight='#000000' bordercolordark='#000000' id='table1'>");

QString headingCell(const ResultGame& result, const HtmlColours& colours, const QString& width, const QString& text)
{
    if (result.look.colours)
        return colouredCell(colours, QStringLiteral("<td width='%1'  bgcolor=#").arg(width),
            QStringLiteral("<b>") + htmlEscaped(text) + QStringLiteral("</b></font></td>"));
    return QStringLiteral("<td width='%1'><b>").arg(width) + htmlEscaped(text) + QStringLiteral("</b></td>");
}

void writeBatting(ResultLines& lines, const ResultGame& result, const HtmlColours& colours, Side side)
{
    const GridModel& grid = result.game->scoreSheet.batters(side);
    QString heading = BattingTableTag + QStringLiteral("<tr>");
    for (int col = FirstShownColumn; col < headedColumns(grid); ++col)
        heading += headingCell(
            result, colours, col == NameColumn ? QStringLiteral("6%") : QStringLiteral("1%"), grid.text(0, col));
    lines.line(heading + QStringLiteral("</tr>"));
    const int last = lastUsedRow(grid);
    for (int row = 1; row <= last; ++row) {
        QString line = QStringLiteral("<tr>");
        for (int col = FirstShownColumn; col < headedColumns(grid); ++col) {
            if (col == NameColumn)
                line += QStringLiteral("<td width='6%'>") + htmlScoreSheetNames(grid.text(row, col))
                    + QStringLiteral("</td>");
            else
                line += QStringLiteral("<td width='1%'>") + htmlEscaped(grid.text(row, col)) + QStringLiteral("</td>");
        }
        lines.line(line + QStringLiteral("</tr>"));
    }
}

void writePitching(ResultLines& lines, const ResultGame& result, const HtmlColours& colours, Side side)
{
    const GridModel& grid = result.game->scoreSheet.pitchers(side);
    QString heading = PitchingTableTag + QStringLiteral("<tr>")
        + headingCell(result, colours, QStringLiteral("6%"), result.game->side(side).Team.shortName);
    for (const char* figure : {"IP", "H", "BB", "SO", "R", "ER"})
        heading += headingCell(result, colours, QStringLiteral("1%"), QLatin1String(figure));
    lines.line(heading + QStringLiteral("</tr>"));
    const int last = lastUsedRow(grid);
    const int cols = headedColumns(grid);
    for (int row = 1; row <= last; ++row) {
        QString line = QStringLiteral("<tr>");
        for (int col = 0; col < cols; ++col)
            line += (col == 0 ? QStringLiteral("<td width='6%'>") : QStringLiteral("<td width='1%'>"))
                + htmlEscaped(grid.text(row, col)) + QStringLiteral("</td>");
        lines.line(line + QStringLiteral("</tr>"));
    }
}

} // namespace

QString htmlScoreSheetNames(const QString& cell)
{
    qsizetype comma = cell.indexOf(QLatin1Char(','));
    if (comma < 0)
        return htmlEscaped(cell);
    QString text;
    qsizetype start = 0;
    while (comma >= 0) {
        text += htmlEscaped(cell.mid(start, comma - start)) + QStringLiteral("<BR>")
            + QString(NameWidth, QLatin1Char(' '));
        start = comma + 1;
        comma = cell.indexOf(QLatin1Char(','), start);
        if (comma < 0 && start < cell.size()) {
            const qsizetype nameStart = cell.at(start) == QLatin1Char(' ') ? start + 1 : start;
            text += QLatin1Char(' ') + htmlEscaped(padded(cell.mid(nameStart), NameWidth));
        }
    }
    return text;
}

ResultLines htmlScoreSheet(const ResultGame& result)
{
    ResultLines lines;
    writePageHead(lines, result, QStringLiteral("Score Sheet"), false);
    const QString twoBlanks = QStringLiteral("<td width='1%'  align ='center' bgcolor=#");
    const LineScoreOpenings openings{BattingTableTag, QStringLiteral("6%"), twoBlanks, {twoBlanks, twoBlanks},
        {QStringLiteral("<td width='1%'   align ='center' bgcolor=#"), twoBlanks}};
    writeLineScore(lines, result, openings);
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));

    const HtmlColours colours = htmlColoursOf(result.look);
    for (Side side : BothSides) {
        writeBatting(lines, result, colours, side);
        lines.line(QStringLiteral("</table>"));
        lines.line(QStringLiteral("<BR>"));
        writePitching(lines, result, colours, side);
        lines.line(QStringLiteral("</table>"));
        if (side == Side::Visitor)
            lines.line(QStringLiteral("<BR>"));
    }
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
    return lines;
}

bool WriteHtmlScoreSheet(const ResultGame& result, const QString& path, GameFiles& files)
{
    return writeResultFile(files, path, htmlScoreSheet(result));
}
