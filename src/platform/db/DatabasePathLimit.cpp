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

namespace {

qsizetype pathBytes(const QString& path)
{
    return QFileInfo(path).absoluteFilePath().toUtf8().size();
}

} // namespace

bool isDatabasePathTooLong(const QString& path)
{
    return pathBytes(path) > longestDatabasePath();
}

QString openFailureReason(const QString& path, const QString& engineMessage)
{
    if (!isDatabasePathTooLong(path))
        return engineMessage;
    return QStringLiteral("its path is %1 bytes long, and the database engine opens no file whose path is longer "
                          "than %2 bytes")
        .arg(pathBytes(path))
        .arg(longestDatabasePath());
}
