// Time of the export window's work: every report into the workbook, the HTML document and the
// text file, and the web site built and then rebuilt, in processor and wall-clock seconds. Either on the real 1985
// season (26 teams) built here with a number of its games played, or on a season of a data folder
// played beforehand (the whole 1985 season, say, played by tarquel-quickplay --results settings).
// Usage: export_reports_benchmark [games, default 300] [--instructions]
//        export_reports_benchmark --data-folder DIR --season NAME [--instructions]
// Each export also prints the process's peak memory after it (the workbook goes first, so its
// figure is the workbook's own peak). --instructions also prints each export's instructions,
// counted by callgrind (valgrind must be installed).
#include "app/Startup.h"
#include "data/SeasonActivation.h"
#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "program/Program.h"
#include "reports/export/ExportDriver.h"
#include "reports/export/WebSite.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include "CountedRun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>

namespace {

struct Seconds {
    double cpu = 0;
    double wall = 0;
};

// The most memory the process has held so far, in megabytes.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Each export, apart, for callgrind to count.
[[gnu::noinline]] ExportRun exportAs(
    const ExportSeason& season, const ExportChoices& every, ExportForm form, const QString& path)
{
    ExportProgress progress;
    return exportReports(season, every, form, path, progress);
}

Seconds timed(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    QElapsedTimer wall;
    wall.start();
    work();
    return {double(std::clock() - start) / CLOCKS_PER_SEC, double(wall.nsecsElapsed()) / 1e9};
}

// The real 1985 season with its first `games` games played and their result files written.
std::unique_ptr<Program> played1985(TestDataFolder& folder, int games)
{
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    if (!built.built) {
        std::fprintf(stderr, "season not built: %s\n", qPrintable(built.error));
        return nullptr;
    }
    program->settings.ResultsFormat = QStringLiteral("H");
    CheckedRunOptions options;
    options.runSeed = 85;
    options.resultFiles = true;
    options.gameLimit = games;
    PlayCheckedSeason(*program, options);
    return program;
}

// A season of a data folder, opened as the program opens it.
std::unique_ptr<Program> openedSeason(TestDataFolder& folder, const QString& dataFolder, const QString& name)
{
    auto program = std::make_unique<Program>(FakeServices::make(folder.fakes));
    program->app.DataPath = QFileInfo(dataFolder).absoluteFilePath();
    program->CommonDb = Database::open(program->app.DataPath + QStringLiteral("/DATA08/ZOLT Common.mdb"));
    if (!loadSettings(*program) || !OpenSeasonByName(*program, name)) {
        std::fprintf(stderr, "no season \"%s\" in %s\n", qPrintable(name), qPrintable(dataFolder));
        return nullptr;
    }
    return program;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CountedRun counted(argc, argv);
    const QStringList args = QStringList{app.arguments().value(0)} + counted.arguments();
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    if (args.size() == 5 && args[1] == QLatin1String("--data-folder") && args[3] == QLatin1String("--season"))
        program = openedSeason(folder, args[2], args[4]);
    else if (args.size() <= 2)
        program = played1985(folder, args.size() == 2 ? args[1].toInt() : 300);
    else
        std::fprintf(stderr, "usage: export_reports_benchmark [games] | --data-folder DIR --season NAME\n");
    if (!program)
        return 1;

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

    const int posted = int(db.scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toLong());
    const int resultFiles = int(QDir(season.resultsFolder).entryList(QDir::Files).size());
    std::printf("%s: %d teams, %d games played, %d result files\n", qPrintable(season.seasonName),
        int(season.teams.size()), posted, resultFiles);
    std::printf("peak before the exports %.1f MB\n", peakMegabytes());
    QTemporaryDir scratch;
    const QDir out(scratch.path());
    for (const auto& [name, form] :
        {std::pair{"workbook", ExportForm::Excel}, {"HTML", ExportForm::Html}, {"text", ExportForm::Text}}) {
        ExportRun written;
        const ExportForm as = form; // a lambda takes no structured binding in clang 14
        const Seconds seconds = timed(
            [&] { written = exportAs(season, every, as, out.filePath(QStringLiteral("stats.%1").arg(int(as)))); });
        std::printf("every report as %-9s %7.3f s CPU %7.3f s wall, peak %.1f MB%s\n", name, seconds.cpu, seconds.wall,
            peakMegabytes(), written.written ? "" : " (failed)");
    }
    for (const char* build : {"web site", "rebuilt"}) {
        ExportProgress progress;
        ExportRun site;
        const Seconds seconds
            = timed([&] { site = buildWebSite(season, every, out.filePath(QStringLiteral("Website")), progress); });
        std::printf("%-8s (%d files) %7.3f s CPU %7.3f s wall%s\n", build, int(site.files.size()), seconds.cpu,
            seconds.wall, site.written ? "" : " (failed)");
    }
    try {
        counted.report({{QStringLiteral("the three exports"), {QStringLiteral("(anonymous namespace)::exportAs")}, 1},
            {QStringLiteral("the web site twice"), {QStringLiteral("buildWebSite")}, 1}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
