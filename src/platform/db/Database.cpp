// Database connections on SQLite with the original engine's table operations.
#include "platform/db/Database.h"

#include "platform/db/DatabasePathLimit.h"
#include "platform/db/DbError.h"
#include "platform/db/DeniedOpen.h"
#include "platform/db/FileSync.h"
#include "platform/db/LogCompanionRights.h"
#include "platform/db/LogModeFile.h"
#include "platform/db/LogWriteBatching.h"
#include "platform/db/MissingField.h"
#include "platform/db/OpenFileLimit.h"
#include "platform/db/SharedLogIndex.h"
#include "platform/db/SqliteMemory.h"
#include "platform/db/Statement.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <utility>

namespace {

// Set up before anything in the process starts SQLite: the memory first, as the file system's set-up
// starts it.
[[maybe_unused]] const bool sqliteMemory = configureSqliteMemory();
[[maybe_unused]] const bool sqliteLogWrites = installLogWriteBatching();

// Each connection is used by the one thread that opened it, so SQLite's lock around every call is
// left out (SQLITE_OPEN_NOMUTEX).
sqlite3* openConnection(const QString& path, int flags, const QByteArray& name = {})
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.isEmpty() ? path.toUtf8().constData() : name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        const int systemError = db ? sqlite3_system_errno(db) : 0;
        sqlite3_close(db);
        if (isOpenFileLimit(systemError))
            throw DbError::naming(DbErrorCode::CannotOpen, openFileLimitText(path, systemError));
        // The engine refuses a path too long before asking the system, so the error number is an
        // earlier call's.
        if (isDeniedOpen(systemError) && !isDatabasePathTooLong(path))
            throw DbError::naming(DbErrorCode::CannotOpen, deniedOpenText(path, systemError));
        throw DbError(
            DbErrorCode::CannotOpen, QStringLiteral("Cannot open %1: %2").arg(path, openFailureReason(path, message)));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (!databaseFileSync())
        sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    return db;
}

} // namespace

std::unique_ptr<Database> Database::open(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("Could not find file '%1'.").arg(path));
    // SQLite would take an empty file for a new database; to the program it is a file whose
    // contents were lost (a copy cut short), not a database.
    if (file.size() == 0)
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("'%1' is empty: it holds no database.").arg(path));
    // A read while the file could not be written left its log and index as read-only as it was.
    if (file.isWritable())
        giveLogCompanionsFileRights(path);
    sqlite3* db = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    // A file that is not a database fails at its first read, not at the open; so does one that
    // another program holds locked past the wait.
    const auto firstRead
        = [&db] { return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr); };
    int rc = firstRead();
    // A file left in the log's mode, on a file system that cannot share the log's index (a season
    // copied onto a FAT stick), is put back into its rollback journal and read so.
    if (isSharedIndexRefusal(rc)) {
        sqlite3_close(db);
        leaveWriteAheadLog(path);
        db = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        rc = firstRead();
    }
    // A file in the log's mode with no log beside it, in a folder that cannot take one (a season
    // copied from a disc, its folder made read-only), is read as it stands, read-only.
    if (((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN)
        && !QFileInfo(file.absolutePath()).isWritable()) {
        int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
        if (const QByteArray name = unchangingName(path, &flags); flags & SQLITE_OPEN_URI) {
            sqlite3_close(db);
            db = openConnection(path, flags, name);
            rc = firstRead();
        }
    }
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        const int systemError = sqlite3_system_errno(db);
        sqlite3_close(db);
        if ((rc & 0xff) == SQLITE_CANTOPEN && isOpenFileLimit(systemError))
            throw DbError::naming(DbErrorCode::CannotOpen, openFileLimitText(path, systemError));
        if ((rc & 0xff) == SQLITE_CANTOPEN && isDeniedOpen(systemError) && !isDatabasePathTooLong(path))
            throw DbError::naming(DbErrorCode::CannotOpen, deniedOpenText(path, systemError));
        const bool inUse = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
        throw DbError(inUse ? DbErrorCode::InUse : DbErrorCode::CannotOpen,
            QStringLiteral("Cannot open %1: %2").arg(path, inUse ? message : openFailureReason(path, message)));
    }
    return std::unique_ptr<Database>(new Database(db, path));
}

std::unique_ptr<Database> Database::create(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("Database already exists: %1").arg(path));
    sqlite3* db = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    return std::unique_ptr<Database>(new Database(db, path));
}

Database::Database(sqlite3* db, QString path)
    : db_(db)
    , path_(std::move(path))
{
    static std::atomic<quint64> openings{0};
    connectionNumber_ = ++openings;
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (!db_)
        return;
    statements_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    transactionDepth_ = 0;
}

sqlite3* Database::connection() const
{
    if (!db_)
        throw DbError(DbErrorCode::General, QStringLiteral("The database %1 is closed.").arg(path_));
    return db_;
}

StatementCache::Lease Database::statement(const QString& sql, const Params& params)
{
    return statements_.take(connection(), sql, params);
}

BoundStatement Database::bound(const QString& sql)
{
    return BoundStatement(db_, statements_.takeUnbound(connection(), sql));
}

int Database::execute(const QString& sql, const Params& params)
{
    const auto running = statement(sql, params);
    while (running->step()) { }
    return sqlite3_changes(db_);
}

Value Database::scalar(const QString& sql, const Params& params)
{
    const auto running = statement(sql, params);
    if (!running->step() || running->columnCount() == 0)
        return Value();
    return running->column(0);
}

Recordset Database::openRecordset(const QString& sql, const Params& params)
{
    const auto running = statement(sql, params);
    return Recordset(*this, *running, QString());
}

void Database::forEachRow(const QString& sql, const Params& params, const std::function<void(const QueryRow&)>& read)
{
    const auto running = statement(sql, params);
    bool more = running->step();
    // Read after the first step, as a kept statement may be prepared again there.
    const auto columns = running->columns(0);
    const QueryRow row(*running, *columns);
    for (; more; more = running->step())
        read(row);
}

Cursor Database::openCursor(const QString& sql, const Params& params)
{
    return Cursor(std::make_unique<Statement>(connection(), sql, params));
}

Recordset Database::openTable(const QString& table, const TableFilter& filter)
{
    const QString name = storedTableName(table);
    QString sql = QStringLiteral("SELECT _rowid_, * FROM %1").arg(quoteIdentifier(name));
    if (!filter.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.where;
    sql += QStringLiteral(" ORDER BY ") + (filter.orderBy.isEmpty() ? QStringLiteral("_rowid_") : filter.orderBy);
    const auto running = statement(sql, filter.params);
    return Recordset(*this, *running, name);
}

bool Database::tableExists(const QString& table)
{
    return !scalar(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table})
                .isNull();
}

QString Database::storedTableName(const QString& table)
{
    const Value stored = scalar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
    if (stored.isNull()) {
        const bool inMemory = path_.isEmpty() || path_ == QLatin1String(":memory:");
        const QString named = inMemory ? QString() : missingTableMessage(path_, table);
        if (named.isEmpty())
            throw DbError(DbErrorCode::TableNotFound, QStringLiteral("The table '%1' does not exist.").arg(table));
        throw DbError::naming(DbErrorCode::TableNotFound, named);
    }
    return stored.toText();
}

TableDef Database::tableDef(const QString& table)
{
    TableDef def;
    def.name = storedTableName(table);
    const auto info = statement(
        QStringLiteral("SELECT name, type, pk, dflt_value FROM pragma_table_info(?) ORDER BY cid"), {def.name});
    while (info->step()) {
        FieldDef field;
        field.name = info->column(0).toText();
        field.type = fieldTypeFromDeclared(info->column(1).toText(), info->column(2).toInt64() != 0, &field.size);
        const Value literal = info->column(3);
        if (!literal.isNull()) {
            QString text = literal.toText();
            if (text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')) && text.size() >= 2)
                field.defaultValue
                    = Value(text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'")));
            else if (text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0) {
                bool whole = false;
                const qint64 number = text.toLongLong(&whole);
                field.defaultValue = whole ? Value(number) : Value(text.toDouble());
            }
        }
        def.fields.push_back(field);
    }
    return def;
}

void Database::appendField(const QString& table, const FieldDef& field)
{
    const TableDef def = tableDef(table);
    if (def.hasField(field.name))
        throw DbError(DbErrorCode::FieldExists,
            QStringLiteral("The field '%1' is already defined in '%2'.").arg(field.name, table));
    if (field.type == FieldType::Counter)
        throw DbError(DbErrorCode::General, QStringLiteral("A counter cannot be appended to '%1'.").arg(table));
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdentifier(def.name), columnDefinition(field)));
}

void Database::createTable(const TableDef& table)
{
    execute(createTableSql(table));
}

void Database::dropTable(const QString& table)
{
    execute(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(table)));
}

ContentStamp Database::contentStamp()
{
    const qint64 otherWrites = scalar(QStringLiteral("PRAGMA data_version")).toInt64();
    unsigned int ownWrites = 0;
    if (sqlite3_file_control(connection(), "main", SQLITE_FCNTL_DATA_VERSION, &ownWrites) != SQLITE_OK)
        return {};
    return {connectionNumber_, ownWrites, otherWrites};
}

void Database::beginTrans()
{
    execute(QStringLiteral("SAVEPOINT trans%1").arg(transactionDepth_ + 1));
    ++transactionDepth_;
}

void Database::commitTrans()
{
    if (transactionDepth_ == 0)
        throw DbError(DbErrorCode::General, QStringLiteral("Commit without a transaction."));
    if (transactionDepth_ == 1)
        refuseIfFileMoved(connection());
    execute(QStringLiteral("RELEASE trans%1").arg(transactionDepth_));
    --transactionDepth_;
}

void Database::rollback()
{
    if (transactionDepth_ == 0)
        throw DbError(DbErrorCode::General, QStringLiteral("Rollback without a transaction."));
    // Counted off first: when SQLite has already rolled the whole transaction back (after a
    // full disk or an ON CONFLICT ROLLBACK), the savepoint is gone and these statements fail.
    const int depth = transactionDepth_--;
    if (depth == 1) {
        // The outermost savepoint is the transaction itself. Its RELEASE would commit, which a
        // busy database refuses after a failed commit, leaving the transaction open for good;
        // ROLLBACK ends it whatever state it is in.
        if (sqlite3_get_autocommit(connection()) == 0)
            execute(QStringLiteral("ROLLBACK"));
        return;
    }
    execute(QStringLiteral("ROLLBACK TO trans%1").arg(depth));
    execute(QStringLiteral("RELEASE trans%1").arg(depth));
}

qint64 Database::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(connection());
}

Transaction::Transaction(Database& db)
    : db_(db)
{
    db_.beginTrans();
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            db_.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    db_.commitTrans();
    done_ = true;
}

bool Database::isReadOnly() const
{
    return sqlite3_db_readonly(db_, "main") == 1;
}

bool Database::hasMoved() const
{
    int moved = 0;
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}
