// The actual-usage rule.
#include "game/setup/ActualUsageRule.h"

#include "state/game/GameState.h"
#include "state/season/LeagueRules.h"

bool ActualUsageInForce(const GameState& game, const LeagueRules& rules)
{
    return game.ActualTeamAB > 0 && game.ActualTeamIPOuts > 0 && rules.FactorActualUsage != 0;
}
