// The active season: its open database and what season activation found.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <memory>

struct SeasonState {
    std::unique_ptr<Database> SeasonDb;
    bool SeasonDbOpen = false;
    QString SeasonDbPath;
    QString SeasonDbTempPath;
    QString ActiveSeasonName;
    bool ActiveSeasonExists = false;
    bool BBRefTablesExist = false;
    qint16 TourneyGamesPlayed = 0;
};
