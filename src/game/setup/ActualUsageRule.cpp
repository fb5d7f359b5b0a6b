// The actual-usage rule.
#include "game/setup/ActualUsageRule.h"

#include "state/game/GameState.h"
#include "state/roster/BatterRecord.h"
#include "state/season/LeagueRules.h"

#include <algorithm>

bool ActualUsageInForce(const GameState& game, const LeagueRules& rules)
{
    return game.ActualTeamAB > 0 && game.ActualTeamIPOuts > 0 && rules.FactorActualUsage != 0;
}

void CountStealUsage(GameSide& side)
{
    side.ActualStealAttempts = 0;
    side.ActualTimesOnFirst.fill(0);
    for (const ActualBattingUsage& line : side.ActualStats) {
        const auto batter = std::find_if(side.Batters.begin(), side.Batters.end(),
            [&](const BatterRecord& b) { return !b.LahmanPlayerID.isEmpty() && b.LahmanPlayerID == line.playerID; });
        if (batter == side.Batters.end())
            continue;
        const int onFirst = line.H - line.Doubles - line.Triples - line.HR + line.BB + line.HBP;
        side.ActualStealAttempts += line.SB + line.CS;
        side.ActualTimesOnFirst[std::min<int>(batter->runRating, side.ActualTimesOnFirst.size() - 1) + 1]
            += std::max(onFirst, 0);
    }
}
