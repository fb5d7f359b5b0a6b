// Taking in a game archive before the game import: extraction and the check of its files.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The folder a game archive is extracted into: DATA08, the season's folder, "Temp".
QString gameImportFolder(const QString& dataPath, const QString& seasonName);

// What a game archive may unpack to.
namespace GameArchiveLimits {
inline constexpr qint64 Entries = 10000;
inline constexpr qint64 TotalBytes = qint64(256) << 20;
inline constexpr qint64 TextFileBytes = qint64(32) << 20; // the export files
inline constexpr qint64 OtherFileBytes = qint64(16) << 20; // result files and logos
} // namespace GameArchiveLimits

struct [[nodiscard]] GameArchiveCheck {
    bool valid = false; // the three export files are in the folder
    std::optional<QString> unzipMessage; // the extraction's message when it did not succeed
    // The archive may be sound but a file of it could not be written (a full disk): which file
    // and why, in place of calling the archive not valid.
    std::optional<QString> writeFailure;
    // When the archive unpacked whole but is not valid, the export files it lacks.
    QStringList missingFiles;
};

// Deletes every file of the folder; a missing or empty folder is no error.
void emptyGameImportFolder(const QString& folder);

// Empties the folder of files (creating it when missing), extracts every entry of the archive
// straight into it within GameArchiveLimits (an archive beyond them, with two names equal but for
// their case, or with an encrypted or unusually packed entry is refused), then looks for "ZOLT
// Schedule Export.txt", "ZOLT Batter Export.txt" and "ZOLT Pitcher Export.txt" there (without
// regard to case). An extraction that fails is reported and leaves the folder empty, so the
// archive is not valid; one that fails for want of writing a file says which and why instead. An
// archive without one of the three files leaves the folder empty too and names the files it lacks.
GameArchiveCheck CheckImportFile(const QString& zipPath, const QString& extractFolder);
