// Which player and which team a piece of season work is about, passed as arguments.
#pragma once

#include "state/roster/PlayerKind.h"

#include <QString>

#include <cstdint>

struct PlayerRef {
    PlayerKind kind = PlayerKind::Batter;
    qint32 playerID = 0;

    bool operator==(const PlayerRef&) const = default;
};

struct TeamRef {
    qint32 TeamIdx = 0;
    QString teamID;

    bool operator==(const TeamRef&) const = default;
};

// "ZOLTBatters" or "ZOLTPitchers".
QString playerTable(PlayerKind kind);
// The kind's code in a lineup slot: "B" or "P".
QString playerTypeCode(PlayerKind kind);
// "Batter database error - contact Tarquel" or the pitcher's.
QString playerDatabaseError(PlayerKind kind);
