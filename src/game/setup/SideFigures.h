// A side's figures read again while its game is under way.
#pragma once

#include "state/game/Side.h"

struct Program;

// Reads the side's batters and pitchers again and lays their statistics (the season's, or the
// tournament's while the post-season figures are shown) over the game's records of them. All
// else the game holds of each man stays: his chart (the poor one a resting pitcher took when the
// side ran out of rested ones), his rest and his injury (one taken in this game). The game
// settles its plays on those, and an internet guest, which reads nothing of its own season, keeps
// them as they are. A pitcher's tournament appearances, which his appearance limit counts, stay
// too.
void ReloadSideFigures(Program& program, Side side);
