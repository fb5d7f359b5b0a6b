// The batter's box the batter up stands in.
#pragma once

#include "state/game/Side.h"

struct GameState;

// Whether `side`'s batter up stands in the left-handed batter's box: he bats left, or both
// against a right-handed pitcher. An empty hand counts as right.
bool BatterShownLeft(const GameState& game, Side side);
