// The saved file of a game resumed from it, which is deleted once the game is over.
#pragma once

#include "game/seams/GameFiles.h"

struct Program;

// When the game in progress was resumed from a saved file (pregame.ResumingSavedGame), deletes
// that file ("ExhGame.txt" for an exhibition game, "SaveGame<GameID>.txt" otherwise, in the
// active season's folder) if it is there. A game never saved leaves nothing to delete. Answers
// not removed, with why, only when a file that is there could not be deleted.
FileRemoval DeleteResumedGameFile(const Program& program, GameFiles& files);
