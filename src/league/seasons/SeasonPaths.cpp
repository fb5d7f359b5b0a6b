// Paths of a season's files.
#include "league/seasons/SeasonPaths.h"

#include "data/SeasonActivation.h"
#include "platform/sys/Paths.h"

// Builds the paths of a season from the data folder and the season's name. A name that
// isUsableSeasonName rejects gives an empty string, so a caller tests for empty before it uses a
// season's path.
QString data08Path(const QString& dataPath)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08"));
}

QString seasonFolderPath(const QString& dataPath, const QString& seasonName)
{
    if (!isUsableSeasonName(seasonName))
        return {};
    return data08Path(dataPath) + QLatin1Char('/') + seasonName;
}

QString seasonDbFilePath(const QString& dataPath, const QString& seasonName)
{
    if (!isUsableSeasonName(seasonName))
        return {};
    return seasonDatabasePath(dataPath, seasonName);
}

QString gameResultsPath(const QString& dataPath, const QString& seasonName)
{
    const QString folder = seasonFolderPath(dataPath, seasonName);
    // An empty folder is handed on as empty: with the text appended it would be "/Game Results", a
    // path from the root of the disk.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Game Results");
}

QString importFolderPath(const QString& dataPath)
{
    return joinPath(dataPath, QStringLiteral("\\Data08\\Import"));
}

// Blanks and closing dots count here, unlike in listedSeasonName: "Test" and "TEST" are one name,
// "Test" and "Test " are two.
bool sameSeasonName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
