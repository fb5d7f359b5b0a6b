// Two teams ready for a game in a fresh season, and a Program over it set to play them on a
// spring day with every role the computer manager's.
#pragma once

#include "support/ChartRecipes.h"
#include "support/GameReadyTeam.h"
#include "support/TestDataFolder.h"

#include "game/data/ChartLoaders.h"
#include "program/Program.h"

#include <gtest/gtest.h>

class SetupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        visitors = addGameReadyTeam(db(), "VIS", "Visiting Club");
        home = addGameReadyTeam(db(), "HOM", "Home Club", {{"ParkID", 3}});
        game().Visitor.TeamIdx = visitors.teamIdx;
        game().Home.TeamIdx = home.teamIdx;
        setGameDate(QDate(1985, 5, 10));
        game().Roles = ManagerRoles::all(true);
    }

    Database& db() { return *program->season.SeasonDb; }
    GameState& game() { return program->game; }
    PreGame& pregame() { return program->pregame; }
    void setGameDate(const QDate& date)
    {
        pregame().GameDate = date;
        pregame().GameDayNbr = std::int16_t(date.dayOfYear());
    }
    // League-average charts for both clubs, and the error-rating, fielding and manager-decision
    // charts loaded: the clubs are ready to play whole games.
    void readyForWholeGames()
    {
        giveLeagueAverageCharts(db(), visitors.teamId);
        giveLeagueAverageCharts(db(), home.teamId);
        LoadErrorRatingChart(*program->CommonDb, program->gameData);
        LoadFieldingChart(*program->CommonDb, program->gameData);
        LoadMgrDecChart(*program->CommonDb, program->gameData);
    }
    // Sets fields of a player's row.
    void updatePitcher(qint32 id, const Fields& fields)
    {
        SeasonBuilder(db()).update("ZOLTPitchers", "playerID", id, fields);
    }
    void updateBatter(qint32 id, const Fields& fields)
    {
        SeasonBuilder(db()).update("ZOLTBatters", "playerID", id, fields);
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    GameReadyTeam visitors, home;
};
