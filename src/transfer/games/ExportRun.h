// The export run: the chosen games of the active season, their lines and result files, written
// into one game archive; the games are marked exported only once the archive is complete.
#pragma once

#include "transfer/games/ExportGameList.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Database;

// The points an export run passes once its archive is written; a test stops a run at one as a
// kill would.
enum class ExportStep { JournalWritten, PartWritten, GamesMarked, ArchiveInPlace };

struct ExportRequest {
    bool tourneyMode = false; // the games are TourneySchedule's
    std::vector<ExportGameEntry> games; // the chosen games, in the list's order
    QString gameResultsFolder; // the season's "Game Results"
    bool includeLogos = false; // IncludeLogosResults = 1: the folder's .jpg and .png files go too
    QString archivePath; // ExportZipPath
    std::function<void(ExportStep)> reached; // told as each step is done; nothing by default
};

struct GameExportProgress {
    // Before each game: how many are done, and "Exporting Game <entry> please wait ...".
    std::function<void(int done, const QString& text)> game;
    // While the archive is written: the share written (0 to 1).
    std::function<void(double share)> archive;
};

struct [[nodiscard]] ExportOutcome {
    bool exported = false;
    // The archive that holds the chosen games: the one asked for, or an earlier stopped export's
    // that finishing put in place when it holds them all.
    QString archivePath;
    QString failure; // why nothing was exported
    QStringList missingFiles; // result files named by a game but not found; the archive lacks them
    QStringList notes; // what was done about an earlier export that was stopped
};

// First finishes or undoes an earlier run of the season that was stopped (GameExportJournal.h)
// and removes a part an earlier run left at this archive's path. When that leaves none of the
// chosen games to send, the run is done with the earlier archive when it holds them all, and
// fails (writing nothing) when they were exported before it. Otherwise builds the export files in
// memory, one line per game and one per log row of the game's mode (in the order the rows were
// stored), and the player states of the teams whose last posted games they are; reads them back
// with the import's reader; writes the result files, the files and the logos into
// "<archivePath>.part"; records in the season's folder (the one holding gameResultsFolder) where
// the archive goes and which games it holds; marks the games Exported in one transaction; renames
// the part over the archive's path; and removes the record. A failure before the marks deletes
// the part, marks nothing and leaves a file at the archive's path as it was; a rename that fails
// unmarks the games again. A run stopped anywhere (a kill) leaves the archive and the marks for
// the next run, or the next start, to bring into agreement.
ExportOutcome OpenGameExportFiles(Database& db, const ExportRequest& request, const GameExportProgress& progress = {});
