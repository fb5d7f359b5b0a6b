// The loaders the export and the web site share.
#include "reports/export/ExportSeason.h"

#include "reports/leaders/LeaderMinimums.h"

#include <stdexcept>

// Loads what the export and the web site both need from an ExportSeason and words their progress.
// The loaders read through the season's database pointer, which must be set, and leave the season
// itself unchanged. The progress texts share a fixed start and end that unitName cuts off again to
// name a failed unit, so the wording on both sides has to change together.
std::optional<HtmlColours> exportHtmlColours(const ExportSeason& season)
{
    if (!season.colours)
        return std::nullopt;
    return htmlColoursOf(season.colours->back, season.colours->fore);
}

BracketModel exportBracket(const ExportSeason& season)
{
    if (!season.bracketUnreadable.isEmpty())
        throw std::runtime_error(
            QStringLiteral("The tournament's bracket cannot be read: %1").arg(season.bracketUnreadable).toStdString());
    // A bracket that is merely absent, with no reason recorded, gives an empty model and no error.
    return season.bracket.value_or(BracketModel{});
}

TeamStatsModel loadExportTeam(const ExportSeason& season, const TeamListEntry& team, ExportProgress& progress)
{
    // A copy, because the season is const and the overlay belongs to this load alone.
    RosterLoadRules rules = season.rules;
    rules.ShowPostSeasonStats = season.source == Source::Tournament;
    LoadedTeamStats loaded = loadTeamStats(*season.db, season.source, rules, {team.TeamIdx, team.teamID});
    // A missing totals row is reported but does not end the load: the model is still titled and
    // returned.
    if (!loaded.totalsFound)
        progress.teamDataError(team.fullName);
    loaded.model.teamName = team.fullName;
    // The move is spelled out because a member of a local is not moved by a plain return.
    return std::move(loaded.model);
}

LeaderLists loadExportLeaders(const ExportSeason& season, LeaderKind kind)
{
    const LeaderMinimums minimums
        = leaderMinimums(averageTeamGames(*season.db, season.source), season.source, Place::Export);
    return loadLeaders(*season.db, season.source, kind, minimums);
}

QString progressText(ExportReport report)
{
    switch (report) {
    case ExportReport::Standings:
        return QStringLiteral("Exporting Standings - please wait ... ");
    case ExportReport::TeamVsTeam:
        return QStringLiteral("Exporting Team Vs Team - please wait ... ");
    case ExportReport::TeamStats:
        return QStringLiteral("Exporting Stats - please wait ... ");
    case ExportReport::PitchingLeaders:
        return QStringLiteral("Exporting Pitching Leaders - please wait ... ");
    case ExportReport::BattingLeaders:
        return QStringLiteral("Exporting Batting Leaders - please wait ... ");
    case ExportReport::LeagueStats:
        return QStringLiteral("Exporting League Stats - please wait ... ");
    case ExportReport::GameResults:
        return QStringLiteral("Exporting Game Results - please wait ... ");
    case ExportReport::InjuryReport:
        return QStringLiteral("Exporting Injury Report - please wait ... ");
    }
    return {};
}

QString teamProgressText(const QString& fullName)
{
    return QStringLiteral("Exporting Stats ") + fullName + QStringLiteral(" - please wait ... ");
}

// "Exporting Stats Boston - please wait ... " loses its first 10 characters and all from " -
// please wait", leaving "Stats Boston". A text with neither part, such as "Summary page", comes
// back as it is.
QString unitName(const QString& progressText)
{
    QString name = progressText;
    if (name.startsWith(QLatin1String("Exporting ")))
        name.remove(0, 10);
    if (const qsizetype wait = name.indexOf(QLatin1String(" - please wait")); wait >= 0)
        name.truncate(wait);
    return name;
}
