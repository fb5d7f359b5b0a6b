// The export's plan: ticks, units of work, headings and sheet names.
#include "reports/export/ExportPlan.h"

#include "reports/kit/HtmlText.h"
#include "reports/kit/Names.h"

#include <algorithm>

namespace {

// Settles what an export contains, without writing any of it. The free ticked function narrows the
// person's choices to those the source allows, and both the unit count and the list of sheet names
// start from its result. The teams are narrowed by reportTeams for both in the same way.
// ExportOrder fixes the order of ticked's result, while plannedSheetNames follows an order of its
// own. A report left out of ExportOrder would never be seen as ticked by either function that
// loops over it.
constexpr ExportReport ExportOrder[]
    = {ExportReport::Standings, ExportReport::TeamVsTeam, ExportReport::TeamStats, ExportReport::PitchingLeaders,
        ExportReport::BattingLeaders, ExportReport::LeagueStats, ExportReport::GameResults, ExportReport::InjuryReport};

struct SheetSuffix {
    ExportReport report;
    int seasonKept; // characters of the season's name kept; 0: the whole name
    const char* suffix;
};

// The kept length and the suffix add up to 30 in each row that has a limit: 17 + 13 for " Team Vs
// Team", 13 + 17 for " Pitching Leaders". A changed suffix needs its number changed with it. Team
// Stats has no row, since its sheets take the teams' names.
constexpr SheetSuffix SheetSuffixes[] = {
    {ExportReport::Standings, 0, " Standings"},
    {ExportReport::TeamVsTeam, 17, " Team Vs Team"},
    {ExportReport::PitchingLeaders, 13, " Pitching Leaders"},
    {ExportReport::BattingLeaders, 14, " Batting Leaders"},
    {ExportReport::LeagueStats, 17, " League Stats"},
    {ExportReport::GameResults, 17, " Game Results"},
    {ExportReport::InjuryReport, 16, " Injury Report"},
};

} // namespace

// Answers from the tick alone. What the source rules out is left to the free ticked function.
bool ExportChoices::ticked(ExportReport report) const
{
    switch (report) {
    case ExportReport::Standings:
        return standings;
    case ExportReport::TeamVsTeam:
        return teamVsTeam;
    case ExportReport::TeamStats:
        return teamStats;
    case ExportReport::PitchingLeaders:
        return pitchingLeaders;
    case ExportReport::BattingLeaders:
        return battingLeaders;
    case ExportReport::LeagueStats:
        return leagueStats;
    case ExportReport::GameResults:
        return gameResults;
    case ExportReport::InjuryReport:
        return injuryReport;
    }
    return false;
}

bool ExportChoices::anyReport() const
{
    for (ExportReport report : ExportOrder)
        if (ticked(report))
            return true;
    return false;
}

// Walking ExportOrder, not the choices, is what gives the result its order and keeps it free of
// duplicates.
std::vector<ExportReport> ticked(const ExportChoices& choices, Source source)
{
    std::vector<ExportReport> reports;
    for (ExportReport report : ExportOrder)
        if (choices.ticked(report) && !(report == ExportReport::Standings && source == Source::Tournament))
            reports.push_back(report);
    return reports;
}

std::vector<TeamListEntry> reportTeams(const std::vector<TeamListEntry>& teams, Source source)
{
    std::vector<TeamListEntry> written;
    for (const TeamListEntry& team : teams)
        if (source == Source::Season || team.InTourney)
            written.push_back(team);
    return written;
}

// With Standings, Team Vs Team and Team Stats ticked and three teams, two of them in the
// tournament, a season makes 1 + 1 + 3 = 5 units and a tournament 0 + 1 + 2 = 3.
int exportUnits(const ExportChoices& choices, Source source, const std::vector<TeamListEntry>& teams)
{
    int units = 0;
    for (ExportReport report : ticked(choices, source))
        units += report == ExportReport::TeamStats ? int(reportTeams(teams, source).size()) : 1;
    return units;
}

QString htmlHeading(const QString& name, const QString& title)
{
    return QStringLiteral("<H3><CENTER>") + htmlEscaped(name) + htmlEscaped(title) + QStringLiteral("</CENTER></H3>");
}

QString exportSheetName(ExportReport report, const QString& seasonName)
{
    for (const SheetSuffix& entry : SheetSuffixes)
        if (entry.report == report)
            return (entry.seasonKept == 0 ? seasonName : cutName(seasonName, entry.seasonKept))
                + QLatin1String(entry.suffix);
    // Reached for a report without a row in SheetSuffixes, which is Team Stats.
    return seasonName;
}

QString leagueBoardSheetName(ExportReport report, const QString& shortName)
{
    return shortName
        + (report == ExportReport::BattingLeaders ? QStringLiteral(" Batting Leaders")
                                                  : QStringLiteral(" Pitching Leaders"));
}

QString bracketSheetName(const QString& seasonName)
{
    // The suffix has 16 characters, so 14 kept ones make 30 at most.
    return cutName(seasonName, 14) + QStringLiteral(" Tourney Bracket");
}

QStringList plannedSheetNames(const ExportChoices& choices, Source source, const QString& seasonName,
    const std::vector<TeamListEntry>& teams, const std::vector<LeagueEntry>& leagues, bool bracketDrawn)
{
    const std::vector<ExportReport> reports = ticked(choices, source);
    const auto has
        = [&](ExportReport report) { return std::find(reports.begin(), reports.end(), report) != reports.end(); };
    QStringList names;
    if (has(ExportReport::TeamStats))
        for (const TeamListEntry& team : reportTeams(teams, source))
            names << team.fullName;
    if (has(ExportReport::LeagueStats))
        names << exportSheetName(ExportReport::LeagueStats, seasonName);
    for (ExportReport leaders : {ExportReport::BattingLeaders, ExportReport::PitchingLeaders}) {
        if (!has(leaders))
            continue;
        names << exportSheetName(leaders, seasonName);
        // Walked backwards: leagues A and B give the season's board, then B's, then A's.
        if (source == Source::Season)
            for (auto league = leagues.rbegin(); league != leagues.rend(); ++league)
                names << leagueBoardSheetName(leaders, league->shortName);
    }
    if (has(ExportReport::TeamVsTeam) && source == Source::Season)
        names << exportSheetName(ExportReport::TeamVsTeam, seasonName);
    if (has(ExportReport::Standings))
        names << exportSheetName(ExportReport::Standings, seasonName);
    if (has(ExportReport::InjuryReport))
        names << exportSheetName(ExportReport::InjuryReport, seasonName);
    if (has(ExportReport::GameResults))
        names << exportSheetName(ExportReport::GameResults, seasonName);
    // The same tick as Team Vs Team above, but the tournament's sheet goes last, and without a
    // layout it adds no name.
    if (has(ExportReport::TeamVsTeam) && source == Source::Tournament && bracketDrawn)
        names << bracketSheetName(seasonName);
    return names;
}
