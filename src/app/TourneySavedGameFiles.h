// The active season's tournament's saved games, which go with it when it is restarted or removed.
#pragma once

#include <QStringList>

struct Program;

// The saved-game files of the tournament's games, on disk. Raises DbError.
QStringList ActiveTourneySavedGames(Program& program);

// The leagues window's reset of the schedule's results; in tournament mode the tournament's saved
// games are removed once it is done, and any that stays is told. False when nothing was reset.
bool ResetScheduleResultsAndTourneySaves(Program& program);
