// The HTML pages' shared head, colours, cells and line score.
#include "game/writers/HtmlPage.h"

#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

namespace {

// Writes the top of a result page: the head with its title, then a line score of one heading row
// and a row for each team. Callers pass a LineScoreOpenings, so pages with different cell openings
// share one routine. The look chooses between coloured and plain cells throughout, and the
// openings matter only for coloured ones, apart from the table tag and the name width. The table
// is left open after the home row, so the caller must write its closing tag.
QString teamCell(const ResultGame& result, const HtmlColours& colours, const LineScoreOpenings& openings, Side side)
{
    const GameTeamRecord& team = result.game->side(side).Team;
    const bool visitors = side == Side::Visitor;
    const QString logoFile = visitors ? result.logos.VisitorLogoFile : result.logos.HomeLogoFile;
    const QString logo = hrefRelative(logoFile);
    // A team whose logo could not be placed beside the page shows its name alone.
    const bool withLogo = result.look.logos && !logoFile.isEmpty();
    const QString name = htmlEscaped(team.fullName);
    const QString width = openings.nameWidth;
    if (result.look.colours) {
        QString content = QStringLiteral("<b>");
        // This replaces the content rather than adding to it, so the literal has to repeat the
        // bold tag that the closing tags below rely on.
        if (withLogo)
            content = (visitors ? QStringLiteral("<b> <img align ='middle' src='")
                                : QStringLiteral("<b> <img  align ='middle' src='"))
                + logo + QStringLiteral("' width=75 height=75> ");
        return colouredCell(colours, QStringLiteral("<td width='%1'  bgcolor=#").arg(width),
            content + name + QStringLiteral("</b></font></td>"));
    }
    QString opening = QStringLiteral("<td width='%1'>").arg(width);
    // The width is filled in before the logo is joined on. A percent sequence in the logo's
    // address, such as %20, would otherwise be taken for a place marker by arg().
    if (withLogo)
        opening = (visitors ? QStringLiteral("<td width='%1'> <img  align ='middle'  src='")
                            : QStringLiteral("<td width='%1'> <img  align ='middle' src='"))
                      .arg(width)
            + logo + QStringLiteral("' width=75 height=75> ");
    return opening + name + QStringLiteral("</td>");
}

// A figure's cell, coloured after `colouredOpening` or plain.
template <class Figure>
void figureCell(ResultLines& out, const ResultGame& result, const HtmlColours& colours, const QString& colouredOpening,
    const Figure& figure)
{
    // A coloured cell is filled with colours.text and its figure drawn in colours.back. The plain
    // cell ignores the opening, and with it the centring.
    if (result.look.colours)
        out << colouredOpening << colours.text << "><font color=#" << colours.back << "><b>" << figure
            << "</b></font></td>";
    else
        out << "<td width='1%'>" << figure << "</td>";
}

// Shared by the R, H, E and LOB headings and by both teams' R, H and E cells; a team's LOB cell
// takes its opening from rowLob instead.
const char* const TotalOpening = "<td width='1%'  align ='center' bgcolor=#";

void teamRow(ResultLines& out, const ResultGame& result, const HtmlColours& colours, const LineScoreOpenings& openings,
    Side side)
{
    const GameState& game = *result.game;
    const GameSide& team = game.side(side);
    // Index into the rowInning and rowLob pairs, which hold the visitors first.
    const int at = side == Side::Visitor ? 0 : 1;
    const QString totalOpening = QLatin1String(TotalOpening);
    out << "<tr>" << teamCell(result, colours, openings, side);
    for (int inning = 1; inning <= game.Inning; ++inning) {
        const bool notPlayed = side == Side::Home && inning == 9 && game.HomeNinthNotPlayed;
        // The two calls cannot be merged with a conditional expression, since "x" and a run count
        // have different types and each needs its own instance of the template.
        if (notPlayed)
            figureCell(out, result, colours, openings.rowInning[at], "x");
        else
            figureCell(out, result, colours, openings.rowInning[at], team.runsInInning(inning));
    }
    for (int total : {int(team.Runs), int(team.Hits), int(team.Errors)})
        figureCell(out, result, colours, totalOpening, total);
    figureCell(out, result, colours, openings.rowLob[at], int(team.LOB));
    out << "</tr>";
    out.endLine();
}

} // namespace

HtmlColours htmlColoursOf(const ResultLook& look)
{
    return htmlColoursOf(look.backColor, look.foreColor);
}

void writePageHead(ResultLines& lines, const ResultGame& result, const QString& kind, bool withSeries)
{
    lines.line(QStringLiteral("<HTML>"));
    lines.line(bodyLine(result.look.colours ? std::optional(htmlColoursOf(result.look)) : std::nullopt));
    const GameState& game = *result.game;
    QString title = QStringLiteral("<H3><CENTER>") + htmlEscaped(game.Visitor.Team.fullName) + QStringLiteral(" @ ")
        + htmlEscaped(game.Home.Team.fullName) + QLatin1Char(' ') + kind + QLatin1Char(' ') + result.dateText();
    // The standing needs both the caller's request and a tournament game; the score sheet passes
    // false and so leaves it out even in a tournament.
    if (withSeries && result.tourneyMode)
        title += QStringLiteral("  ") + htmlEscaped(result.seriesStatusText);
    lines.line(title + QStringLiteral("</CENTER></H3>"));
    lines.line(QString());
}

void writeLineScore(ResultLines& lines, const ResultGame& result, const LineScoreOpenings& openings)
{
    const HtmlColours colours = htmlColoursOf(result.look);
    const bool coloured = result.look.colours;
    // The heading row is streamed piece by piece and becomes one line of the file at endLine().
    lines << openings.tableTag << "<tr>";
    if (coloured)
        lines << "<td width='" << openings.nameWidth << "'  bgcolor=#" << colours.text << "><font color=#"
              << colours.back << "><b>  </b></font></td>";
    else
        lines << "<td width='" << openings.nameWidth << "'><b>    </b></td>";
    const auto headingCell = [&](const QString& opening, const auto& text) {
        if (coloured)
            lines << opening << colours.text << "><font color=#" << colours.back << "><b>" << text
                  << "</b></font></td>";
        else
            lines << "<td width='1%'><b>" << text << "</b></td>";
    };
    // The same bound as in teamRow, which keeps the columns aligned: a game of 11 innings gives 1
    // name, 11 inning and 4 total cells in each of the three rows.
    for (int inning = 1; inning <= result.game->Inning; ++inning)
        headingCell(openings.headingInning, inning);
    const QString totalOpening = QLatin1String(TotalOpening);
    for (const char* total : {"R", "H", "E", "LOB"})
        headingCell(totalOpening, total);
    lines << "</tr>";
    lines.endLine();
    for (Side side : BothSides)
        teamRow(lines, result, colours, openings, side);
}
