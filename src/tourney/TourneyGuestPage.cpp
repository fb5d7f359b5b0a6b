/*
 * Writes a stored tournament's bracket as an HTML page. The team list is loaded first,
 * tourneyBracket turns it into a model, and showSeriesStatus then puts the standings over that
 * model's labels, so it must run before the model is written out as lines.
 */
#include "tourney/TourneyGuestPage.h"

#include "reports/bracket/BracketWriters.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportSource.h"
#include "tourney/TourneyBracket.h"
#include "tourney/TourneyTeamList.h"

WriteStatus writeGuestBracketPage(
    Database& db, const QString& tourneyType, const QString& seasonName, const QString& path)
{
    TourneyTeamList list;
    LoadTourneyTeams(db, tourneyType, list);
    BracketModel bracket = tourneyBracket(list, list.BracketSize, tourneyType == QLatin1String("D"), true);
    // The returned count is not needed here: series it could not describe keep their text.
    showSeriesStatus(db, bracket);
    ResultLines lines;
    lines.line(QStringLiteral("<HTML>"));
    lines.line(bodyLine(std::nullopt));
    lines.line(QStringLiteral("<H3><CENTER>")
        + htmlEscaped(seasonName + seasonKindEnding(Source::Tournament, tourneyType))
        + QStringLiteral(" Tourney Bracket</CENTER></H3>"));
    lines.line(QString());
    writeBracketHtml(bracket, lines);
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
    return writeWholeFile(path, lines.bytes());
}
