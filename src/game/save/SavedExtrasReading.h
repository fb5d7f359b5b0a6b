// The name=value lines at the end of a saved game: what the fixed lines do not hold.
#pragma once

#include "game/save/SavedGame.h"

class SaveLineReader;

// Reads the rest of the file as name=value lines into the game and the saved game; a name not in
// the file leaves its field as it is, and a value of the wrong kind or out of range is a fault.
void readSavedExtras(SaveLineReader& in, GameState& game, SavedGame& saved);
