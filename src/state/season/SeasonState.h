// The active season: its open database and what season activation found.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <memory>

struct SeasonState {
    std::unique_ptr<Database> SeasonDb;
    qint16 SeasonDbOpen = 0;
    QString SeasonDbPath;
    QString SeasonDbTempPath;
    QString ActiveSeasonName;
    qint16 ActiveSeasonExists = 0;
    qint16 BBRefTablesExist = 0;
    qint16 TourneyGamesPlayed = 0;
};
