// Kept statements bound one parameter after another.
#include "platform/db/BoundStatement.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

BoundStatement::BoundStatement(sqlite3* db, StatementCache::Lease statement)
    : db_(db)
    , statement_(std::move(statement))
    , count_(statement_->parameterCount())
{
}

int BoundStatement::slot()
{
    if (next_ > count_)
        throw DbError(DbErrorCode::General, QStringLiteral("Too many parameters for: %1").arg(statement_->sql()));
    return next_++;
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
    if (next_ != count_ + 1)
        throw DbError(
            DbErrorCode::General, QStringLiteral("Wrong number of parameters for: %1").arg(statement_->sql()));
    while (statement_->step()) { }
    return sqlite3_changes(db_);
}
