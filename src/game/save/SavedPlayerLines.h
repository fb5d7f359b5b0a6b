// The players, lineups and box-score lines of a saved game, one record a call, as a file of
// `version` (1, 2 or 3) writes them; a fault is the line reader's.
#pragma once

#include "state/game/GameSide.h"

class SaveLineReader;

namespace savedgame {
BatterRecord readBatter(SaveLineReader& in, int version);
PitcherRecord readPitcher(SaveLineReader& in, int version);
LineupRecord readLineup(SaveLineReader& in, int version);
GameBatterEntry readBattingLine(SaveLineReader& in);
GameFielderEntry readFieldingLine(SaveLineReader& in, int version);
// Also sets what the line keeps of the side's lineup details.
UsedPitcherSlot readPitcherLine(SaveLineReader& in, int version, LineupDetails& details);
} // namespace savedgame
