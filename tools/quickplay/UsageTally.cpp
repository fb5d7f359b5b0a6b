// The run's tally of pitcher usage.
#include "UsageTally.h"

#include "state/game/GameState.h"

void UsageTally::addGame(const GameState& game)
{
    // Place in the list decides the role: three used pitchers add one start and two relief
    // outings, and an empty list adds nothing.
    for (Side side : BothSides) {
        const auto& used = game.side(side).UsedPitchers;
        for (size_t k = 0; k < used.size(); ++k) {
            if (k == 0) {
                ++starts;
                starterBatters += used[k].BF;
            } else {
                ++reliefOutings;
                relieverBatters += used[k].BF;
            }
        }
    }
}

TallyingRandom::TallyingRandom(std::unique_ptr<GameRandom> throws, const GameState& game, UsageTally& tally)
    : throws_(std::move(throws))
    , game_(game)
    , tally_(tally)
{
}

int TallyingRandom::roll(int range)
{
    // The role is judged as the throw is made: once the fielding side's list holds a second
    // pitcher, its throws stop counting as a starter's. A list still empty counts as the starter.
    // Each bool adds 0 or 1.
    if (range == 216 && game_.play.SheetCode == ChartSheet::Pitcher) {
        const GameSide& fielding = game_.fielding();
        const bool tired = fielding.LineupDetails.PitcherTired;
        const bool starter = fielding.UsedPitchers.size() <= 1;
        ++tally_.pitcherThrows;
        tally_.tiredThrows += tired;
        tally_.starterThrows += starter;
        tally_.tiredStarterThrows += tired && starter;
    }
    return throws_->roll(range);
}
