// Extracting and checking a game archive.
#include "league/organiser/GameArchiveCheck.h"

#include "platform/sys/Paths.h"
#include "platform/zip/CGUnzipFiles.h"

#include <QDir>

// Unpacks a game archive into a season's Temp folder and tests whether the three export files
// arrived. CheckImportFile empties the folder before extracting and again whenever it refuses the
// archive. The outcome decides which explanation the caller gets: a failed write returns early
// with its own sentence, another failed extraction keeps only its message, and an archive that
// unpacked whole lists the files it lacks.
QString gameImportFolder(const QString& dataPath, const QString& seasonName)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08\\") + seasonName + QStringLiteral("\\Temp"));
}

void emptyGameImportFolder(const QString& folderPath)
{
    QDir folder(folderPath);
    // QDir leaves hidden files out unless they are asked for. Subfolders are not listed, so they
    // stay.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

GameArchiveCheck CheckImportFile(const QString& zipPath, const QString& extractFolder)
{
    // Files an earlier archive left behind must not make this one pass.
    emptyGameImportFolder(extractFolder);

    GameArchiveCheck check;
    CGUnzipFiles unzip;
    unzip.ZipFileName = zipPath;
    unzip.ExtractDir = extractFolder;
    unzip.HonorDirectories = false;
    unzip.MaxUnpackedBytes = GameArchiveLimits::TotalBytes;
    unzip.MaxEntries = GameArchiveLimits::Entries;
    unzip.MaxTextEntryBytes = GameArchiveLimits::TextFileBytes;
    unzip.MaxOtherEntryBytes = GameArchiveLimits::OtherFileBytes;
    // The lookup below ignores case, so two such names would leave it open which file is meant.
    unzip.RefuseCaseTwins = true;
    unzip.RefuseUnusualEntries = true;
    if (const qint32 result = unzip.Unzip(); result != UnzipResult::Ok) {
        // An archive that did not unpack whole is refused whole: none of its files is read.
        check.unzipMessage = unzip.GetLastMessage();
        emptyGameImportFolder(extractFolder);
        if (result == UnzipResult::WriteFailed) {
            // Only the last line is kept, without its prefix: "a.txt", line break, "unzip error:
            // disk full" gives "disk full". Trimming first keeps a closing line break from making
            // that last section empty.
            QString why = unzip.GetLastMessage().trimmed().section(QLatin1Char('\n'), -1);
            why.remove(QStringLiteral("unzip error: "));
            check.writeFailure = QStringLiteral("The games could not be taken from %1: %2.")
                                     .arg(QDir::toNativeSeparators(zipPath), why);
            return check;
        }
    }

    for (const char* name : {"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt"})
        if (!findFileIgnoringCase(extractFolder, QLatin1String(name)))
            check.missingFiles << QLatin1String(name);
    check.valid = check.missingFiles.isEmpty();
    if (!check.valid) {
        emptyGameImportFolder(extractFolder);
        if (check.unzipMessage)
            check.missingFiles.clear(); // the extraction's message says why
    }
    return check;
}
