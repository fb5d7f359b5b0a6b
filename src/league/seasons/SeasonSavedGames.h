// The games saved part-way in a season's folder, which go when the season's database is replaced.
#pragma once

#include <QString>

// Removes the saved games from the season's folder: "SaveGame<number>.txt" of its scheduled games
// and "ExhGame.txt" of its exhibition game. A saved game holds the clubs and players of the
// database it was played from, so over a new database of the same clubs it would be resumed as
// one of that season's games. A file that cannot be removed stays.
void removeSeasonSavedGames(const QString& dataPath, const QString& seasonName);
