// Prepared statements and the mapping of SQLite's errors onto the layer's errors.
#include "platform/db/Statement.h"

#include "platform/db/DbError.h"
#include "platform/db/MissingField.h"
#include "platform/db/OpenFileLimit.h"
#include "platform/db/QueryColumns.h"
#include "platform/db/WriteOpenRefusal.h"

#include <QDir>

#include <cerrno>
#include <cstring>

#include <sqlite3.h>

namespace {

// The database's own file as the user knows it; empty for one in memory.
QString mainFileShown(sqlite3* db)
{
    const char* file = sqlite3_db_filename(db, "main");
    return file && *file ? QDir::toNativeSeparators(QString::fromUtf8(file)) : QString();
}

// The system's words for the error the last failed call left; empty when it left none.
QString systemReason(sqlite3* db)
{
    const int systemError = sqlite3_system_errno(db);
    return systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError)) : QString();
}

// A full disk is told in the user's words alone, with the file that did not fit: the statement that
// met it means nothing to them.
QString fullDiskMessage(sqlite3* db)
{
    const QString file = mainFileShown(db);
    if (file.isEmpty())
        return QStringLiteral("Not enough disk space for the database's changes");
    return QStringLiteral("Not enough disk space for the changes to %1").arg(file);
}

// A file another program holds locked past the wait is named, with what to do: the statement it
// kept out means nothing to the user.
DbError inUseError(sqlite3* db, const QString& why, const QString& text)
{
    const QString file = mainFileShown(db);
    if (file.isEmpty())
        return DbError(DbErrorCode::InUse, text);
    return DbError::naming(DbErrorCode::InUse,
        inUseText(QStringLiteral("The database file"), file)
            + QStringLiteral(" (%1): close that program, then try again").arg(why));
}

// A file that cannot be written (the file or its folder read-only) is named, with what to do; so is
// one moved or deleted while it was open, where SQLite itself finds it so.
DbError readOnlyError(sqlite3* db, int code, const QString& text)
{
    const QString path = mainFileShown(db);
    if (path.isEmpty())
        return DbError(DbErrorCode::General, text);
    if (code == SQLITE_READONLY_DBMOVED)
        return DbError::naming(DbErrorCode::CannotOpen, movedFileText(path));
    // A file opened read-only stays so until it is opened again, even once it is made writable.
    const bool openedReadOnly = sqlite3_db_readonly(db, "main") == 1;
    if (openedReadOnly)
        if (const std::optional<QString> why = writeOpenRefusal(db))
            return DbError::naming(DbErrorCode::General,
                QStringLiteral("The database file %1, so it cannot be changed: check the disk, then start the program "
                               "again")
                    .arg(writeOpenRefusalText(path, *why)));
    return DbError::naming(DbErrorCode::General,
        QStringLiteral("The database file \"%1\" is read-only, so it cannot be changed: make it and its folder "
                       "writable, then %2")
            .arg(path, openedReadOnly ? QStringLiteral("start the program again") : QStringLiteral("try again")));
}

// A read or write the disk refused (a failing disk or its cable, a file system gone away) is named
// with the file and the system's reason: "disk I/O error" alone told the user nothing.
DbError diskError(sqlite3* db, const QString& text)
{
    const QString file = mainFileShown(db);
    if (file.isEmpty())
        return DbError(DbErrorCode::General, text);
    QString why = systemReason(db);
    if (why.isEmpty())
        why = QString::fromUtf8(sqlite3_errmsg(db));
    return DbError::naming(DbErrorCode::General,
        QStringLiteral("The database file \"%1\" or its journal could not be read or written (%2): check the disk, "
                       "then try again")
            .arg(file, why));
}

// A file the disk would not let be opened for the write (its journal, which a folder that takes no
// new file keeps out) is named, with the system's reason where it is known: "unable to open
// database file" and the statement told the user nothing. A journal that could not be made is
// tried once more read-only, whose "no such file" would mislead, so that reason is left out.
DbError cantOpenError(sqlite3* db, const QString& text)
{
    const QString file = mainFileShown(db);
    if (file.isEmpty())
        return DbError(DbErrorCode::CannotOpen, text);
    if (const int systemError = sqlite3_system_errno(db); isOpenFileLimit(systemError))
        return DbError::naming(DbErrorCode::CannotOpen, openFileLimitText(file, systemError));
    const QString why = sqlite3_system_errno(db) == ENOENT ? QString() : systemReason(db);
    return DbError::naming(DbErrorCode::CannotOpen,
        QStringLiteral("The database file \"%1\" or its journal could not be opened%2: check the disk and that its "
                       "folder can be written, then try again")
            .arg(file, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)));
}

// Outside a transaction a write commits by itself, so it is checked as the outermost commit is.
void refuseWriteIfMoved(sqlite3* db, sqlite3_stmt* stmt)
{
    if (!sqlite3_stmt_busy(stmt) && sqlite3_get_autocommit(db) && !sqlite3_stmt_readonly(stmt))
        refuseIfFileMoved(db);
}

// A damaged file is named, with what to do: the statement that met the damage means nothing to
// the user.
QString damagedFileMessage(sqlite3* db)
{
    const QString why = QString::fromUtf8(sqlite3_errmsg(db));
    const QString file = mainFileShown(db);
    if (file.isEmpty())
        return QStringLiteral("The database is damaged (%1)").arg(why);
    return QStringLiteral("The database file %1 is damaged (%2): restore it from a backup").arg(file, why);
}

// A column the statement names and its table lacks: the file and the field ("no such column:
// ZOLTTeams.fullName" names the table too).
QString missingColumnMessage(sqlite3* db, const QString& message, const QString& text)
{
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file)
        return text;
    const QString field = message.mid(int(std::strlen("no such column: ")));
    return missingFieldMessage(QString::fromUtf8(file), QString(), field);
}

// A table the statement names and the file lacks (a file edited by hand, a table dropped from it):
// "no such table: main.Lineups" names Lineups in its file.
[[noreturn]] void raiseMissingTable(sqlite3* db, const QString& message, const QString& text)
{
    const char* file = sqlite3_db_filename(db, "main");
    QStringView table = QStringView(message).mid(qsizetype(std::strlen("no such table: ")));
    if (table.startsWith(u"main."))
        table = table.mid(5);
    const QString named = missingTableMessage(file ? QString::fromUtf8(file) : QString(), table);
    if (named.isEmpty())
        throw DbError(DbErrorCode::TableNotFound, text);
    throw DbError::naming(DbErrorCode::TableNotFound, named);
}

} // namespace

void refuseIfFileMoved(sqlite3* db)
{
    int moved = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved)
        return;
    throw DbError::naming(DbErrorCode::CannotOpen, movedFileText(mainFileShown(db)));
}

void raiseSqliteError(sqlite3* db, const QString& context)
{
    const int code = sqlite3_errcode(db);
    if ((code & 0xff) == SQLITE_FULL)
        throw DbError::naming(DbErrorCode::DiskFull, fullDiskMessage(db));
    if ((code & 0xff) == SQLITE_READONLY)
        throw readOnlyError(db, code, QString::fromUtf8(sqlite3_errmsg(db)));
    if ((code & 0xff) == SQLITE_CORRUPT)
        throw DbError(DbErrorCode::Damaged, damagedFileMessage(db));
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const QString text = context.isEmpty() ? message : message + QLatin1String(" [") + context + QLatin1Char(']');
    if (message.startsWith(QLatin1String("no such table: ")))
        raiseMissingTable(db, message, text);
    if (message.startsWith(QLatin1String("no such table")))
        throw DbError(DbErrorCode::TableNotFound, text);
    if (message.startsWith(QLatin1String("no such column: ")))
        throw DbError(DbErrorCode::FieldNotFound, missingColumnMessage(db, message, text));
    if (message.startsWith(QLatin1String("duplicate column name")))
        throw DbError(DbErrorCode::FieldExists, text);
    if ((code & 0xff) == SQLITE_CONSTRAINT)
        throw DbError(DbErrorCode::Constraint, text);
    if ((code & 0xff) == SQLITE_CANTOPEN)
        throw cantOpenError(db, text);
    if ((code & 0xff) == SQLITE_NOTADB)
        throw DbError(DbErrorCode::CannotOpen, text);
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        throw inUseError(db, message, text);
    if ((code & 0xff) == SQLITE_IOERR)
        throw diskError(db, text);
    throw DbError(DbErrorCode::General, text);
}

Statement::Statement(sqlite3* db, const QString& sql, const Params& params)
    : Statement(db, sql, Unbound{})
{
    try {
        bind(params);
    } catch (const DbError&) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw;
    }
}

Statement::Statement(sqlite3* db, const QString& sql, Unbound)
    : db_(db)
    , sql_(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt_, &tail) != SQLITE_OK)
        raiseSqliteError(db_, sql);
    // One statement at a time: SQLite would quietly leave out whatever follows the first.
    if (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const int rc = sqlite3_prepare_v2(db_, tail, -1, &next, nullptr);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next) {
            // No prepared statement is left behind on the connection.
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw DbError(DbErrorCode::General, QStringLiteral("More than one statement in: %1").arg(sql));
        }
    }
}

void Statement::bind(const Params& params)
{
    // Every parameter is bound below, so the last run's bindings need no clearing first.
    sqlite3_reset(stmt_);
    wholes_.clear();
    texts_.clear();
    if (int(params.size()) != sqlite3_bind_parameter_count(stmt_))
        throw DbError(DbErrorCode::General, QStringLiteral("Wrong number of parameters for: %1").arg(sql_));
    for (int i = 0; i < int(params.size()); ++i) {
        const int slot = i + 1;
        const auto& value = params[size_t(i)].variant();
        int rc = SQLITE_OK;
        if (const auto* whole = std::get_if<qint64>(&value))
            rc = sqlite3_bind_int64(stmt_, slot, *whole);
        else if (const auto* real = std::get_if<double>(&value))
            rc = sqlite3_bind_double(stmt_, slot, *real);
        else if (const auto* text = std::get_if<QString>(&value)) {
            const QByteArray bytes = text->toUtf8();
            rc = sqlite3_bind_text(stmt_, slot, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else if (const auto* blob = std::get_if<QByteArray>(&value))
            rc = sqlite3_bind_blob(stmt_, slot, blob->constData(), int(blob->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(stmt_, slot);
        if (rc != SQLITE_OK)
            throw DbError(DbErrorCode::General,
                QString::fromUtf8(sqlite3_errmsg(db_)) + QLatin1String(" [") + sql_ + QLatin1Char(']'));
    }
}

void Statement::restart()
{
    sqlite3_reset(stmt_);
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(stmt_);
}

namespace {

void checkBound(sqlite3* db, int rc, const QString& sql)
{
    if (rc != SQLITE_OK)
        throw DbError(
            DbErrorCode::General, QString::fromUtf8(sqlite3_errmsg(db)) + QLatin1String(" [") + sql + QLatin1Char(']'));
}

} // namespace

void Statement::bindAt(int slot, qint64 number)
{
    forgetHeld(slot);
    checkBound(db_, sqlite3_bind_int64(stmt_, slot, number), sql_);
    if (HeldWhole* held = heldWholes(); slot >= 1 && slot <= parameterCount())
        held[slot] = {number, true};
}

Statement::HeldWhole* Statement::heldWholes()
{
    const size_t wanted = size_t(parameterCount()) + 1;
    if (wholes_.size() != wanted)
        wholes_.assign(wanted, HeldWhole{});
    return wholes_.data();
}

Statement::HeldText& Statement::heldText(int slot)
{
    const size_t wanted = size_t(parameterCount()) + 1;
    if (texts_.size() != wanted)
        texts_.assign(wanted, HeldText{});
    return texts_[size_t(slot)];
}

void Statement::bindAt(int slot, double number)
{
    forgetHeld(slot);
    checkBound(db_, sqlite3_bind_double(stmt_, slot, number), sql_);
}

void Statement::bindAt(int slot, QStringView text)
{
    if (size_t(slot) < wholes_.size())
        wholes_[size_t(slot)].held = false;
    // The short plain texts a posting binds (IDs, dates, positions) need no conversion buffer.
    char ascii[64];
    if (text.size() <= qsizetype(sizeof ascii)) {
        bool plain = true;
        for (qsizetype i = 0; i < text.size() && plain; ++i) {
            const char16_t unit = text[i].unicode();
            plain = unit < 0x80;
            ascii[i] = char(unit);
        }
        if (plain) {
            const size_t length = size_t(text.size());
            const bool holdable = slot >= 1 && slot <= parameterCount() && length <= sizeof(HeldText::bytes);
            HeldText* held = holdable ? &heldText(slot) : nullptr;
            if (held && held->held && held->length == length && std::memcmp(held->bytes, ascii, length) == 0)
                return;
            forgetHeldText(slot);
            checkBound(db_, sqlite3_bind_text(stmt_, slot, ascii, int(length), SQLITE_TRANSIENT), sql_);
            if (held) {
                std::memcpy(held->bytes, ascii, length);
                held->length = std::uint8_t(length);
                held->held = true;
            }
            return;
        }
    }
    forgetHeldText(slot);
    const QByteArray bytes = text.toUtf8();
    checkBound(db_, sqlite3_bind_text(stmt_, slot, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT), sql_);
}

void Statement::bindNullAt(int slot)
{
    forgetHeld(slot);
    checkBound(db_, sqlite3_bind_null(stmt_, slot), sql_);
}

void Statement::reset()
{
    // Its parameters stay bound: every run binds them all again (bind, or BoundStatement, which
    // refuses to run with one left), so clearing them first would only cost a pass over them.
    sqlite3_reset(stmt_);
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

bool Statement::step()
{
    refuseWriteIfMoved(db_, stmt_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    raiseSqliteError(db_, sql_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

Value Statement::column(int index) const
{
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return Value(qint64(sqlite3_column_int64(stmt_, index)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, index));
    case SQLITE_TEXT:
        return Value(QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index)), sqlite3_column_bytes(stmt_, index)));
    case SQLITE_BLOB:
        return Value(QByteArray(
            static_cast<const char*>(sqlite3_column_blob(stmt_, index)), sqlite3_column_bytes(stmt_, index)));
    default:
        return Value();
    }
}

std::shared_ptr<const QueryColumns> Statement::columns(int first)
{
    const int prepared = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!columns_ || columnsFirst_ != first || columnsPrepared_ != prepared) {
        columns_ = std::make_shared<const QueryColumns>(*this, first);
        columnsFirst_ = first;
        columnsPrepared_ = prepared;
    }
    return columns_;
}

namespace {

QString textOrEmpty(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

QString Statement::columnName(int index) const
{
    return textOrEmpty(sqlite3_column_name(stmt_, index));
}

QString Statement::columnTable(int index) const
{
    return textOrEmpty(sqlite3_column_table_name(stmt_, index));
}

QString Statement::columnOrigin(int index) const
{
    return textOrEmpty(sqlite3_column_origin_name(stmt_, index));
}

QString Statement::columnDeclaredType(int index) const
{
    return textOrEmpty(sqlite3_column_decltype(stmt_, index));
}

QString Statement::onlyTable(int first) const
{
    const char* table = nullptr;
    for (int i = first; i < columnCount(); ++i) {
        const char* read = sqlite3_column_table_name(stmt_, i);
        if (!read || (table && std::strcmp(read, table) != 0))
            return {};
        table = read;
    }
    return textOrEmpty(table);
}

QString Statement::fileName() const
{
    return textOrEmpty(sqlite3_db_filename(db_, "main"));
}
