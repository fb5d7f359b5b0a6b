// The real-life lines the computer manager's loader reads, as the game and the roster views keep
// them.
#pragma once

#include "state/game/ActualUsage.h"

#include <cstdint>
#include <vector>

struct ActualPitchingRecord;
struct ActualStatsRecord;
struct ActualStatsSet;

ActualBattingUsage actualBattingUsage(const ActualStatsRecord& line);
ActualPitchingUsage actualPitchingUsage(const ActualPitchingRecord& line);

// A club's real-life lines as a game side takes them: its totals, and its lines only when it has
// real-life batting and pitching.
struct ActualUsageLoad {
    std::int32_t teamAB = 0;
    std::int32_t teamIPOuts = 0;
    std::int32_t teamGames = 0;
    std::vector<ActualBattingUsage> batting;
    std::vector<ActualPitchingUsage> pitching;
};
ActualUsageLoad actualUsageOf(const ActualStatsSet& actual);
