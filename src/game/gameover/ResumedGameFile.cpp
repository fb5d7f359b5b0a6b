// Deleting a resumed game's saved file.
#include "game/gameover/ResumedGameFile.h"

#include "game/save/SavedGame.h"
#include "program/Program.h"

// Hands the deletion to DeleteSavedGame, and only for a resumed game.
FileRemoval DeleteResumedGameFile(const Program& program, GameFiles& files)
{
    // Nothing to delete is answered as removed, with no reason.
    if (!program.pregame.ResumingSavedGame)
        return {true, {}};
    return DeleteSavedGame(program, files);
}
