// What the export and the web site read: the season or tournament being written, the way they
// tell their progress, and the loaders both call for a team's page and the leader boards.
#pragma once

#include "data/roster/RosterLoadRules.h"
#include "reports/bracket/BracketModel.h"
#include "reports/export/ExportPlan.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/leaders/LeaderLists.h"
#include "reports/teamstats/TeamStatsModel.h"

#include <QString>

#include <optional>
#include <vector>

class Database;

// The season (or tournament) the reports are written from.
struct ExportSeason {
    Database* db = nullptr;
    Source source = Source::Season;
    QString seasonName;
    QString tourneyType; // "P", "T", "D" or empty
    RosterLoadRules rules; // the roster order; the tournament overlay is set by the source
    std::vector<TeamListEntry> teams; // every team, the tournament's marked
    std::vector<LeagueEntry> leagues; // none for the tournament
    std::optional<BracketModel> bracket; // the tournament's bracket, shown in place of team vs team
    QString bracketUnreadable; // why the tournament's bracket could not be read; its report fails with it
    QString resultsFolder; // the season's "Game Results" folder
    std::optional<ReportColours> colours; // the report colours, when the export takes them
};

// How a run tells its progress and hears a request to stop. Each unit of work is announced with
// its text, then counted done.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;
    virtual void begin(const QString& caption, int units) { (void)caption, (void)units; }
    virtual void step(const QString& text) { (void)text; }
    virtual void advance() { }
    // Asked between units: true ends the run there, with nothing written.
    virtual bool stopRequested() { return false; }
    // A team whose totals row was not found; its figures are written as zeros.
    virtual void teamDataError(const QString& fullName) { (void)fullName; }
};

// How a run ended.
struct ExportRun {
    bool written = false;
    bool stopped = false;
    QString failedReport; // what was being written when it failed ("Standings", "Stats Boston")
    QString error;
    QStringList files; // what was written: the file, or the web site's files
    QString notice; // what a person must know of a written export it lacks; empty when nothing
};

// The page colours of the report colours, when the export takes them.
std::optional<HtmlColours> exportHtmlColours(const ExportSeason& season);

// The tournament's bracket to write; raises std::runtime_error, naming why, when it could not be
// read, so that no export shows an empty bracket as the tournament's.
BracketModel exportBracket(const ExportSeason& season);

// A team's statistics for the export: read under the source's overlay, titled by the team's full
// name. Reports a missing totals row to the progress.
TeamStatsModel loadExportTeam(const ExportSeason& season, const TeamListEntry& team, ExportProgress& progress);

// The leader lists of a kind under the export's qualifying minimums.
LeaderLists loadExportLeaders(const ExportSeason& season, LeaderKind kind);

// The rows of each export board.
inline constexpr int ExportLeaderCount = 10;

// The progress texts.
QString progressText(ExportReport report);
QString teamProgressText(const QString& fullName);
// What a progress text names: "Standings" of "Exporting Standings - please wait ... ".
QString unitName(const QString& progressText);
