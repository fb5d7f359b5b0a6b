// Players imported onto the real 1985 season's clubs take the field: a batter and a starter from
// other clubs are imported with their charts, the clubs' computer managers are generated again
// from actual usage, and the first scheduled games play with every play checked and the books
// balanced.
#include "support/CheckedSeasonRun.h"
#include "support/TestDataFolder.h"

#include "charts/manager/ComputerManagerGeneration.h"
#include "charts/manager/ComputerManagerTeam.h"
#include "league/addplayer/LahmanPlayerSearch.h"
#include "league/addplayer/LahmanPlayerSeasons.h"
#include "league/addplayer/PlayerImport.h"
#include "program/Program.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

// Builds the 1985 season from the Lahman and Retrosheet test files, imports one batter and one
// pitcher into new clubs, and then plays 150 games under full checking. Each import runs in a
// fixed order: find the player, load his seasons, run the import, then generate the club's
// computer manager from the changed roster. At the end the players' own rows must show games
// played.
TEST(ImportedPlayersPlay, ImportedBatterAndStarterPlayForTheirNewClubs)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    SeasonRoadRequest request;
    request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    request.year = 1985;
    request.seasonName = QStringLiteral("1985 Season");
    request.gameLog = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
    const SeasonRoadOutcome built = buildSeasonFromLahman(*program, request, *standardSeasonGenerators());
    // Stops here on failure, because SeasonDb is dereferenced next.
    ASSERT_TRUE(built.built) << built.error.toStdString();
    Database& db = *program->season.SeasonDb;
    LahmanOpenResult opened = openLahmanSource(request.lahmanFile);
    ASSERT_EQ(opened.status, LahmanOpenStatus::Loaded);
    // This refers to the database inside opened, so opened has to stay alive through the imports.
    Database& lahman = opened.source->db();

    const struct {
        const char* filter;
        const char* team;
    } imports[] = {{"wade boggs", "BAL"}, {"dwight gooden", "TOR"}};
    for (const auto& wanted : imports) {
        // Takes the first match; at() throws if the filter finds nobody.
        const LahmanPlayerEntry player = searchLahmanPlayers(lahman, wanted.filter).at(0);
        const PlayerSeasons seasons = LoadLahmanPlayerSeasons(lahman, player.playerID);
        PlayerImportRequest importing;
        importing.teamID = wanted.team;
        // The league index comes from the club he joins.
        importing.lgIdx = qint16(
            db.scalar(QStringLiteral("SELECT lgIdx FROM ZOLTTeams WHERE teamID = ?"), {importing.teamID}).toInt64());
        importing.ImportPlayerID = player.playerID;
        importing.ImportPlayerName = player.name;
        importing.ImportBatsColor = batsColourOf(player.bats);
        importing.ImportThrowsColor = throwsColourOf(player.throws);
        // Picks the first listed season alone.
        importing.selected = {0};
        // Both new clubs are in the AL, so both imports use that league's 1985 era.
        const auto era = LoadImportYearEffect(*program->CommonDb, 1985, QStringLiteral("AL"));
        ASSERT_TRUE(era);
        importing.SelectedEraID = era->EraId;
        importing.paFactorText = QString::number(era->PAFactor);
        importing.pitcherOutText = QStringLiteral("1");
        const PlayerImportResult result = runPlayerImport(db, *program->CommonDb, seasons, importing, program->dice());
        ASSERT_TRUE(result.imported) << result.message.toStdString();

        ManagerOptions generation;
        generation.GenBasedOnUsage = true;
        generation.GenLineups = true;
        generation.GenDepthCharts = true;
        generation.GenStarters = true;
        generation.GenClosers = true;
        generation.GenRelievers = true;
        // Loaded after the import, so that the newcomer is on the roster the lineups and staff are
        // generated from.
        ComputerManagerTeam roster = loadComputerManagerTeam(db, importing.teamID);
        const ManagerReport report
            = generateComputerManagerPasses(db, roster, DHLineupChoice::DHAndNoDHLineups, generation);
        ASSERT_EQ(report.outcome, ManagerOutcome::Generated) << wanted.team;
    }

    CheckedRunOptions options;
    // A fixed seed makes a failing run repeatable.
    options.runSeed = 1985;
    options.gameLimit = 150;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    EXPECT_EQ(run.games, 150) << run.endMessage.toStdString();
    // Prints at most the first five violations; an empty list joins to an empty string.
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(run.gamesAsking, 0);
    EXPECT_EQ(run.gamesStopped, 0);
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");
    // Filtering on the new club as well as the player keeps a row at his former club from
    // satisfying the check.
    EXPECT_GT(
        db.scalar("SELECT G FROM ZOLTBatters WHERE teamID = 'BAL' AND LahmanPlayerID = 'boggswa01'").toInt64(), 0);
    EXPECT_GT(
        db.scalar("SELECT Games FROM ZOLTPitchers WHERE teamID = 'TOR' AND LahmanPlayerID = 'goodedw01'").toInt64(), 0);
}
