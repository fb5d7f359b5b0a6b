// The prepared statements of one connection, kept by their SQL text and reused, so that a
// statement run again and again (an insert per imported row, a query per team) is prepared once.
#pragma once

#include "platform/db/Statement.h"

#include <QHash>
#include <QString>

#include <list>
#include <memory>

class StatementCache {
public:
    // Keeps at most `capacity` statements not in use; the least recently used goes first.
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
        Lease(StatementCache& cache, std::unique_ptr<Statement> statement)
            : cache_(&cache)
            , statement_(std::move(statement))
        {
        }
        ~Lease() { cache_->giveBack(std::move(statement_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Statement& operator*() const { return *statement_; }
        Statement* operator->() const { return statement_.get(); }

    private:
        StatementCache* cache_;
        std::unique_ptr<Statement> statement_;
    };

    // The statement of that text bound to the parameters: a kept one when there is one not in
    // use, else a new one. Raises DbError as Statement does.
    Lease take(sqlite3* db, const QString& sql, const Params& params);
    // Finalizes every kept statement (before the connection closes).
    void clear();
    int size() const { return int(kept_.size()); }

private:
    void giveBack(std::unique_ptr<Statement> statement);

    int capacity_;
    std::list<std::unique_ptr<Statement>> kept_; // most recently used first
    QHash<QString, std::list<std::unique_ptr<Statement>>::iterator> bySql_;
};
