// The computer manager's pinch hitters and pinch runners.
#pragma once

#include "state/game/Side.h"

class GameEngine;

// A pinch hitter for the batter up of `side` (at bat). For the pitcher, only when a reliever is
// available: the pinch-hitter depth chart first, then every batter of the side, the first who
// passes the bench test; he bats as "PH". For a fielder or the designated hitter, from the depth
// chart of his position (its first five), never when he heads it himself; he takes the position.
// A person watching confirms the move. The change is recorded, CompMgrSubstitutionMade set and the
// pitcher's chart put in force for him. Answers whether one was sent.
bool PinchHitter(GameEngine& engine, Side side);

// A pinch runner for the runner on second (else first) of `side`: for the pitcher, only when a
// reliever is available, the fastest available batter of the side (as "PR"); for another runner
// the fastest available of his position's depth chart (taking the position). Nobody with a run
// rating of 1 or less is sent. Confirmed, recorded and the chart put in force as for a pinch
// hitter. Answers whether one was sent.
bool PinchRunner(GameEngine& engine, Side side);
