// The record an export keeps beside its season while it marks its games and puts its archive in
// place, and the finishing of an export a kill stopped there, so that the archive and the games'
// Exported marks agree whenever the run stopped.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Database;

struct PendingGameExport {
    bool tourneyMode = false;
    QString archivePath;
    std::vector<std::int32_t> gameIds;
};

// ".Game export in progress" in the season's folder.
QString gameExportJournalPath(const QString& seasonFolder);
// The record in the season's folder; nothing when there is none or it does not read.
std::optional<PendingGameExport> readGameExportJournal(const QString& seasonFolder);

// Written whole (or not at all) before the games are marked; false with `error` saying why.
[[nodiscard]] bool writeGameExportJournal(
    const QString& seasonFolder, const PendingGameExport& pending, QString& error);
void removeGameExportJournal(const QString& seasonFolder);

// The archive being made at `archivePath` is first written to this path.
QString exportPartPath(const QString& archivePath);
// Removes a part (and the temporary files of its writing) that a stopped export left.
void removeLeftExportPart(const QString& archivePath);

// When the season's folder holds the record of an export that did not finish: if its games are
// marked Exported, its part (when still there) is renamed over the archive, and a part that
// cannot be is removed and the games unmarked; if they are not, the part is removed. Then the
// record goes. Returns what it did for the user, empty when there was nothing to do. Raises
// DbError.
[[nodiscard]] QString FinishInterruptedGameExport(Database& db, const QString& seasonFolder);
