// The computer managers' moves before a plate appearance.
#pragma once

#include "state/game/Side.h"

class GameEngine;

// The moves of both sides whose substitutions the computer makes, the side in the field first:
// its pitching change; then, unless a pinch hitter or runner came in for this plate appearance
// already, the batting side's pinch runner or pinch hitter. Nothing once quick play has stopped.
// A move puts the next chart in force itself, which runs the moves again for the new situation;
// the answer says a move was made, and the caller then leaves the chart as it is.
bool ComputerMgrMoves(GameEngine& engine);

// One side's dispatcher: nothing once the game is over or while the lineup window is open; with
// the opponent at bat the pitching-change rules; at bat, the pinch-runner rule (from the 7th,
// trailing by 1 or 2, slow runners on first and second, a roll above 50, 65 or 80 for the
// PinchRunning tendency 1, 2 or 3) and, unless its roll passed, the pinch-hitter rule.
bool ComputerMgrMoves(GameEngine& engine, Side side);

// Whether the pinch-hitter rule sends a pinch hitter for the batter up of `side` (at bat); draws
// the roll when a roll decides.
bool PinchHitterWanted(GameEngine& engine, Side side);
