// Whether a saved batting lineup is one with the designated hitter.
#pragma once

#include "state/roster/LineupRecord.h"

// A lineup has the designated hitter when a slot holds him. A roster move that takes him out of
// the club leaves his place with neither player, position nor kind; such a lineup still has him
// when it has an emptied place and no slot for the pitcher, and its name gives it the kind: a word
// "DH" not after "No", "Non", "Not", "Without", "W/O" or "W/Out", nor after one of them and "the"
// ("#1 vs Left DH" as the computer manager names its lineups, not its "#1 vs Left No DH").
bool hasDesignatedHitter(const LineupRecord& lineup);
