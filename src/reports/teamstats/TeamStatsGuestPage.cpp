// The guest's team statistics page.
#include "reports/teamstats/TeamStatsWriters.h"

// Loads the teams one after another, retitles each model with the guest's full name and appends
// its HTML document to one shared buffer, which goes to the path in a single write.
WriteStatus writeGuestTeamStatsPage(Database& season, Source source, const RosterLoadRules& rules,
    const std::vector<GuestTeam>& teams, const std::optional<HtmlColours>& colours, const QString& path)
{
    ResultLines lines;
    for (const GuestTeam& guest : teams) {
        TeamStatsModel model = loadTeamStats(season, source, rules, guest.team).model;
        model.teamName = guest.fullName;
        writeTeamStatsHtml(model, Place::Guest, {}, {}, colours, lines);
    }
    return writeWholeFile(path, lines.bytes());
}
