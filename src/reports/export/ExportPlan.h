// What the export window writes: the ticked reports, how many units of work they make, the
// heading and title of each, and the workbook's sheets in the order the export leaves them.
#pragma once

#include "reports/kit/ReportSource.h"
#include "state/roster/TeamListEntry.h"

#include <QString>
#include <QStringList>

#include <vector>

// The reports of the export window, in the order the export writes them.
enum class ExportReport {
    Standings,
    TeamVsTeam, // the tournament bracket when the tournament window opened the export
    TeamStats,
    PitchingLeaders,
    BattingLeaders,
    LeagueStats,
    GameResults,
    InjuryReport,
};

// The window's ticks.
struct ExportChoices {
    bool standings = true;
    bool teamVsTeam = true;
    bool interLeague = false;
    bool battingLeaders = true;
    bool pitchingLeaders = true;
    bool teamStats = false;
    bool showPitcherBatting = false;
    bool includeLogos = false;
    bool leagueStats = false;
    bool gameResults = false;
    bool injuryReport = false;

    bool ticked(ExportReport report) const;
    // Whether any report is ticked (the colour, logo and pitcher-batting boxes are no reports).
    bool anyReport() const;
};

enum class ExportForm { Excel, Html, Text };

// The reports ticked for the source, in the export's order: no standings for the tournament.
std::vector<ExportReport> ticked(const ExportChoices& choices, Source source);

// The teams whose statistics are written: every team of the season, or the tournament's teams.
std::vector<TeamListEntry> reportTeams(const std::vector<TeamListEntry>& teams, Source source);

// The units of work of an export, the progress bar's maximum: one per ticked report, Team Stats
// one per team written (none when no team is).
int exportUnits(const ExportChoices& choices, Source source, const std::vector<TeamListEntry>& teams);

// "<H3><CENTER>", the name escaped, the title and "</CENTER></H3>".
QString htmlHeading(const QString& name, const QString& title);

// The name of a report's sheet (the leaders' board of every league for the leader reports): the
// season's name cut so that no name passes 30 characters, then the report's suffix.
QString exportSheetName(ExportReport report, const QString& seasonName);
// The bracket's sheet: the season's first 14 characters, then " Tourney Bracket".
QString bracketSheetName(const QString& seasonName);
// A league's leader board sheet: its short name, then " Batting Leaders" or " Pitching Leaders".
QString leagueBoardSheetName(ExportReport report, const QString& shortName);

// The names of the workbook's sheets as the export leaves them: the team sheets in team order,
// the league statistics, the batting boards (every league's first, then the leagues from the
// last), the pitching boards likewise, team versus team, the standings, the injury report, the
// game results, and the tournament bracket last (when it has a layout to be drawn in). Team
// sheets are named by the team. The tournament's boards are those of every league alone.
QStringList plannedSheetNames(const ExportChoices& choices, Source source, const QString& seasonName,
    const std::vector<TeamListEntry>& teams, const std::vector<LeagueEntry>& leagues, bool bracketDrawn);
