// The HTML box score's batting tables and notes, and the heading cells of all its tables.
#include "game/writers/HtmlBoxTables.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

#include <vector>

namespace {

const QString TableTag = QStringLiteral("<table border='0' width='75%' id='table1'>");

QString figureCell(const QString& value)
{
    return QStringLiteral("<td width='1%'>") + value + QStringLiteral("</td>");
}

QString figureCell(int value)
{
    return figureCell(QString::number(value));
}

const char* const FullHeadings[] = {"POS", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "SB", "CS", "HBP", "SH",
    "SF", "PO", "A", "DP", "E", "GDP"};
const char* const CondensedHeadings[] = {"POS", "AB", "R", "H", "RBI"};

QString headings(const HtmlBoxCells& cells, const QString& shortName, BoxLayout layout)
{
    QString row = cells.nameHeading(shortName);
    if (layout == BoxLayout::Full)
        for (const char* heading : FullHeadings)
            row += cells.figureHeading(QLatin1String(heading));
    else
        for (const char* heading : CondensedHeadings)
            row += cells.figureHeading(QLatin1String(heading));
    if (cells.result.withSeasonFigures())
        row += cells.figureHeading(QStringLiteral("AVG"));
    return row;
}

// A batting row's cells, without "<tr>" and "</tr>".
QString battingCells(const ResultGame& result, const GameSide& team, const GameBatterEntry& line, BoxLayout layout)
{
    QString cells = QStringLiteral("<td width='10%'>") + htmlEscaped(line.PlayerName) + QStringLiteral("</td>")
        + figureCell(htmlEscaped(line.Position)) + figureCell(line.AB) + figureCell(line.R) + figureCell(line.H);
    if (layout == BoxLayout::Full) {
        for (int count : {line.Doubles, line.Triples, line.HR, line.RBI, line.BB, line.SO, line.SB, line.CS, line.HBP,
                 line.SH, line.SF})
            cells += figureCell(count);
        if (const GameFielderEntry* fielder = matchingFielder(team, line))
            for (int count : {fielder->PutOuts, fielder->Assists, fielder->DoublePlays, fielder->Errors,
                     fielder->GreatDefensivePlays})
                cells += figureCell(count);
    } else {
        cells += figureCell(line.RBI);
    }
    if (result.withSeasonFigures())
        if (const BattingCounts* record = battingRecordOf(team, line))
            cells += figureCell(averageText(record->Avg));
    return cells;
}

std::vector<QString> battingRows(const ResultGame& result, Side side, BoxLayout layout)
{
    const GameSide& team = result.game->side(side);
    std::vector<QString> rows;
    for (const GameBatterEntry* line : linesInBattingOrder(team, result.useDH))
        rows.push_back(QStringLiteral("<tr>") + battingCells(result, team, *line, layout));
    return rows;
}

} // namespace

const QString HtmlSpacerCell = QStringLiteral("<td width='3%'><b> </b></td>");

QString HtmlBoxCells::nameHeading(const QString& shortName) const
{
    if (result.look.colours)
        return colouredCell(colours, QStringLiteral("<td width='10%'  bgcolor=#"),
            QStringLiteral("<b>") + htmlEscaped(shortName) + QStringLiteral("</b></font></td>"));
    return QStringLiteral("<td width='10%'><b>") + htmlEscaped(shortName) + QStringLiteral("</b></td>");
}

QString HtmlBoxCells::figureHeading(const QString& figure) const
{
    if (result.look.colours)
        return colouredCell(colours, QStringLiteral("<td width='1%'  bgcolor=#"),
            QStringLiteral("<b>") + figure + QStringLiteral("</b></font></td>"));
    return QStringLiteral("<td width='1%'><b>") + figure + QStringLiteral("</b></td>");
}

QString HtmlBoxCells::spacerHeading() const
{
    if (result.look.colours)
        return colouredCell(
            colours, QStringLiteral("<td width='3%'  bgcolor=#"), QStringLiteral("<b>   </b></font></td>"));
    return HtmlSpacerCell;
}

void writeTeamBatting(ResultLines& lines, const HtmlBoxCells& cells, Side side)
{
    const ResultGame& result = cells.result;
    lines.line(TableTag + QStringLiteral("<tr>")
        + headings(cells, result.game->side(side).Team.shortName, BoxLayout::Full) + QStringLiteral("</tr>"));
    for (const QString& row : battingRows(result, side, BoxLayout::Full))
        lines.line(row + QStringLiteral("</tr>"));
}

void writeCondensedBatting(ResultLines& lines, const HtmlBoxCells& cells)
{
    const ResultGame& result = cells.result;
    const GameState& game = *result.game;
    lines.line(TableTag + QStringLiteral("<tr>") + headings(cells, game.Visitor.Team.shortName, BoxLayout::Condensed)
        + cells.spacerHeading() + headings(cells, game.Home.Team.shortName, BoxLayout::Condensed)
        + QStringLiteral("</tr>"));

    const std::vector<QString> visitors = battingRows(result, Side::Visitor, BoxLayout::Condensed);
    const GameSide& home = game.Home;
    const auto homeLines = linesInBattingOrder(home, result.useDH);
    const int blankFigures = result.withSeasonFigures() ? 6 : 5;
    for (std::size_t k = 0; k < homeLines.size(); ++k) {
        QString row;
        if (k < visitors.size()) {
            row = visitors[k];
        } else {
            row = QStringLiteral("<tr><td width='10%'> </td>");
            for (int cell = 0; cell < blankFigures; ++cell)
                row += figureCell(QStringLiteral(" "));
        }
        lines.line(row + HtmlSpacerCell + battingCells(result, home, *homeLines[k], BoxLayout::Condensed)
            + QStringLiteral("</tr>"));
    }
    for (std::size_t k = homeLines.size(); k < visitors.size(); ++k)
        lines.line(visitors[k] + QStringLiteral("</tr>"));
}

void writeNotes(ResultLines& lines, const ResultGame& result, NotesOf whose)
{
    const GameState& game = *result.game;
    lines.line(TableTag);
    bool first = true;
    for (const NoteCategory& category : noteCategories()) {
        QString entries;
        if (whose != NotesOf::Home)
            entries += noteEntries(game.Visitor, category, &htmlEscaped);
        if (whose != NotesOf::Visitors)
            entries += noteEntries(game.Home, category, &htmlEscaped);
        const QString opening = first && whose != NotesOf::Home ? QStringLiteral("<td width='30%'>")
                                                                : QStringLiteral("<td width='510%'>");
        first = false;
        if (!entries.isEmpty())
            lines.line(QStringLiteral("<tr><td width='1%'><b>%1:</b></td>").arg(QLatin1String(category.label)) + opening
                + entries + QStringLiteral("</td></tr>"));
    }
    lines.line(QStringLiteral("</table>"));
}
