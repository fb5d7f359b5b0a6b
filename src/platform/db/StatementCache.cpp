// Kept statements, reused by their SQL text.
#include "platform/db/StatementCache.h"

#include "platform/db/DbError.h"

// The kept statement of that text made ready by `ready`, or one made by `make` when none is kept
// or the kept one is in use.
// With `recentFirst`, the entry last looked up from the same copy of the text is taken without
// a lookup by the text: sharing that copy, it is that text.
template <class Make, class Ready>
StatementCache::Lease StatementCache::lease(const QString& sql, bool recentFirst, Make make, Ready ready)
{
    std::weak_ptr<Entry>* recent = recentFirst ? &recentOf(sql) : nullptr;
    std::shared_ptr<Entry> known = recent ? recent->lock() : nullptr;
    const bool same = known && known->sql.isSharedWith(sql) && known->sql.constData() == sql.constData()
        && known->sql.size() == sql.size();
    if (!same) {
        const auto found = bySql_.find(sql);
        if (found == bySql_.end()) {
            std::unique_ptr<Statement> statement = make();
            const std::shared_ptr<Entry>& added = *bySql_.insert(sql, std::make_shared<Entry>());
            added->sql = sql;
            if (recent)
                *recent = added;
            Entry& entry = *added;
            entry.lastUsed = ++clock_;
            if (int(bySql_.size()) > capacity_)
                dropLeastRecentlyUsed();
            return Lease(*this, &entry, std::move(statement));
        }
        known = *found;
        if (recent) {
            known->sql = sql;
            *recent = known;
        }
    }
    Entry& entry = *known;
    entry.lastUsed = ++clock_;
    if (!entry.idle)
        return Lease(*this, nullptr, make());
    std::unique_ptr<Statement> statement = std::move(entry.idle);
    try {
        ready(*statement);
    } catch (const DbError&) {
        statement->reset();
        entry.idle = std::move(statement);
        throw;
    }
    return Lease(*this, &entry, std::move(statement));
}

StatementCache::Lease StatementCache::take(sqlite3* db, const QString& sql, const Params& params)
{
    return lease(
        sql, false, [&] { return std::make_unique<Statement>(db, sql, params); },
        [&](Statement& statement) { statement.bind(params); });
}

StatementCache::Lease StatementCache::takeUnbound(sqlite3* db, const QString& sql)
{
    return lease(
        sql, true, [&] { return std::make_unique<Statement>(db, sql, Statement::Unbound{}); },
        [](Statement& statement) { statement.restart(); });
}

std::weak_ptr<StatementCache::Entry>& StatementCache::recentOf(const QString& sql)
{
    const auto at = reinterpret_cast<std::uintptr_t>(sql.constData());
    return recent_[((at >> 4) ^ (at >> 10)) % recent_.size()];
}

void StatementCache::giveBack(Entry* entry, std::uint64_t generation, std::unique_ptr<Statement> statement)
{
    if (!entry || generation != generation_ || !statement || statement->handle() == nullptr)
        return;
    statement->reset();
    entry->idle = std::move(statement);
}

void StatementCache::dropLeastRecentlyUsed()
{
    auto oldest = bySql_.end();
    for (auto it = bySql_.begin(); it != bySql_.end(); ++it)
        if ((*it)->idle && (oldest == bySql_.end() || (*it)->lastUsed < (*oldest)->lastUsed))
            oldest = it;
    if (oldest != bySql_.end())
        bySql_.erase(oldest);
}

void StatementCache::clear()
{
    bySql_.clear();
    ++generation_;
}
