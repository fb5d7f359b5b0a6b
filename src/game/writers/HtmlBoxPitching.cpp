// The HTML box score's pitching tables: each team's, or both teams' side by side.
#include "game/record/ScoreMarks.h"
#include "game/writers/HtmlBoxTables.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"

#include <vector>

namespace {

// Where a pitcher's row stands: its decision marks differ.
enum class MarkStyle { Visitors, CondensedHome, FullHome };

using Marks = DecisionMarks;

// With season figures the marks have no parentheses, because the pitcher's record follows in its
// own, as in "W(7-3)"; without them the mark itself is bracketed, as in "(W)". The styles differ
// only in the spaces around the marks, and HTML shows a run of spaces as one.
Marks marksOf(MarkStyle style, bool withSeasonFigures)
{
    switch (style) {
    case MarkStyle::Visitors:
        return withSeasonFigures ? Marks{" W", " L", " SV"} : Marks{" (W)", " (L)", " (SV)"};
    case MarkStyle::CondensedHome:
        return withSeasonFigures ? Marks{" W", " L", " SV"} : Marks{" (W)", " (L) ", " (SV)"};
    case MarkStyle::FullHome:
        return withSeasonFigures ? Marks{"  W ", "  L ", "  SV "} : Marks{" (W) ", " (L) ", " (SV) "};
    }
    // Each named style returns above; this gives empty marks for any other value and keeps a
    // return on every path.
    return {};
}

// The pitcher's name with his decision and, with season figures, his record ("Name W(7-3)").
QString nameWithDecision(
    const ResultGame& result, const GameSide& team, const UsedPitcherSlot& pitcher, MarkStyle style)
{
    // Stays null without season figures, so the name then carries a decision but no record.
    const PitcherRecord* record = result.withSeasonFigures() ? pitcherRecordOf(team, pitcher.PitcherID) : nullptr;
    // The name is escaped here, before the marks are joined on, because pitcherCells writes the
    // finished text as it is.
    return withDecision(htmlEscaped(pitcher.PitcherName), pitcher, marksOf(style, result.withSeasonFigures()), record);
}

void figureCell(ResultLines& out, const QString& value)
{
    out << "<td width='1%'>" << value << "</td>";
}

// Gives the cells without row tags, so the same code serves a one-team row and either half of a
// shared row. The figures must keep the order of the lists in `headings`: innings and eight counts
// in the full layout, innings and five counts in the condensed one.
void pitcherCells(ResultLines& out, const ResultGame& result, const GameSide& team, const UsedPitcherSlot& pitcher,
    BoxLayout layout, MarkStyle style)
{
    out << "<td width='10%'>" << nameWithDecision(result, team, pitcher, style) << "</td>";
    // The slot counts outs, not innings, so the figure is turned into innings text first.
    figureCell(out, inningsText(pitcher.IPOuts));
    const auto figure = [&](int value) { out << "<td width='1%'>" << value << "</td>"; };
    if (layout == BoxLayout::Full)
        for (int value : {pitcher.OppHits, pitcher.OppBB, pitcher.OppSO, pitcher.OppHR, pitcher.OppHBP, pitcher.OppRuns,
                 pitcher.ER, pitcher.PitcherAutoOuts})
            figure(value);
    else
        for (int value : {pitcher.OppHits, pitcher.OppBB, pitcher.OppSO, pitcher.OppRuns, pitcher.ER})
            figure(value);
    if (result.withSeasonFigures())
        if (const PitcherRecord* record = pitcherRecordOf(team, pitcher.PitcherID))
            figureCell(out, eraText(record->ERA));
}

// HR, HBP and AO appear only in the full list. The first two stand between SO and R, so the
// condensed list is not simply the start of the full one and is kept apart.
void headings(ResultLines& out, const HtmlBoxCells& cells, const QString& shortName, BoxLayout layout)
{
    static const char* const full[] = {"IP", "H", "BB", "SO", "HR", "HBP", "R", "ER", "AO"};
    static const char* const condensed[] = {"IP", "H", "BB", "SO", "R", "ER"};
    cells.nameHeading(out, shortName);
    if (layout == BoxLayout::Full)
        for (const char* heading : full)
            cells.figureHeading(out, heading);
    else
        for (const char* heading : condensed)
            cells.figureHeading(out, heading);
    if (cells.result.withSeasonFigures())
        cells.figureHeading(out, "ERA");
}

} // namespace

void writeTeamPitching(ResultLines& lines, const HtmlBoxCells& cells, Side side)
{
    const ResultGame& result = cells.result;
    const GameSide& team = result.game->side(side);
    lines << "<table border='0' width='50%' id='table1'><tr>";
    headings(lines, cells, team.Team.shortName, BoxLayout::Full);
    lines << "</tr>";
    lines.endLine();
    const MarkStyle style = side == Side::Visitor ? MarkStyle::Visitors : MarkStyle::FullHome;
    // Pitchers appear in the order in which UsedPitchers holds them; nothing is sorted here. A
    // side with none still gets its heading row and a closed table.
    for (const UsedPitcherSlot& pitcher : team.UsedPitchers) {
        lines << "<tr>";
        pitcherCells(lines, result, team, pitcher, BoxLayout::Full, style);
        lines << "</tr>";
        lines.endLine();
    }
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));
}

// Pairs the teams' pitchers by their place in UsedPitchers, not by any link between them. With 5
// visitors and 3 home pitchers, rows 0 to 2 hold both and rows 3 and 4 the visitors alone.
void writeCondensedPitching(ResultLines& lines, const HtmlBoxCells& cells)
{
    const ResultGame& result = cells.result;
    const GameSide& visitors = result.game->Visitor;
    const GameSide& home = result.game->Home;
    lines << "<table border='0' width='75%' id='table1'><tr>";
    headings(lines, cells, visitors.Team.shortName, BoxLayout::Condensed);
    cells.spacerHeading(lines);
    headings(lines, cells, home.Team.shortName, BoxLayout::Condensed);
    lines << "</tr>";
    lines.endLine();

    // These rows hold cells only. Unlike the stored batting rows they lack the opening row tag, so
    // both loops below write it themselves.
    std::vector<ResultLines> visitorRows;
    for (const UsedPitcherSlot& pitcher : visitors.UsedPitchers)
        pitcherCells(visitorRows.emplace_back(), result, visitors, pitcher, BoxLayout::Condensed, MarkStyle::Visitors);
    // Six condensed headings follow the name, and ERA makes a seventh with season figures. The
    // number must follow the condensed list in `headings` to keep the home half under its own
    // headings.
    const int blankFigures = result.withSeasonFigures() ? 7 : 6;
    for (std::size_t k = 0; k < home.UsedPitchers.size(); ++k) {
        lines << "<tr>";
        if (k < visitorRows.size()) {
            lines << visitorRows[k];
        } else {
            // Stands in for the wider name cell, which blankFigures does not count: without season
            // figures a missing visitor takes 1 + 6 = 7 cells.
            lines << "<td width='10%'> </td>";
            for (int cell = 0; cell < blankFigures; ++cell)
                lines << "<td width='1%'> </td>";
        }
        lines << HtmlSpacerCell;
        pitcherCells(lines, result, home, home.UsedPitchers[k], BoxLayout::Condensed, MarkStyle::CondensedHome);
        lines << "</tr>";
        lines.endLine();
    }
    // Starts where the home pitchers ended, so it does nothing when the home club used as many or
    // more. These rows stop after the visitors' cells, with no spacer or blanks for the home half.
    for (std::size_t k = home.UsedPitchers.size(); k < visitorRows.size(); ++k) {
        lines << "<tr>" << visitorRows[k] << "</tr>";
        lines.endLine();
    }
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));
}
