// Season archives: a backup (the season database, its game results and the two export files)
// or an export of an unplayed season (the same without the game results).
#pragma once

#include <QString>

#include <functional>

struct Program;

enum class ArchiveKind { Backup, Export };

// The name the save dialog offers: "ZOLT_<name>_Season_Backup.zip" ("ZOLT_<name>_Backup.zip" for a
// name that ends in the word "Season") or "ZOLT_<name>.zip".
QString defaultArchiveName(ArchiveKind kind, const QString& seasonName);

struct [[nodiscard]] ArchiveOutcome {
    QString zipMessage; // the ZIP writer's last message when it failed
    QString error; // what else failed, in words for the user
    bool ok() const { return zipMessage.isEmpty() && error.isEmpty(); }
};

// Writes the season's archive at the path: the two export files are written into the season's
// folder from its database, archived with the database (and, for a backup, every file directly
// in "Game Results"), and removed again whatever happens. The archive is made beside the path
// and renamed over it only when whole, so a file there already stays until then. The active
// season, when it is this one, stays open: its write-ahead log is written into its file through
// its own connection first. A step that fails stops the rest and is described in the outcome.
// `yieldToEvents` runs between the steps, each of which may wait long for a slow disk, and while
// the archive is written.
ArchiveOutcome writeSeasonArchive(Program& program, const QString& seasonName, const QString& archivePath,
    ArchiveKind kind, const std::function<void()>& yieldToEvents = {});

// The played games of the season: its schedule's and its tournament's, so that a post season not
// yet played still counts the regular season before it. Raises DbError when its database cannot
// be opened or read.
int playedGamesOf(Program& program, const QString& seasonName);
