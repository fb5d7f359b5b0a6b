// Whether the computer manager takes its pitcher out before the next plate appearance.
#pragma once

#include "state/game/Side.h"

class GameEngine;

enum class PitchingDecision { Keep, Change, ChangeForSave };

// The rules for `side` (in the field), in order: a pitcher who has faced nobody stays; after his
// side batted in the last half-inning he is judged only once a run has scored with an out made or
// a base taken; then on a percent roll (scaled for real-life usage): 7 runs allowed or 36 outs
// change him, a starter at 30 outs goes with RelieverUsage 1; a bad outing, a save situation (8th
// or later, a lead of 1 to 3: ChangeForSave, the closer wanted) and the general rule for a pitcher
// at 18 outs or more scale the roll by the situation, his fatigue and the RelieverUsage tendency
// and change him above their threshold. A tendency outside 1..3 keeps him wherever a roll decides.
PitchingDecision DecidePitchingChange(GameEngine& engine, Side side);
