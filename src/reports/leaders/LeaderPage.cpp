// The leaders page and the guest's leaders page.
#include "reports/leaders/LeaderPage.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "reports/leaders/LeaderBoards.h"

namespace {

// Frames the board tables as HTML pages and writes the guest's file. writeLeadersPage appends one
// page to the lines it is given, and writeGuestLeadersPage calls it once per league on the same
// lines, so a season with two leagues gives one file holding two complete HTML documents. The file
// is written once, after the last page.
constexpr int GuestRows = 10;

} // namespace

void writeLeadersPage(const LeaderLists& boards, LeaderKind kind, const QString& heading, int rows,
    const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    lines.line(QStringLiteral("<HTML>"));
    lines.line(bodyLine(colours));
    lines.line(QStringLiteral("<H3><CENTER>") + htmlEscaped(heading) + QLatin1Char(' ') + leadersName(kind)
        + QStringLiteral("</CENTER></H3>"));
    lines.line(QString());
    writeLeadersHtml(boards, kind, rows, colours, lines);
    lines.line(QStringLiteral("</BODY>"));
    lines.line(QStringLiteral("</HTML>"));
}

WriteStatus writeGuestLeadersPage(Database& db, LeaderKind kind, Source source, const QString& seasonName,
    const QString& tourneyType, const std::optional<HtmlColours>& colours, const QString& path)
{
    ResultLines lines;
    // The lists are read once, with minimums from the average over all teams, so each league's
    // page applies the same thresholds and differs only in how the lists are cut.
    const LeaderLists lists
        = loadLeaders(db, source, kind, leaderMinimums(averageTeamGames(db, source), source, Place::Guest));
    if (source == Source::Season) {
        for (const LeagueEntry& league : readLeagues(db))
            writeLeadersPage(cutBoards(lists, league.lgIdx, GuestRows), kind, league.lgName, GuestRows, colours, lines);
    } else {
        // This single page covers all the clubs, so 0 is passed in place of a league's index.
        writeLeadersPage(cutBoards(lists, 0, GuestRows), kind, seasonName + seasonKindEnding(source, tourneyType),
            GuestRows, colours, lines);
    }
    return writeWholeFile(path, lines.bytes());
}

QString guestLeadersPageName(LeaderKind kind)
{
    return QString(leadersName(kind)).replace(QLatin1Char(' '), QLatin1Char('_'))
        + QStringLiteral("_To_InternetGuest.htm");
}
