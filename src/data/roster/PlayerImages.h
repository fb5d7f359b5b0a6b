// Matching the files of the "Player Images" folder to the season's batters and pitchers.
#pragma once

#include <QString>

#include <optional>

class Database;

struct PlayerImageBaseNames {
    QString teamSpecific; // "Al_DunnXYZ"
    QString plain; // "Al_Dunn"
};

// The two base names of a player's picture: the name with its first blank turned into "_",
// with and without the team's code. Nothing for a name without a blank.
std::optional<PlayerImageBaseNames> playerImageBaseNames(const QString& playerName, const QString& teamId);

struct [[nodiscard]] PlayerImageResult {
    bool folderFound = false; // false: the folder cannot be listed and nothing was changed
    QString problem; // then what the person is told: which folder, why, and that nothing was set
    int battersWithPicture = 0;
    int pitchersWithPicture = 0;
};

// Gives every batter and pitcher row of the season, free agents included, the first picture
// found among its team-specific name and then its plain name, each as ".jpg", ".bmp", ".png"
// (matched without regard to case; ImageFile takes the file's name as the folder spells it).
// A player without a file, or whose name has no blank, keeps his ImageFile. One transaction.
// A folder that is not there, not a folder or cannot be read changes nothing and says so.
PlayerImageResult AssignPlayerImages(Database& db, const QString& dataPath);
