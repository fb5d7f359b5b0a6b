// Deleting a resumed game's saved file.
#include "game/gameover/ResumedGameFile.h"

#include "game/seams/GameFiles.h"
#include "program/Program.h"

bool DeleteResumedGameFile(const Program& program, GameFiles& files)
{
    const PreGame& pregame = program.pregame;
    if (pregame.ResumingSavedGame == 0)
        return true;
    const QString path = SavedGameFile(
        program.app.DataPath, program.season.ActiveSeasonName, pregame.CurrentGameID, pregame.ExhibitionGame != 0);
    if (!files.exists(path))
        return true;
    return files.remove(path);
}
