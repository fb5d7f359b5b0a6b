// The standings page and the guest's standings page.
#include "reports/standings/StandingsPage.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "reports/standings/StandingsWriters.h"

// Frames the standings tables as a complete HTML page and, for the guest, gathers such pages in
// memory before a single write to disk. The page writer appends to the ResultLines it is handed
// and clears nothing, so calling it again on the same lines puts a second page after the first.
void writeStandingsPage(const StandingsModel& model, const QString& seasonName,
    const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    lines.line(QStringLiteral("<HTML>"));
    lines.line(bodyLine(colours));
    lines.line(QStringLiteral("<H3><CENTER>") + htmlEscaped(seasonName) + QStringLiteral(" Standings</CENTER></H3>"));
    lines.line(QString());
    writeStandingsHtml(model, colours, lines);
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
}

// Both limits must hold: five divisions in two leagues give tabs, while four divisions in two
// leagues, or six in four, do not.
bool standingsLeagueTabs(int leagueCount, int divisionCount)
{
    return divisionCount > 4 && leagueCount >= 2 && leagueCount <= 3;
}

WriteStatus writeGuestStandingsPage(
    Database& db, const QString& seasonName, const std::optional<HtmlColours>& colours, const QString& path)
{
    const int leagueCount = int(readLeagues(db).size());
    ResultLines lines;
    if (standingsLeagueTabs(leagueCount, int(readDivisions(db).size()))) {
        for (int tab = 0; tab < leagueCount; ++tab)
            writeStandingsPage(buildStandings(db, {tab, false}), seasonName, colours, lines);
    } else {
        writeStandingsPage(buildStandings(db), seasonName, colours, lines);
    }
    return writeWholeFile(path, lines.bytes());
}
