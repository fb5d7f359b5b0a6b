// Taking in a game archive before the game import: extraction and the check of its files.
#pragma once

#include <QString>

#include <optional>

// The folder a game archive is extracted into: DATA08, the season's folder, "Temp".
QString gameImportFolder(const QString& dataPath, const QString& seasonName);

struct GameArchiveCheck {
    bool valid = false; // the three export files are in the folder
    std::optional<QString> unzipMessage; // the extraction's message when it did not succeed
};

// Empties the folder of files (creating it when missing), extracts every entry of the archive
// straight into it, then looks for "ZOLT Schedule Export.txt", "ZOLT Batter Export.txt" and
// "ZOLT Pitcher Export.txt" there (without regard to case). A failed extraction is reported
// and the files are looked for all the same.
GameArchiveCheck CheckImportFile(const QString& zipPath, const QString& extractFolder);
