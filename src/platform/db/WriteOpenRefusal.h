// A database file SQLite could open only for reading though the program asked to write it.
#pragma once

#include <QString>

#include <optional>

struct sqlite3;

// Why the connection's file, asked for writing and opened for reading alone, could not be opened
// for writing, when its permissions are not the reason (SQLite falls back to reading whatever the
// refusal, a disk that fails the open included): the system's reason where the file still cannot
// be opened for writing, empty where it now can be. None for a connection open for writing, a
// file read-only to this user, or one the program itself opened unchanging (its folder taking no
// log).
std::optional<QString> writeOpenRefusal(sqlite3* db);

// `"<path>" could not be opened for writing (<why>)`, or `... when the program opened it` for an
// empty reason: how the messages tell such a file.
QString writeOpenRefusalText(const QString& path, const QString& why);
