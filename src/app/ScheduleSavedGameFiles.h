// The active season's saved games of its scheduled games, which go with the schedule's results
// when the season or its tournament is restarted, or the tournament removed.
#pragma once

#include <QStringList>

struct Program;

// The saved-game files of the tournament's games, on disk. Raises DbError.
QStringList ActiveTourneySavedGames(Program& program);

// The saved-game files of the games a restart sets back to unplayed: the season's, or in
// tournament mode the tournament's. Raises DbError.
QStringList ActiveScheduleSavedGames(Program& program);

// Removes those files once the restart is done; any that stays is told.
void RemoveRestartedSavedGames(Program& program, const QStringList& saved);
// That warning's text: the files that stay, the first five and how many more.
QString restartedSavedGamesKeptText(bool tourneyMode, const QStringList& kept);
