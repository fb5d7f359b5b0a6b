// Kept statements bound one parameter after another.
#include "platform/db/BoundStatement.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

// statement_ must stay declared ahead of stmt_, held_ and count_, which are read through it.
BoundStatement::BoundStatement(sqlite3* db, StatementCache::Lease statement)
    : db_(db)
    , statement_(std::move(statement))
    , stmt_(statement_->handle())
    , held_(statement_->heldWholes())
    , count_(statement_->parameterCount())
{
}

// Reached when the slot does not already hold this number. The mark is cleared before binding and
// set after success: if 0 was held and binding 5 is refused, a later 0 is bound afresh, not
// skipped.
BoundStatement& BoundStatement::bindWhole(int slot, qint64 number)
{
    held_[slot].held = false;
    statement_->forgetHeldText(slot);
    if (const int rc = sqlite3_bind_int64(stmt_, slot, number); rc != SQLITE_OK)
        refused(rc);
    held_[slot] = {number, true};
    return *this;
}

void BoundStatement::refused(int) const
{
    throw DbError(DbErrorCode::General,
        QString::fromUtf8(sqlite3_errmsg(db_)) + QLatin1String(" [") + statement_->sql() + QLatin1Char(']'));
}

void BoundStatement::tooMany() const
{
    throw DbError(DbErrorCode::General, QStringLiteral("Too many parameters for: %1").arg(statement_->sql()));
}

BoundStatement& BoundStatement::operator<<(double number)
{
    statement_->bindAt(slot(), number);
    return *this;
}

BoundStatement& BoundStatement::operator<<(QStringView text)
{
    statement_->bindAt(slot(), text);
    return *this;
}

BoundStatement& BoundStatement::operator<<(std::nullptr_t)
{
    statement_->bindNullAt(slot());
    return *this;
}

int BoundStatement::execute()
{
    // next_ starts at 1 and moves on with each bind: three parameters must leave it at 4.
    if (next_ != count_ + 1)
        throw DbError(
            DbErrorCode::General, QStringLiteral("Wrong number of parameters for: %1").arg(statement_->sql()));
    while (statement_->step()) { }
    // The count belongs to the connection, so it is read before another statement can change it.
    return sqlite3_changes(db_);
}
