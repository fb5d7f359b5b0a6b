// The season database as the game uses it: statements with bound values, and a transaction
// around each step of work, so that a failed step leaves the season as it was.
#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <QString>

class Database;

class SeasonStore {
public:
    virtual ~SeasonStore() = default;
    // Runs one statement; every value is bound, never pasted into the text. Returns the rows
    // changed; raises DbError.
    virtual int execute(const QString& sql, const Params& params = {}) = 0;
    virtual Recordset query(const QString& sql, const Params& params = {}) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
};

// A transaction for the life of a scope: rolled back unless committed.
class StoreTransaction {
public:
    explicit StoreTransaction(SeasonStore& store)
        : store_(store)
    {
        store_.begin();
    }
    ~StoreTransaction()
    {
        if (!done_)
            store_.rollback();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;
    void commit()
    {
        store_.commit();
        done_ = true;
    }

private:
    SeasonStore& store_;
    bool done_ = false;
};

// The open season database.
class DatabaseSeasonStore : public SeasonStore {
public:
    explicit DatabaseSeasonStore(Database& db)
        : db_(db)
    {
    }
    int execute(const QString& sql, const Params& params = {}) override;
    Recordset query(const QString& sql, const Params& params = {}) override;
    void begin() override;
    void commit() override;
    void rollback() override;

private:
    Database& db_;
};
