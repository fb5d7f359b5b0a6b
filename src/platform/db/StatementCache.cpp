// Kept statements, reused by their SQL text.
#include "platform/db/StatementCache.h"

#include "platform/db/DbError.h"

StatementCache::Lease StatementCache::take(sqlite3* db, const QString& sql, const Params& params)
{
    const auto found = bySql_.find(sql);
    if (found == bySql_.end())
        return Lease(*this, std::make_unique<Statement>(db, sql, params));
    std::unique_ptr<Statement> statement = std::move(**found);
    kept_.erase(*found);
    bySql_.erase(found);
    try {
        statement->bind(params);
    } catch (const DbError&) {
        giveBack(std::move(statement));
        throw;
    }
    return Lease(*this, std::move(statement));
}

void StatementCache::giveBack(std::unique_ptr<Statement> statement)
{
    if (!statement || statement->handle() == nullptr)
        return;
    statement->reset();
    // One kept statement per text: a second one in use at the same time is finalized.
    if (bySql_.contains(statement->sql()))
        return;
    const QString sql = statement->sql();
    kept_.push_front(std::move(statement));
    bySql_.insert(sql, kept_.begin());
    while (int(kept_.size()) > capacity_) {
        bySql_.remove(kept_.back()->sql());
        kept_.pop_back();
    }
}

void StatementCache::clear()
{
    bySql_.clear();
    kept_.clear();
}
