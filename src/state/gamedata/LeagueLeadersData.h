// The season's leading batters, as the computer manager reads them during a game.
#pragma once

#include <cstdint>
#include <vector>

// Player IDs, best first; only the first <count> entries are meaningful.
struct LeagueLeadersData {
    std::vector<std::int32_t> AvgLeaders;
    std::int32_t AvgLeaderCount = 0;
    std::vector<std::int32_t> SlgLeaders;
    std::int32_t SlgLeaderCount = 0;
    std::vector<std::int32_t> HRLeaders;
    std::int32_t HRLeaderCount = 0;
};
