// Loading what the game needs of a team's real-life statistics: its players' games, at-bats,
// starts, outs and batters faced per season, and the team's totals that say whether it has any.
#pragma once

#include "game/state/ActualUsage.h"

#include <QString>

#include <cstdint>
#include <vector>

class Database;

struct TeamActualUsage {
    std::vector<ActualBattingUsage> batting; // LahmanBatting lines in stored order
    std::vector<ActualPitchingUsage> pitching; // LahmanPitching lines in stored order
    // The stored (undivided) totals: at-bats against either hand of the lines with plate
    // appearances, and outs pitched. Below 1: the team has no real-life batting or pitching.
    std::int32_t ActualTeamAB = 0;
    std::int32_t ActualTeamIPOuts = 0;
};

// The lines whose ZOLTTeamID is `teamId`. A line that covers several seasons (its HitRunRating,
// or for pitchers its EPC, a number above 0) has its counts divided by that number, half to
// even. Raises DbError for a missing table or a count beyond 16 bits.
TeamActualUsage LoadActualUsage(Database& season, const QString& teamId);
