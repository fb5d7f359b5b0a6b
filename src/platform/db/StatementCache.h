// The prepared statements of one connection, kept by their SQL text and reused, so that a
// statement run again and again (an insert per imported row, a query per team) is prepared once.
#pragma once

#include "platform/db/Statement.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class StatementCache {
    struct Entry;

public:
    // Keeps at most `capacity` statements; the least recently used one not in use goes first.
    explicit StatementCache(int capacity = 64)
        : capacity_(capacity)
    {
    }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A statement in use; back in the cache, reset, when the lease ends. A lease must end before
    // its cache does.
    class Lease {
    public:
        Lease(StatementCache& cache, Entry* entry, std::unique_ptr<Statement> statement)
            : cache_(&cache)
            , entry_(entry)
            , generation_(cache.generation_)
            , statement_(std::move(statement))
        {
        }
        ~Lease() { cache_->giveBack(entry_, generation_, std::move(statement_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        // The moved-from lease gives nothing back.
        Lease(Lease&& other) noexcept = default;
        Statement& operator*() const { return *statement_; }
        Statement* operator->() const { return statement_.get(); }

    private:
        StatementCache* cache_;
        Entry* entry_; // where the statement is kept; null for a second one of a text in use
        std::uint64_t generation_;
        std::unique_ptr<Statement> statement_;
    };

    // The statement of that text bound to the parameters: the kept one when it is not in use,
    // else a new one. Raises DbError as Statement does.
    Lease take(sqlite3* db, const QString& sql, const Params& params);
    // The same, its parameters left for the caller to bind one by one.
    Lease takeUnbound(sqlite3* db, const QString& sql);
    // Finalizes every kept statement (before the connection closes); statements in use are
    // finalized when their leases end.
    void clear();
    // The statements kept, those in use included.
    int size() const { return int(bySql_.size()); }

private:
    // The text is looked up once a run: the lease keeps its entry.
    struct Entry {
        std::unique_ptr<Statement> idle; // null while the statement is in use
        std::uint64_t lastUsed = 0;
        QString sql; // the text as last looked up, sharing that caller's copy
    };

    void giveBack(Entry* entry, std::uint64_t generation, std::unique_ptr<Statement> statement);
    template <class Make, class Ready> Lease lease(const QString& sql, bool recentFirst, Make make, Ready ready);
    void dropLeastRecentlyUsed();
    std::weak_ptr<Entry>& recentOf(const QString& sql);

    int capacity_;
    QHash<QString, std::shared_ptr<Entry>> bySql_; // an entry stays where it is as the table grows
    std::uint64_t clock_ = 0;
    std::uint64_t generation_ = 0; // counts clears: a lease of an earlier one finds no entry
    // The entries last looked up one by one, by where their caller's text is held: a text kept by
    // its caller (a posting's statements, run again and again) is found without hashing it.
    std::array<std::weak_ptr<Entry>, 16> recent_;
};
