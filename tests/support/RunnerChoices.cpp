/*
 * Overwrites a tendency, the run ratings and eight chart cells on both sides in place, so whatever
 * fills the lineups must have run before it.
 */
#include "support/RunnerChoices.h"

#include "state/game/GameState.h"

#include <utility>

namespace {

// Chart numbers of the batters' league-average chart that become plays with a choice.
const std::pair<int, const char*> ChoiceCells[]
    = {{12, "(2)"}, {15, "(SF)"}, {22, "1*"}, {24, "(1+)"}, {31, "(F)"}, {33, "G*"}, {36, "(SF)"}, {38, "(1)"}};

} // namespace

void giveRunnersChoices(GameState& game)
{
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        team.Tendencies.BaseRunning = 1;
        team.LineupDetails.RunRating.fill(4);
        // Chart numbers start at 10 and the arrays at 0, so chart 12 lands in index 2.
        for (BatterRecord& batter : team.Batters)
            for (const auto& [number, code] : ChoiceCells)
                for (auto* cells : {&batter.vsLCell, &batter.vsRCell})
                    (*cells)[std::size_t(number - 10)] = QLatin1String(code);
    }
}
