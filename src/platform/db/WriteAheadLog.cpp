// Write-ahead logging for the season database.
#include "platform/db/WriteAheadLog.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

bool useWriteAheadLog(Database& db)
{
    // Another connection open on a file not yet in the mode keeps it from changing; that is known
    // at once, without the wait for a lock every statement has.
    const int wait = int(db.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt64());
    sqlite3_busy_timeout(db.handle(), 0);
    bool changed = false;
    try {
        changed = db.scalar(QStringLiteral("PRAGMA journal_mode = WAL"))
                      .toText()
                      .compare(QLatin1String("wal"), Qt::CaseInsensitive)
            == 0;
    } catch (const DbError&) {
    }
    sqlite3_busy_timeout(db.handle(), wait);
    return changed;
}

QString settleWriteAheadLog(const QString& path)
{
    try {
        auto db = Database::open(path);
        // The first column tells whether a reader or writer kept the log from being emptied.
        if (db->scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt64() != 0)
            return QStringLiteral("'%1' seems to be in use by another program; its latest changes cannot be "
                                  "written into it.")
                .arg(path);
    } catch (const DbError& error) {
        return error.message();
    }
    return {};
}

UnwaitedCommits::UnwaitedCommits(Database& db)
    : db_(db)
{
    constexpr long long Normal = 1; // in this mode: the log waits for the disk only at checkpoints
    // Inside a transaction nothing commits before it does, and SQLite keeps the level as it is.
    if (sqlite3_get_autocommit(db_.handle()) == 0)
        return;
    if (db_.scalar(QStringLiteral("PRAGMA journal_mode")).toText().compare(QLatin1String("wal"), Qt::CaseInsensitive)
        != 0)
        return;
    const long long level = db_.scalar(QStringLiteral("PRAGMA synchronous")).toInt64();
    if (level <= Normal)
        return;
    db_.execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    restore_ = level;
}

UnwaitedCommits::~UnwaitedCommits()
{
    if (restore_ < 0)
        return;
    try {
        db_.execute(QStringLiteral("PRAGMA synchronous = %1").arg(restore_));
    } catch (const DbError&) {
        // Only a connection closed in between refuses it; a new one starts at the default level.
    }
}
