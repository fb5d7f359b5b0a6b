// Writing the box score as an HTML page: the sections in their order.
#include "game/writers/HtmlBoxScore.h"

#include "game/writers/HtmlBoxTables.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"

// Builds the whole page in memory as lines, then hands it to writeResultFile for saving in one
// step. The head and line score come first, then batting, notes and pitching in the chosen layout,
// then the playing time. The table writers differ in what they close, so the tags written between
// the calls depend on this order and must move with it.
ResultLines htmlBoxScore(const ResultGame& result)
{
    ResultLines lines;
    lines.reserve(ResultPageBytes);
    writePageHead(lines, result, QStringLiteral("Box Score"), true);
    // Both openings stop at the '#', because the cell writers append the colour digits there; they
    // differ only in the blanks before align.
    const QString oneBlank = QStringLiteral("<td width='1%' align ='center' bgcolor=#");
    const QString twoBlanks = QStringLiteral("<td width='1%'  align ='center' bgcolor=#");
    writeLineScore(lines, result,
        {QStringLiteral("<table border='0' width='75%' id='table1'>"), QStringLiteral("10%"), oneBlank,
            {twoBlanks, oneBlank}, {twoBlanks, twoBlanks}});
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));

    const HtmlBoxCells cells{result, htmlColoursOf(result.look)};
    const bool notes = result.withSeasonFigures();
    if (result.look.condensed) {
        writeCondensedBatting(lines, cells);
        // The batting writers leave their table open for the caller to close, whereas the pitching
        // writers close theirs and add a break.
        lines.line(QStringLiteral("</table>"));
        lines.line(QStringLiteral("<BR>"));
        lines.line(QStringLiteral("<BR>"));
        writeCondensedPitching(lines, cells);
        if (notes) {
            writeNotes(lines, result, NotesOf::Both);
            lines.line(QStringLiteral("<BR>"));
        }
    } else {
        for (Side side : BothSides) {
            writeTeamBatting(lines, cells, side);
            lines.line(QStringLiteral("</table>"));
            lines.line(QStringLiteral("<BR>"));
            if (notes)
                writeNotes(lines, result, side == Side::Visitor ? NotesOf::Visitors : NotesOf::Home);
            // Without notes the visitors still get this second break, so their batting is followed
            // by two breaks and the home team's by one.
            if (notes || side == Side::Visitor)
                lines.line(QStringLiteral("<BR>"));
            writeTeamPitching(lines, cells, side);
        }
    }
    lines.line(QStringLiteral("<H4>Time to play game: ")
        + playTimeText(result.playTimeHours, result.playTimeMinutes, result.playTimeSeconds) + QStringLiteral("</H4>"));
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
    return lines;
}

FileWrite WriteHtmlBoxScore(const ResultGame& result, const QString& path, GameFiles& files)
{
    return writeResultFile(files, path, htmlBoxScore(result));
}
