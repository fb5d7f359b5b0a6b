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
    return {};
}

// The pitcher's name with his decision and, with season figures, his record ("Name W(7-3)").
QString nameWithDecision(
    const ResultGame& result, const GameSide& team, const UsedPitcherSlot& pitcher, MarkStyle style)
{
    const PitcherRecord* record = result.withSeasonFigures() ? pitcherRecordOf(team, pitcher.PitcherID) : nullptr;
    return withDecision(htmlEscaped(pitcher.PitcherName), pitcher, marksOf(style, result.withSeasonFigures()), record);
}

QString figureCell(const QString& value)
{
    return QStringLiteral("<td width='1%'>") + value + QStringLiteral("</td>");
}

QString pitcherCells(
    const ResultGame& result, const GameSide& team, const UsedPitcherSlot& pitcher, BoxLayout layout, MarkStyle style)
{
    QString cells = QStringLiteral("<td width='10%'>") + nameWithDecision(result, team, pitcher, style)
        + QStringLiteral("</td>") + figureCell(inningsText(pitcher.IPOuts));
    const bool full = layout == BoxLayout::Full;
    const std::vector<int> figures = full
        ? std::vector<int>{pitcher.OppHits, pitcher.OppBB, pitcher.OppSO, pitcher.OppHR, pitcher.OppHBP,
            pitcher.OppRuns, pitcher.ER, pitcher.PitcherAutoOuts}
        : std::vector<int>{pitcher.OppHits, pitcher.OppBB, pitcher.OppSO, pitcher.OppRuns, pitcher.ER};
    for (int figure : figures)
        cells += figureCell(QString::number(figure));
    if (result.withSeasonFigures())
        if (const PitcherRecord* record = pitcherRecordOf(team, pitcher.PitcherID))
            cells += figureCell(eraText(record->ERA));
    return cells;
}

QString headings(const HtmlBoxCells& cells, const QString& shortName, BoxLayout layout)
{
    static const char* const full[] = {"IP", "H", "BB", "SO", "HR", "HBP", "R", "ER", "AO"};
    static const char* const condensed[] = {"IP", "H", "BB", "SO", "R", "ER"};
    QString row = cells.nameHeading(shortName);
    if (layout == BoxLayout::Full)
        for (const char* heading : full)
            row += cells.figureHeading(QLatin1String(heading));
    else
        for (const char* heading : condensed)
            row += cells.figureHeading(QLatin1String(heading));
    if (cells.result.withSeasonFigures())
        row += cells.figureHeading(QStringLiteral("ERA"));
    return row;
}

} // namespace

void writeTeamPitching(ResultLines& lines, const HtmlBoxCells& cells, Side side)
{
    const ResultGame& result = cells.result;
    const GameSide& team = result.game->side(side);
    lines.line(QStringLiteral("<table border='0' width='50%' id='table1'><tr>")
        + headings(cells, team.Team.shortName, BoxLayout::Full) + QStringLiteral("</tr>"));
    const MarkStyle style = side == Side::Visitor ? MarkStyle::Visitors : MarkStyle::FullHome;
    for (const UsedPitcherSlot& pitcher : team.UsedPitchers)
        lines.line(QStringLiteral("<tr>") + pitcherCells(result, team, pitcher, BoxLayout::Full, style)
            + QStringLiteral("</tr>"));
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));
}

void writeCondensedPitching(ResultLines& lines, const HtmlBoxCells& cells)
{
    const ResultGame& result = cells.result;
    const GameSide& visitors = result.game->Visitor;
    const GameSide& home = result.game->Home;
    lines.line(QStringLiteral("<table border='0' width='75%' id='table1'><tr>")
        + headings(cells, visitors.Team.shortName, BoxLayout::Condensed) + cells.spacerHeading()
        + headings(cells, home.Team.shortName, BoxLayout::Condensed) + QStringLiteral("</tr>"));

    std::vector<QString> visitorRows;
    for (const UsedPitcherSlot& pitcher : visitors.UsedPitchers)
        visitorRows.push_back(pitcherCells(result, visitors, pitcher, BoxLayout::Condensed, MarkStyle::Visitors));
    const int blankFigures = result.withSeasonFigures() ? 7 : 6;
    for (std::size_t k = 0; k < home.UsedPitchers.size(); ++k) {
        QString row = QStringLiteral("<tr>");
        if (k < visitorRows.size()) {
            row += visitorRows[k];
        } else {
            row += QStringLiteral("<td width='10%'> </td>");
            for (int cell = 0; cell < blankFigures; ++cell)
                row += figureCell(QStringLiteral(" "));
        }
        lines.line(row + HtmlSpacerCell
            + pitcherCells(result, home, home.UsedPitchers[k], BoxLayout::Condensed, MarkStyle::CondensedHome)
            + QStringLiteral("</tr>"));
    }
    for (std::size_t k = home.UsedPitchers.size(); k < visitorRows.size(); ++k)
        lines.line(QStringLiteral("<tr>") + visitorRows[k] + QStringLiteral("</tr>"));
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));
}
