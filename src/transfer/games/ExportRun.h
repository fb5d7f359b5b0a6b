// The export run: the chosen games of the active season, their lines and result files, written
// into one game archive; the games are marked exported only once the archive is complete.
#pragma once

#include "transfer/games/ExportGameList.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Database;

struct ExportRequest {
    bool tourneyMode = false; // the games are TourneySchedule's
    std::vector<ExportGameEntry> games; // the chosen games, in the list's order
    QString gameResultsFolder; // the season's "Game Results"
    bool includeLogos = false; // IncludeLogosResults = 1: the folder's .jpg and .png files go too
    QString archivePath; // ExportZipPath
};

struct GameExportProgress {
    // Before each game: how many are done, and "Exporting Game <entry> please wait ...".
    std::function<void(int done, const QString& text)> game;
    // While the archive is written: the share written (0 to 1).
    std::function<void(double share)> archive;
};

struct ExportOutcome {
    bool exported = false;
    QString failure; // why nothing was exported
    QStringList missingFiles; // result files named by a game but not found; the archive lacks them
};

// Builds the three export files in memory, one line per game and one per log row of the game's
// mode (in the order the rows were stored), reads them back with the import's reader, writes the
// result files, the three files and the logos into "<archivePath>.part", then, in one
// transaction, marks the games Exported and renames the part over the archive's path. Any
// failure deletes the part, marks nothing and leaves a file at the archive's path as it was.
ExportOutcome OpenGameExportFiles(Database& db, const ExportRequest& request, const GameExportProgress& progress = {});
