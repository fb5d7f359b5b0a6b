// The question the Quit Game button asks before a game is left.
#pragma once

#include "game/seams/Prompter.h"

#include <QString>

// On an internet guest: Yes gives up the connection, No resumes. Otherwise Yes saves the game,
// No quits without saving and Cancel resumes; a saved game of the schedule, a tournament or the
// post season must be finished before the next game date, which the question says (an
// exhibition game outside tournament mode has no such sentence).
Prompt QuitQuestion(bool internetGuest, bool exhibition, bool tourneyMode, const QString& tourneyType);
