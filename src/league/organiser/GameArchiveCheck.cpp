// Extracting and checking a game archive.
#include "league/organiser/GameArchiveCheck.h"

#include "platform/sys/Paths.h"
#include "platform/zip/CGUnzipFiles.h"

#include <QDir>

QString gameImportFolder(const QString& dataPath, const QString& seasonName)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08\\") + seasonName + QStringLiteral("\\Temp"));
}

GameArchiveCheck CheckImportFile(const QString& zipPath, const QString& extractFolder)
{
    // Files an earlier archive left behind must not make this one pass.
    QDir folder(extractFolder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);

    GameArchiveCheck check;
    CGUnzipFiles unzip;
    unzip.ZipFileName = zipPath;
    unzip.ExtractDir = extractFolder;
    unzip.HonorDirectories = false;
    if (unzip.Unzip() != UnzipResult::Ok)
        check.unzipMessage = unzip.GetLastMessage();

    check.valid = true;
    for (const char* name : {"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt"}) {
        if (!findFileIgnoringCase(extractFolder, QLatin1String(name))) {
            check.valid = false;
            break;
        }
    }
    return check;
}
