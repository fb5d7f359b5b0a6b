// The HTML box score's batting tables and notes, and the heading cells of all its tables.
#include "game/writers/HtmlBoxTables.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

#include <vector>

namespace {

// Writes batting tables as HTML text, either one team to a table or both teams side by side, and
// the notes below them. Each table starts with a heading row from `headings`, and battingCells
// then supplies the cells of each batter in the order linesInBattingOrder gives. The two must list
// the same columns in the same order, and both add the average only when the result carries season
// figures. The HtmlBoxCells methods decide between plain and coloured heading cells, and the
// pitching tables use them too.
const char* const TableTag = "<table border='0' width='75%' id='table1'>";

// The value goes out unescaped. The only text passed here is the formatted average; names and
// positions go through `escaped`.
void figureCell(ResultLines& out, const QString& value)
{
    out << "<td width='1%'>" << value << "</td>";
}

void figureCell(ResultLines& out, int value)
{
    out << "<td width='1%'>" << value << "</td>";
}

// Twenty headings, matched by position in battingCells: the position, three counts common to both
// layouts, eleven more batting counts and five fielding figures. A column added here needs its
// value at the same place there.
const char* const FullHeadings[] = {"POS", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "SB", "CS", "HBP", "SH",
    "SF", "PO", "A", "DP", "E", "GDP"};
// RBI follows H directly here, while in the full layout the extra-base hits come between them;
// battingCells therefore branches after the first three counts.
const char* const CondensedHeadings[] = {"POS", "AB", "R", "H", "RBI"};

void headings(ResultLines& out, const HtmlBoxCells& cells, const QString& shortName, BoxLayout layout)
{
    cells.nameHeading(out, shortName);
    if (layout == BoxLayout::Full)
        for (const char* heading : FullHeadings)
            cells.figureHeading(out, heading);
    else
        for (const char* heading : CondensedHeadings)
            cells.figureHeading(out, heading);
    if (cells.result.withSeasonFigures())
        cells.figureHeading(out, "AVG");
}

// A batting row's cells, without "<tr>" and "</tr>".
void battingCells(
    ResultLines& out, const ResultGame& result, const GameSide& team, const GameBatterEntry& line, BoxLayout layout)
{
    out << "<td width='10%'>";
    out.escaped(line.PlayerName) << "</td><td width='1%'>";
    out.escaped(line.Position) << "</td>";
    for (int count : {line.AB, line.R, line.H})
        figureCell(out, count);
    if (layout == BoxLayout::Full) {
        for (int count : {line.Doubles, line.Triples, line.HR, line.RBI, line.BB, line.SO, line.SB, line.CS, line.HBP,
                 line.SH, line.SF})
            figureCell(out, count);
        if (const auto fielder = matchingFielder(team, line))
            for (int count : {fielder->PutOuts, fielder->Assists, fielder->DoublePlays, fielder->Errors,
                     fielder->GreatDefensivePlays})
                figureCell(out, count);
    } else {
        figureCell(out, line.RBI);
    }
    if (result.withSeasonFigures())
        if (const BattingCounts* record = battingRecordOf(team, line))
            figureCell(out, averageText(record->Avg));
}

// Each batting row, "<tr>" and its cells, kept to be written beside the other team's.
std::vector<ResultLines> battingRows(const ResultGame& result, Side side, BoxLayout layout)
{
    const GameSide& team = result.game->side(side);
    std::vector<ResultLines> rows;
    for (const GameBatterEntry* line : linesInBattingOrder(team, result.useDH)) {
        // The reference is used only until the next emplace_back, which may move the rows.
        ResultLines& row = rows.emplace_back();
        // The row's opening tag is kept with the cells but the closing one is not, so
        // writeCondensedBatting can add the home half before closing the row.
        row << "<tr>";
        battingCells(row, result, team, *line, layout);
    }
    return rows;
}

} // namespace

// Parts the two teams' halves in the condensed batting and pitching tables alike, which is why it
// stands outside the unnamed namespace.
const QString HtmlSpacerCell = QStringLiteral("<td width='3%'><b> </b></td>");

// The opening must end right after the "#" of its background attribute, because the colour digits
// follow at once. The look's text colour becomes the background and its back colour the lettering,
// so headings appear inverted. The font tag is left open for the caller to close.
void HtmlBoxCells::colouredOpening(ResultLines& out, const char* opening) const
{
    out << opening << colours.text << "><font color=#" << colours.back << ">";
}

// The short name is escaped because it is data. The font tag is closed only in the coloured case,
// the one in which colouredOpening opened it.
void HtmlBoxCells::nameHeading(ResultLines& out, const QString& shortName) const
{
    if (result.look.colours)
        colouredOpening(out, "<td width='10%'  bgcolor=#");
    else
        out << "<td width='10%'>";
    out << "<b>";
    out.escaped(shortName) << (result.look.colours ? "</b></font></td>" : "</b></td>");
}

// The figure is written as it is, without escaping, so it has to be a fixed heading such as "AB"
// and not text from the game.
void HtmlBoxCells::figureHeading(ResultLines& out, const char* figure) const
{
    if (result.look.colours)
        colouredOpening(out, "<td width='1%'  bgcolor=#");
    else
        out << "<td width='1%'>";
    out << "<b>" << figure << (result.look.colours ? "</b></font></td>" : "</b></td>");
}

void HtmlBoxCells::spacerHeading(ResultLines& out) const
{
    if (result.look.colours) {
        colouredOpening(out, "<td width='3%'  bgcolor=#");
        out << "<b>   </b></font></td>";
    } else {
        out << HtmlSpacerCell;
    }
}

void writeTeamBatting(ResultLines& lines, const HtmlBoxCells& cells, Side side)
{
    const ResultGame& result = cells.result;
    lines << TableTag << "<tr>";
    headings(lines, cells, result.game->side(side).Team.shortName, BoxLayout::Full);
    lines << "</tr>";
    lines.endLine();
    const GameSide& team = result.game->side(side);
    for (const GameBatterEntry* line : linesInBattingOrder(team, result.useDH)) {
        lines << "<tr>";
        battingCells(lines, result, team, *line, BoxLayout::Full);
        lines << "</tr>";
        lines.endLine();
    }
}

// The home lines set the pace and the visitors' rows are fitted beside them. With 9 visitors and
// 11 home batters, the last two rows have a blank left half; with 11 and 9, the last two end after
// the visitors' half.
void writeCondensedBatting(ResultLines& lines, const HtmlBoxCells& cells)
{
    const ResultGame& result = cells.result;
    const GameState& game = *result.game;
    lines << TableTag << "<tr>";
    headings(lines, cells, game.Visitor.Team.shortName, BoxLayout::Condensed);
    cells.spacerHeading(lines);
    headings(lines, cells, game.Home.Team.shortName, BoxLayout::Condensed);
    lines << "</tr>";
    lines.endLine();

    const std::vector<ResultLines> visitors = battingRows(result, Side::Visitor, BoxLayout::Condensed);
    const GameSide& home = game.Home;
    const auto homeLines = linesInBattingOrder(home, result.useDH);
    // One blank for each condensed heading after the name, five in all, and a sixth for the
    // average. A change to CondensedHeadings must be followed here, or the home half shifts
    // sideways.
    const int blankFigures = result.withSeasonFigures() ? 6 : 5;
    for (std::size_t k = 0; k < homeLines.size(); ++k) {
        if (k < visitors.size()) {
            lines << visitors[k];
        } else {
            // Brings its own opening row tag, since the stored visitors' row it stands in for
            // begins with one.
            lines << "<tr><td width='10%'> </td>";
            for (int cell = 0; cell < blankFigures; ++cell)
                lines << "<td width='1%'> </td>";
        }
        lines << HtmlSpacerCell;
        battingCells(lines, result, home, *homeLines[k], BoxLayout::Condensed);
        lines << "</tr>";
        lines.endLine();
    }
    for (std::size_t k = homeLines.size(); k < visitors.size(); ++k) {
        lines << visitors[k] << "</tr>";
        lines.endLine();
    }
}

void writeNotes(ResultLines& lines, const ResultGame& result, NotesOf whose)
{
    const GameState& game = *result.game;
    lines << TableTag;
    lines.endLine();
    bool first = true;
    for (const NoteCategory& category : noteCategories()) {
        // For both teams the visitors' entries come first and the home club's follow in the same
        // cell. A category without entries writes no row.
        QString entries;
        if (whose != NotesOf::Home)
            entries += noteEntries(game.Visitor, category, &htmlEscaped);
        if (whose != NotesOf::Visitors)
            entries += noteEntries(game.Home, category, &htmlEscaped);
        const QString opening = first && whose != NotesOf::Home ? QStringLiteral("<td width='30%'>")
                                                                : QStringLiteral("<td width='510%'>");
        first = false;
        // The label is filled in before the entries are joined on, so a percent sign and digit in
        // an entry is not taken for a placeholder.
        if (!entries.isEmpty())
            lines.line(QStringLiteral("<tr><td width='1%'><b>%1:</b></td>").arg(QLatin1String(category.label)) + opening
                + entries + QStringLiteral("</td></tr>"));
    }
    lines.line(QStringLiteral("</table>"));
}
