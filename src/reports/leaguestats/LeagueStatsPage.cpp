// The guest's league statistics page.
#include "reports/leaguestats/LeagueStatsPage.h"

#include "reports/leaguestats/LeagueStatsWriters.h"

// Builds the model, renders it into lines in memory and then writes them in one call, whose status
// is returned. Only a season source gets passes for its leagues.
WriteStatus writeGuestLeagueStatsPage(Database& db, Source source, const QString& seasonName,
    const QString& tourneyType, const std::optional<HtmlColours>& colours, const QString& path)
{
    ResultLines lines;
    writeLeagueStatsHtml(buildLeagueStats(db, source, seasonName + seasonKindEnding(source, tourneyType),
                             {.leaguePasses = source == Source::Season}),
        Place::Guest, colours, lines);
    return writeWholeFile(path, lines.bytes());
}
