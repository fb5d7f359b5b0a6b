// Write-ahead logging for the season database.
#include "platform/db/WriteAheadLog.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/FileSync.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

// Makes room in the log for as many frames as it takes before a checkpoint starts it over, as
// zeros beyond its end: a commit that writes within the file's length waits for its pages alone,
// while one that lengthens the file also waits for the file system to record the new length,
// about as long again. SQLite never takes the zeros for frames: a frame is read only when its
// checksum holds. Done under the write lock, so that no other writer appends meanwhile, and only
// where commits wait for the disk; a log that cannot take it is left as it is.
void makeLogRoom(Database& db)
{
    sqlite3* handle = db.handle();
    const long long pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toInt64();
    const long long frames = db.scalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt64();
    if (pageSize <= 0 || frames <= 0 || sqlite3_get_autocommit(handle) == 0)
        return;
    constexpr long long LogHeader = 32;
    constexpr long long FrameHeader = 24;
    const sqlite3_int64 wanted = LogHeader + (frames + 1) * (pageSize + FrameHeader);
    if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    sqlite3_file* log = nullptr;
    sqlite3_int64 size = 0;
    int rc = sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (rc == SQLITE_OK && log && log->pMethods)
        rc = log->pMethods->xFileSize(log, &size);
    else
        rc = SQLITE_ERROR;
    if (rc == SQLITE_OK && size < wanted) {
        const std::vector<char> zeros(64 * 1024, 0);
        for (sqlite3_int64 at = size; rc == SQLITE_OK && at < wanted; at += sqlite3_int64(zeros.size())) {
            const int length = int(std::min<sqlite3_int64>(sqlite3_int64(zeros.size()), wanted - at));
            rc = log->pMethods->xWrite(log, zeros.data(), length, at);
        }
        if (rc == SQLITE_OK)
            log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    }
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace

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
    if (changed && databaseFileSync())
        makeLogRoom(db);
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
