// Compaction of a database file through a complete copy that replaces it.
#pragma once

#include <QString>

struct [[nodiscard]] CompactResult {
    bool ok = false;
    QString error; // what went wrong, for the error log
    // Why the file's folder takes no file (its permissions, a read-only disk), in the system's
    // words; empty otherwise. Nothing was tried then: the file and its log are as they were.
    QString folderUnwritable;
};

// Writes a compacted copy of the database at path to tempPath and, once the copy is whole,
// renames it over path. Every connection to the file must be closed first. A write-ahead log
// that a crash left beside the file is settled into it first; while another connection still
// uses the file (its log or journal stays beside it), nothing is replaced, so that no log is ever
// left beside a file it does not belong to. On any failure the file at path is left as it was
// (its data unchanged) and no copy remains; a copy left by an earlier failed run is removed first.
CompactResult compactDatabase(const QString& path, const QString& tempPath);
