// The files SQLite keeps beside a database while it is in use or after a crash: its write-ahead
// log with the log's index, or a rollback journal.
#pragma once

#include <QString>

#include <array>

inline constexpr std::array<const char*, 3> DatabaseCompanionSuffixes{"-wal", "-shm", "-journal"};

// Removes what a database's last writer left beside it. Only for a file that no connection has
// open, once another file has been put in its place: a log left beside a file it does not belong
// to is played into that file when it next opens. When there is one, the folder is flushed first,
// so that the new file's name is on the disk before the old file's log goes.
void removeDatabaseCompanions(const QString& databasePath);
