// Write-ahead logging for the season database.
#include "platform/db/WriteAheadLog.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/FileSync.h"
#include "platform/db/FreeDiskSpace.h"
#include "platform/db/SharedLogIndex.h"

#include <sqlite3.h>

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// How the log's room ahead went.
enum class LogRoom { Made, DiskFull, NotMade };

// The log's length when it holds as many frames as it takes before a checkpoint starts it over.
sqlite3_int64 fullLogLength(Database& db)
{
    const long long pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toInt64();
    const long long frames = db.scalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt64();
    if (pageSize <= 0 || frames <= 0)
        return 0;
    constexpr long long LogHeader = 32;
    constexpr long long FrameHeader = 24;
    return LogHeader + (frames + 1) * (pageSize + FrameHeader);
}

// Makes room in the log for as many frames as it takes before a checkpoint starts it over, as
// zeros beyond its end: a commit that writes within the file's length waits for its pages alone,
// while one that lengthens the file also waits for the file system to record the new length,
// about as long again. SQLite never takes the zeros for frames: a frame is read only when its
// checksum holds. Done under the write lock, so that no other writer appends meanwhile, and only
// where the disk keeps as much again free after it: the log grows that long anyway before a
// checkpoint, and the room must not take the space its own frames need. A write that fails gives
// the room back; a log that cannot take it is left as it is.
LogRoom makeLogRoom(Database& db)
{
    sqlite3* handle = db.handle();
    const sqlite3_int64 wanted = fullLogLength(db);
    if (wanted <= 0 || sqlite3_get_autocommit(handle) == 0)
        return LogRoom::NotMade;
    if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return LogRoom::NotMade;
    sqlite3_file* log = nullptr;
    sqlite3_int64 size = 0;
    int rc = sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (rc == SQLITE_OK && log && log->pMethods)
        rc = log->pMethods->xFileSize(log, &size);
    else
        rc = SQLITE_ERROR;
    LogRoom room = rc == SQLITE_OK ? LogRoom::Made : LogRoom::NotMade;
    if (rc == SQLITE_OK && size < wanted) {
        const std::optional<qint64> free = freeDiskSpace(QString::fromUtf8(sqlite3_db_filename(handle, "main")));
        if (free && *free < 2 * (wanted - size)) {
            room = LogRoom::DiskFull;
        } else {
            const std::vector<char> zeros(64 * 1024, 0);
            for (sqlite3_int64 at = size; rc == SQLITE_OK && at < wanted; at += sqlite3_int64(zeros.size())) {
                const int length = int(std::min<sqlite3_int64>(sqlite3_int64(zeros.size()), wanted - at));
                rc = log->pMethods->xWrite(log, zeros.data(), length, at);
            }
            if (rc == SQLITE_OK)
                rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
            if (rc != SQLITE_OK) {
                log->pMethods->xTruncate(log, size);
                room = (rc & 0xff) == SQLITE_FULL ? LogRoom::DiskFull : LogRoom::NotMade;
            }
        }
    }
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    return room;
}

} // namespace

WriteAheadLogUse useWriteAheadLog(Database& db)
{
    // Another connection open on a file not yet in the mode keeps it from changing; that is known
    // at once, without the wait for a lock every statement has.
    const int wait = int(db.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt64());
    sqlite3_busy_timeout(db.handle(), 0);
    WriteAheadLogUse use;
    try {
        use.inMode = switchToWriteAheadLog(db);
    } catch (const DbError&) {
    }
    if (use.inMode && databaseFileSync())
        use.lowOnDiskSpace = makeLogRoom(db) == LogRoom::DiskFull;
    sqlite3_busy_timeout(db.handle(), wait);
    return use;
}

bool switchToWriteAheadLog(Database& db)
{
    const auto inMode = [&db](const QString& sql) {
        return db.scalar(sql).toText().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    };
    if (inMode(QStringLiteral("PRAGMA journal_mode")))
        return true;
    if (QFileInfo(db.path()).isFile() && !logIndexCanBeShared(db.path()))
        return false;
    return inMode(QStringLiteral("PRAGMA journal_mode = WAL"));
}

bool settleOpenWriteAheadLog(Database& db)
{
    return sqlite3_wal_checkpoint_v2(db.handle(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

QString settleWriteAheadLog(const QString& path)
{
    try {
        auto db = Database::open(path);
        return settleWriteAheadLog(*db);
    } catch (const DbError& error) {
        return error.message();
    }
}

QString settleWriteAheadLog(Database& db)
{
    try {
        // The first column tells whether a reader or writer kept the log from being emptied.
        if (db.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt64() != 0)
            return QStringLiteral("'%1' seems to be in use by another program; its latest changes cannot be "
                                  "written into it.")
                .arg(db.path());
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
