// New common and season database files.
#include "data/schema/DatabaseFiles.h"

#include "data/schema/CommonSchema.h"
#include "data/schema/RowJournal.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QFile>

namespace {

// Both public functions hand a path and a list of schemas to createDatabase, which fills the new
// file; only a season database also gets the row journal.
void createDatabase(const QString& path, const std::vector<TableSchema>& tables, bool rowJournal = false)
{
    auto db = Database::create(path);
    try {
        createTables(*db, tables);
        if (rowJournal)
            CreateRowJournal(*db);
    } catch (const DbError&) {
        // Windows does not delete an open file, so close comes first; the bare throw then passes
        // on the same DbError.
        db->close();
        QFile::remove(path);
        throw;
    }
}

} // namespace

void createCommonDatabase(const QString& path)
{
    createDatabase(path, commonTables());
}

void createSeasonDatabase(const QString& path)
{
    createDatabase(path, seasonTables(), true);
}
