// The season store over the open season database.
#include "game/seams/SeasonStore.h"

#include "platform/db/Database.h"

// Forwards statements and transaction calls unchanged to a database it refers to but does not own;
// StoreTransaction pairs begin with a commit or rollback.
int DatabaseSeasonStore::execute(const QString& sql, const Params& params)
{
    return db_.execute(sql, params);
}

Recordset DatabaseSeasonStore::query(const QString& sql, const Params& params)
{
    return db_.openRecordset(sql, params);
}

void DatabaseSeasonStore::begin()
{
    db_.beginTrans();
}

void DatabaseSeasonStore::commit()
{
    db_.commitTrans();
}

void DatabaseSeasonStore::rollback()
{
    db_.rollback();
}
