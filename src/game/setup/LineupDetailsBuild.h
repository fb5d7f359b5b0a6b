// Building a side's LineupDetails from its saved lineup in use and its game roster: the slots,
// the pitcher block, the defensive-rating (DR) total and the chart numbers that play as
// automatic outs against the side's defence.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <vector>

struct Program;

// The chart numbers (10..15) that play as automatic outs against a defence of this DR total,
// in ascending order; none below 0.
std::vector<int> AutoOutChartNumbers(int drTotal);

// Rebuilds the side's LineupDetails from Lineups[LineupIdx - 1] (every slot empty when no
// lineup is in use), keeping the batter up, the runners and the scorers. Sets side.DRTotal
// (with the park's and the year's defensive adjustments while InGameLineupChange is set and
// those effects are in use), the auto-out flags and side.AutoOutsText ("11 12 "), and writes
// both sides' auto-out texts into the score sheet. Sets StaminaCheckDue when a pitcher's stamina
// ratings are taken. Raises DbError (Overflow) for a real-life ratio above 255 per game.
void GetLineupDetails(Program& program, Side side);
