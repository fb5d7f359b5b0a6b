// How long a path SQLite opens a database file at.
#include "platform/db/DatabasePathLimit.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

constexpr int JournalSuffixBytes = 8; // "-journal", the longest name SQLite makes beside a database

} // namespace

int longestDatabasePath()
{
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return (vfs ? vfs->mxPathname : 512) - JournalSuffixBytes;
}

bool isDatabasePathTooLong(const QString& path)
{
    return QFileInfo(path).absoluteFilePath().toUtf8().size() > longestDatabasePath();
}
