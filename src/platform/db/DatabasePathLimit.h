// How long a path SQLite opens a database file at.
#pragma once

#include <QString>

// The longest path, in bytes of UTF-8, at which a database file opens: the file system's own
// limit is far longer, but SQLite refuses a longer path for the file or for the journal it keeps
// beside it ("-journal").
int longestDatabasePath();

// Whether a database at that path could not be opened for its length alone.
bool isDatabasePathTooLong(const QString& path);

// Why a database at that path did not open: the engine's own words, or, when the path is too long,
// that its length is the cause (the engine says only "unable to open database file").
QString openFailureReason(const QString& path, const QString& engineMessage);
