// The saved games a schedule leaves behind, which go with it when the season or its tournament is
// restarted, the tournament removed, or the schedule editor removes their games.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class Database;
class GameFiles;

// The saved-game files of the season's tournament games (TourneySchedule): the file of each game
// that has both its clubs, when it holds those two clubs on the same sides. A tournament numbered
// from 1 shares its numbers with the season's own games, so a file that could as well be the
// season's game of that number (the same clubs on the same sides in Schedule) is left out, and so
// is one that cannot be read. Looks at the tournament as it stands: ask before it is reset.
// Raises DbError.
QStringList TourneySavedGameFiles(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName);

// The same for the season's own games (Schedule), leaving out a file that could as well be the
// tournament's game of that number. Raises DbError.
QStringList SeasonSavedGameFiles(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName);

// The same for the season's games of these GameIDs only. Raises DbError.
QStringList SeasonSavedGameFilesOf(Database& season, GameFiles& files, const QString& dataPath,
    const QString& seasonName, const std::vector<std::int32_t>& gameIds);

// Removes the files; answers the ones that could not be removed.
QStringList RemoveSavedGameFiles(GameFiles& files, const QStringList& paths);
