// The read-only, defensive open of a database file that came from outside the program.
#include "platform/db/Database.h"

#include "platform/db/DatabasePathLimit.h"
#include "platform/db/DbError.h"
#include "platform/db/LogModeFile.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

[[noreturn]] void refuse(sqlite3* db, const QString& path, const QString& reason)
{
    sqlite3_close(db);
    throw DbError(DbErrorCode::CannotOpen, QStringLiteral("Cannot open %1: %2").arg(path, reason));
}

void configure(sqlite3* db, int option, int value, const QString& path)
{
    if (sqlite3_db_config(db, option, value, nullptr) != SQLITE_OK)
        refuse(db, path, QStringLiteral("the database engine refused a safety setting"));
}

} // namespace

std::unique_ptr<Database> Database::openUntrusted(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("Could not find file '%1'.").arg(path));
    if (file.size() == 0)
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("'%1' is empty: it holds no database.").arg(path));

    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    const QByteArray name = unchangingName(path, &flags);
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK)
        refuse(db, path,
            db ? openFailureReason(path, QString::fromUtf8(sqlite3_errmsg(db))) : QStringLiteral("out of memory"));
    sqlite3_extended_result_codes(db, 1);
    // A crafted schema must not run code: functions in views, triggers, defaults and generated
    // columns are refused, and the schema cannot be written even through a pragma.
    configure(db, SQLITE_DBCONFIG_DEFENSIVE, 1, path);
    configure(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, path);
    configure(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, path);
    configure(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, path);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    for (const char* pragma : {"PRAGMA query_only = ON", "PRAGMA cell_size_check = ON", "PRAGMA mmap_size = 0"})
        if (sqlite3_exec(db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK)
            refuse(db, path, QString::fromUtf8(sqlite3_errmsg(db)));
    // A file that is not a database fails at its first read, not at the open.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        refuse(db, path, openFailureReason(path, QString::fromUtf8(sqlite3_errmsg(db))));
    return std::unique_ptr<Database>(new Database(db, path));
}
