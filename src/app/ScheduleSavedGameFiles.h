// The active season's saved games of its scheduled games, which go with the schedule's results
// when the season or its tournament is restarted, or the tournament removed.
#pragma once

#include <QStringList>

struct Program;

// The saved-game files of the tournament's games, on disk. Raises DbError.
QStringList ActiveTourneySavedGames(Program& program);

// The leagues window's reset of the schedule's results; the saved games of the games it sets back
// to unplayed (the season's, or in tournament mode the tournament's) are removed once it is done,
// and any that stays is told. False when nothing was reset.
bool ResetScheduleResultsAndSavedGames(Program& program);
