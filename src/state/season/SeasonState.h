// The active season: its open database and what season activation found.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <memory>

struct KeptPostingRows;

struct SeasonState {
    std::unique_ptr<Database> SeasonDb;
    bool SeasonDbOpen = false;
    QString SeasonDbPath;
    QString SeasonDbTempPath;
    QString ActiveSeasonName;
    bool ActiveSeasonExists = false;
    bool BBRefTablesExist = false;
    // Why the eras file could not make the missing DefensiveEras table, as activation told it;
    // empty when the table is there.
    QString ErasNotSetUp;
    qint16 TourneyGamesPlayed = 0;
    // What the last posting of a game kept of the season's rows for the next.
    std::shared_ptr<KeptPostingRows> KeptRows;
};
