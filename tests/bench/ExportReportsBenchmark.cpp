// Processor time of the export window's work on the real 1985 season (26 teams) after a number
// of its games were played: every report into the workbook, the HTML document and the text file,
// and the web site. Usage: export_reports_benchmark [games, default 300]
#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "program/Program.h"
#include "reports/export/ExportDriver.h"
#include "reports/export/WebSite.h"
#include "support/CheckedSeasonRun.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double cpuSeconds(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 300;
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    SeasonRoadRequest request;
    request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    request.year = 1985;
    request.seasonName = QStringLiteral("1985 Season");
    request.gameLog = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
    const SeasonRoadOutcome built = buildSeasonFromLahman(*program, request, *standardSeasonGenerators());
    if (!built.built) {
        std::fprintf(stderr, "season not built: %s\n", qPrintable(built.error));
        return 1;
    }
    program->settings.ResultsFormat = QStringLiteral("H");
    CheckedRunOptions options;
    options.runSeed = 85;
    options.resultFiles = true;
    options.gameLimit = games;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);

    Database& db = seasonDatabase(*program);
    ExportSeason season;
    season.db = &db;
    season.seasonName = program->season.ActiveSeasonName;
    season.rules = rosterLoadRules(*program);
    season.teams = readAllTeams(db, 0);
    season.leagues = readLeagues(db);
    season.resultsFolder = gameResultsPath(program->app.DataPath, season.seasonName);
    season.colours = ReportColours{0x003F40, 0xFFFFFF};
    ExportChoices every;
    every.interLeague = every.teamStats = every.leagueStats = every.gameResults = every.injuryReport = true;

    std::printf("1985 season, %d teams, %d games posted\n", int(season.teams.size()), run.posted);
    const QDir out(folder.path());
    for (const auto& [name, form] :
        {std::pair{"workbook", ExportForm::Excel}, {"HTML", ExportForm::Html}, {"text", ExportForm::Text}}) {
        ExportProgress progress;
        ExportRun written;
        const double seconds = cpuSeconds([&] {
            written
                = exportReports(season, every, form, out.filePath(QStringLiteral("stats.%1").arg(int(form))), progress);
        });
        std::printf("every report as %-8s %6.3f s CPU%s\n", name, seconds, written.written ? "" : " (failed)");
    }
    ExportProgress progress;
    ExportRun site;
    const double seconds
        = cpuSeconds([&] { site = buildWebSite(season, every, out.filePath(QStringLiteral("Website")), progress); });
    std::printf(
        "web site (%d files)     %6.3f s CPU%s\n", int(site.files.size()), seconds, site.written ? "" : " (failed)");
    return 0;
}
