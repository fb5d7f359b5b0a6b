// Writing the score sheet as an HTML page.
#include "game/writers/HtmlScoreSheet.h"

#include "game/writers/HtmlPage.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

namespace {

// Turns the score-sheet grids into an HTML page, with the shared head and line score first and
// then batting and pitching for each side, visitors before home. Row 0 of a batting grid supplies
// its headings, and the grid's last used row and last headed column bound what is written. The
// grid writers open their tables and leave the closing to htmlScoreSheet. Grid text is escaped on
// its way out, and a cell naming several players goes through htmlScoreSheetNames to be broken
// into lines.
constexpr int NameColumn = 5;
constexpr int FirstShownColumn = 2; // the player ID and the slot are left out
// Both the number of blanks put after each break and the width to which the last name is padded.
constexpr int NameWidth = 23;

const char* const BattingTableTag
    = "<table border='1' width='75%' bordercolorlight='#000000' bordercolordark='#000000' id='table1'>";
const char* const PitchingTableTag
    = "<table border='1' width='30%' bordercolorlight='#000000' bordercolordark='#000000' id='table1'>";

void headingCell(
    ResultLines& out, const ResultGame& result, const HtmlColours& colours, const char* width, const QString& text)
{
    if (result.look.colours)
        out << "<td width='" << width << "'  bgcolor=#" << colours.text << "><font color=#" << colours.back << "><b>";
    else
        out << "<td width='" << width << "'><b>";
    // The closing tags must mirror the opening chosen above, as only the coloured cell opens a
    // font tag.
    out.escaped(text) << (result.look.colours ? "</b></font></td>" : "</b></td>");
}

void writeBatting(ResultLines& lines, const ResultGame& result, const HtmlColours& colours, Side side)
{
    const GridModel& grid = result.game->scoreSheet.batters(side);
    const int cols = headedColumns(grid);
    lines << BattingTableTag << "<tr>";
    for (int col = FirstShownColumn; col < cols; ++col)
        headingCell(lines, result, colours, col == NameColumn ? "6%" : "1%", grid.text(0, col));
    lines << "</tr>";
    lines.endLine();
    // This is 0 for a grid with nothing below its headings, and the loop then writes no rows.
    // Blank rows between used ones are still written, so the slots keep their spacing.
    const int last = lastUsedRow(grid);
    for (int row = 1; row <= last; ++row) {
        lines << "<tr>";
        for (int col = FirstShownColumn; col < cols; ++col) {
            if (col == NameColumn) {
                const QString& names = grid.text(row, col);
                lines << "<td width='6%'>";
                if (names.contains(QLatin1Char(',')))
                    lines << htmlScoreSheetNames(names);
                else
                    lines.escaped(names); // one name, as htmlScoreSheetNames writes it
                lines << "</td>";
            } else {
                lines << "<td width='1%'>";
                lines.escaped(grid.text(row, col)) << "</td>";
            }
        }
        lines << "</tr>";
        lines.endLine();
    }
}

void writePitching(ResultLines& lines, const ResultGame& result, const HtmlColours& colours, Side side)
{
    const GridModel& grid = result.game->scoreSheet.pitchers(side);
    lines << PitchingTableTag << "<tr>";
    // The headings here are fixed, the team's short name and six figures, and are not read from
    // the grid. The body rows below take their number of cells from the grid's own headings.
    headingCell(lines, result, colours, "6%", result.game->side(side).Team.shortName);
    for (const char* figure : {"IP", "H", "BB", "SO", "R", "ER"})
        headingCell(lines, result, colours, "1%", QLatin1String(figure));
    lines << "</tr>";
    lines.endLine();
    const int last = lastUsedRow(grid);
    const int cols = headedColumns(grid);
    for (int row = 1; row <= last; ++row) {
        lines << "<tr>";
        for (int col = 0; col < cols; ++col) {
            lines << (col == 0 ? "<td width='6%'>" : "<td width='1%'>");
            lines.escaped(grid.text(row, col)) << "</td>";
        }
        lines << "</tr>";
        lines.endLine();
    }
}

} // namespace

QString htmlScoreSheetNames(const QString& cell)
{
    qsizetype comma = cell.indexOf(QLatin1Char(','));
    if (comma < 0)
        return htmlEscaped(cell);
    // For "A, B(3), C(7)" the first pass adds A, a break and 23 blanks, and the second adds "
    // B(3)" in the same way. No comma is left after that, so the second pass also adds one blank
    // and "C(7)" padded to 23 characters.
    QString text;
    qsizetype start = 0;
    while (comma >= 0) {
        text += htmlEscaped(cell.mid(start, comma - start)) + QStringLiteral("<BR>")
            + QString(NameWidth, QLatin1Char(' '));
        start = comma + 1;
        comma = cell.indexOf(QLatin1Char(','), start);
        // The size check covers a cell that ends in a comma: "A," yields A with its break and
        // blanks and no empty last name.
        if (comma < 0 && start < cell.size()) {
            // The name's own leading blank is dropped because one is added below, so "A,B" and "A,
            // B" end alike.
            const qsizetype nameStart = cell.at(start) == QLatin1Char(' ') ? start + 1 : start;
            // Padding comes before escaping so that the width counts visible characters; an
            // ampersand counts as one, not as the five of its escaped form.
            text += QLatin1Char(' ') + htmlEscaped(padded(cell.mid(nameStart), NameWidth));
        }
    }
    return text;
}

ResultLines htmlScoreSheet(const ResultGame& result)
{
    ResultLines lines;
    lines.reserve(ResultPageBytes);
    writePageHead(lines, result, QStringLiteral("Score Sheet"), false);
    const QString twoBlanks = QStringLiteral("<td width='1%'  align ='center' bgcolor=#");
    const LineScoreOpenings openings{QLatin1String(BattingTableTag), QStringLiteral("6%"), twoBlanks,
        {twoBlanks, twoBlanks}, {QStringLiteral("<td width='1%'   align ='center' bgcolor=#"), twoBlanks}};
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
        // Only the visitors' tables need a break after them, to part them from the home team's;
        // the page ends after those.
        if (side == Side::Visitor)
            lines.line(QStringLiteral("<BR>"));
    }
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
    return lines;
}

FileWrite WriteHtmlScoreSheet(const ResultGame& result, const QString& path, GameFiles& files)
{
    return writeResultFile(files, path, htmlScoreSheet(result));
}
