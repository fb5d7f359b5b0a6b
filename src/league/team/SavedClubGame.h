// Whether a club (or any club) has a scheduled game saved in progress. A saved game plays on with the rosters it
// was saved with, so a player who left the club meanwhile would still play that game for it.
#pragma once

#include <QString>

#include <optional>

class Database;
class GameFiles;

struct SavedClubGame {
    qint32 gameID = 0;
    QString gameDate;
};

// The first unplayed game of the club (by TeamIdx) whose saved-game file is in the season's
// folder, if any.
std::optional<SavedClubGame> SavedGameOfClub(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName, qint32 teamIdx);
// The first unplayed game of the season, of any club, whose saved-game file is in the season's
// folder, if any.
std::optional<SavedClubGame> SavedGameOfSeason(
    Database& season, GameFiles& files, const QString& dataPath, const QString& seasonName);
