// What the game keeps of a side's real-life statistics (the computer manager's loader reads
// them): games, at-bats, starts, outs and batters faced per season, which limit how often the
// computer manager uses a player.
#pragma once

#include <QString>

#include <cstdint>

// One LahmanBatting line of a player; counts per season.
struct ActualBattingUsage {
    QString playerID; // compared with a player's LahmanPlayerID
    std::int16_t G = 0;
    std::int16_t AB = 0;
};

// One LahmanPitching line of a player; counts per season.
struct ActualPitchingUsage {
    QString playerID;
    std::int16_t G = 0;
    std::int16_t GS = 0;
    std::int16_t IPOuts = 0;
    std::int16_t BFP = 0;
};
