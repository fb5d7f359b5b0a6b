// The batter's box the batter up stands in.
#include "game/record/BatterBox.h"

#include "state/game/GameState.h"

namespace {

// Picks the batter's box from both lineups: the man up's own Bats decides, and the opposing
// pitcher's throwing hand matters only when he bats both ways.
constexpr std::int32_t LeftHand = 255;
constexpr std::int32_t RightHand = 65280;
constexpr std::int32_t BothHands = 65535;

} // namespace

bool BatterShownLeft(const GameState& game, Side side)
{
    const LineupDetails& lineup = game.side(side).LineupDetails;
    // Outside 1..9 there is no man up to index Bats with.
    if (!OneBased<int, 9>::contains(lineup.BatterUp))
        return false;
    const std::int32_t bats = lineup.Bats[lineup.BatterUp];
    return bats == LeftHand
        || (bats == BothHands && game.side(opposite(side)).LineupDetails.PitcherThrows == RightHand);
}
