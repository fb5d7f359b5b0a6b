// The season's player rows kept and put back by the calibration.
#include "transfer/lahman/calibration/KeptPlayerRows.h"

#include "platform/db/Database.h"

#include <QStringList>

#include <exception>

namespace {

// Takes a snapshot of both player tables into temporary tables and can put back the rows of chosen
// leagues from it. The snapshot must be taken first, since restoring without one does nothing, and
// it survives a restore, so the same rows can be put back again until the next snapshot or the
// object's end.
constexpr const char* PlayerTables[] = {"ZOLTBatters", "ZOLTPitchers"};

QString keptName(const QString& table)
{
    return QStringLiteral("Kept") + table;
}

} // namespace

KeptPlayerRows::~KeptPlayerRows()
{
    if (!kept_)
        return;
    try {
        // An exception must not leave a destructor, so a failed drop is swallowed below.
        for (const char* name : PlayerTables)
            season_.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(keptName(QLatin1String(name))));
    } catch (const std::exception&) {
        // The connection's temporary tables go with it.
    }
}

void KeptPlayerRows::keep()
{
    for (const char* name : PlayerTables) {
        const QString table = QLatin1String(name);
        season_.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(keptName(table)));
        // The row number needs a name of its own, as "*" doesn't bring a plain rowid along.
        season_.execute(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS KeptRowid, * FROM main.%2")
                            .arg(keptName(table), table));
    }
    kept_ = true;
}

void KeptPlayerRows::restore(const std::vector<int>& lgIdxs)
{
    if (!kept_)
        return;
    Transaction restoring(season_);
    for (const char* name : PlayerTables) {
        const QString table = QLatin1String(name);
        // The columns are named one by one because the kept table has KeptRowid besides, so
        // "SELECT *" would not fit the player table.
        QStringList columns;
        for (const FieldDef& field : season_.tableDef(table).fields)
            columns << quoteIdentifier(field.name);
        const QString list = columns.join(QStringLiteral(", "));
        for (int lgIdx : lgIdxs) {
            // The present rows go first; otherwise the kept row numbers would collide with them.
            season_.execute(QStringLiteral("DELETE FROM main.%1 WHERE lgIdx = ?").arg(table), {lgIdx});
            season_.execute(
                QStringLiteral("INSERT INTO main.%1 (rowid, %2) SELECT KeptRowid, %2 FROM temp.%3 WHERE lgIdx = ?")
                    .arg(table, list, keptName(table)),
                {lgIdx});
        }
    }
    restoring.commit();
}
