// The played 1985 season of the export tests.
#include "PlayedExportSeason.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

namespace {

// Plays the first 30 games of the season once and gives every caller the same program. The first
// call reaches the static in played(), whose constructor builds the season, sets the results
// format and plays; later calls reuse it. playedExportSeason() reads the teams again from the
// shared database at each call, so a change a test makes to the tables shows in later calls until
// it is undone.
constexpr int GamesPlayed = 30;

struct PlayedSeason {
    // Declared before the program because members are initialised in this order and makeProgram()
    // needs the folder; destruction runs the other way.
    TestDataFolder folder;
    std::unique_ptr<Program> program;

    PlayedSeason()
        : program(folder.makeProgram())
    {
        const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
        if (!built.built)
            ADD_FAILURE() << built.error.toStdString();
        program->settings.ResultsFormat = QStringLiteral("H");
        CheckedRunOptions options;
        options.runSeed = 85;
        options.resultFiles = true;
        options.gameLimit = GamesPlayed;
        const CheckedRunResult run = PlayCheckedSeason(*program, options);
        if (run.posted != GamesPlayed)
            ADD_FAILURE() << run.endMessage.toStdString();
    }
};

PlayedSeason& played()
{
    static PlayedSeason season;
    return season;
}

} // namespace

Program& playedExportProgram()
{
    return *played().program;
}

ExportSeason playedExportSeason(Source source)
{
    Program& program = playedExportProgram();
    Database& db = seasonDatabase(program);
    ExportSeason season;
    season.db = &db;
    season.source = source;
    season.seasonName = program.season.ActiveSeasonName;
    season.tourneyType = source == Source::Tournament ? QStringLiteral("T") : QString();
    season.rules = rosterLoadRules(program);
    season.teams = readAllTeams(db, 0);
    // Only the season's own export gets leagues; for a tournament the list stays empty.
    if (source == Source::Season) {
        season.leagues = readLeagues(db);
    }
    season.resultsFolder = gameResultsPath(program.app.DataPath, season.seasonName);
    return season;
}
