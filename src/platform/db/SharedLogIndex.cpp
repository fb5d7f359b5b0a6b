// Write-ahead logging where the file system cannot share the log's index.
#include "platform/db/SharedLogIndex.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

class Connection {
public:
    Connection(const QString& path, int waitMilliseconds)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, waitMilliseconds);
    }
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return db_ != nullptr; }

    // Runs one statement; its first column's text goes to `text` when there is one.
    int run(const char* sql, QString* text = nullptr)
    {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW && text)
                *text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
        }
        sqlite3_finalize(statement);
        return rc;
    }

private:
    sqlite3* db_ = nullptr;
};

bool isMode(const QString& mode, const char* name)
{
    return mode.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

bool isSharedIndexRefusal(int extendedCode)
{
    return extendedCode == SQLITE_IOERR_SHMOPEN || extendedCode == SQLITE_IOERR_SHMSIZE
        || extendedCode == SQLITE_IOERR_SHMMAP;
}

bool logIndexCanBeShared(const QString& path)
{
    // A trial on a file this user may not write would be opened read-only and leave a log and an
    // index beside it as read-only as the file.
    if (!QFileInfo(path).isWritable())
        return true;
    int rc = SQLITE_OK;
    {
        // Another connection holding the file is known at once, as the caller's switch knows it.
        Connection trial(path, 0);
        if (!trial.isOpen())
            return true;
        QString mode;
        rc = trial.run("PRAGMA journal_mode = WAL", &mode);
        if (rc == SQLITE_OK && !isMode(mode, "wal"))
            return true;
        // The index is made at the first read in the mode.
        if (rc == SQLITE_OK)
            rc = trial.run("SELECT count(*) FROM sqlite_master");
    }
    if (!isSharedIndexRefusal(rc))
        return true;
    leaveWriteAheadLog(path);
    return false;
}

bool leaveWriteAheadLog(const QString& path)
{
    Connection own(path, 2000);
    if (!own.isOpen())
        return false;
    QString mode;
    // Locked for this connection alone before its first read, SQLite keeps the index in memory.
    if (own.run("PRAGMA locking_mode = EXCLUSIVE") != SQLITE_OK
        || own.run("PRAGMA journal_mode = DELETE", &mode) != SQLITE_OK)
        return false;
    // The lock is given up at the next read's end.
    own.run("PRAGMA locking_mode = NORMAL");
    own.run("SELECT count(*) FROM sqlite_master");
    return isMode(mode, "delete");
}
