// Removing the games saved part-way in a season's folder.
#include "league/seasons/SeasonSavedGames.h"

#include "league/seasons/SeasonPaths.h"

#include <QDir>
#include <QRegularExpression>

// Deletes the files in a season's folder whose whole name matches the pattern of a saved game,
// hidden files included, without looking into subfolders.
void removeSeasonSavedGames(const QString& dataPath, const QString& seasonName)
{
    const QString folder = seasonFolderPath(dataPath, seasonName);
    // A QDir of an empty path is the current directory, whose files would then be removed.
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    // Anchored at both ends: "savegame12.txt" goes, "SaveGame.txt" and "SaveGame1.txt.bak" stay.
    static const QRegularExpression savedGame(
        QStringLiteral("^(SaveGame[0-9]+|ExhGame)\\.txt$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (savedGame.match(name).hasMatch())
            dir.remove(name);
}
