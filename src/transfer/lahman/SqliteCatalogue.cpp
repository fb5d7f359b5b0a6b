// The SQLite reader: base tables by name, rows in rowid order.
#include "transfer/lahman/SqliteCatalogue.h"

#include "platform/db/Cursor.h"
#include "platform/db/Database.h"

// The database is opened once here and each call runs its own queries on it. readRows turns the
// requested indexes back into names through columnNames, then hands the rows to the sink one at a
// time.
SqliteCatalogue::SqliteCatalogue(const QString& path)
    : db_(Database::openUntrusted(path))
{
}

// Defined here because the header only declares Database, and unique_ptr needs the complete type
// to delete it.
SqliteCatalogue::~SqliteCatalogue() = default;

QStringList SqliteCatalogue::tableNames()
{
    // Views, virtual tables and SQLite's own tables are not read.
    QStringList names;
    // The underscore is escaped because LIKE takes a bare one for any character, which would also
    // drop a table called sqliteX.
    Cursor tables = db_->openCursor(
        QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                       "AND sql NOT LIKE 'CREATE VIRTUAL%' ORDER BY rowid"));
    for (; !tables.eof(); tables.moveNext())
        names << tables.field(0).toText();
    return names;
}

QStringList SqliteCatalogue::columnNames(const QString& table)
{
    QStringList names;
    Cursor columns = db_->openCursor(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    for (; !columns.eof(); columns.moveNext())
        names << columns.field(0).toText();
    return names;
}

void SqliteCatalogue::readRows(
    const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow)
{
    const QStringList columns = columnNames(table);
    QStringList selected;
    for (const auto& request : wanted)
        selected << quoteIdentifier(columns.value(request.index));
    // With no column wanted, NULL keeps the statement valid and the sink is still called for each
    // row.
    const QString from = QStringLiteral("SELECT %1 FROM %2")
                             .arg(selected.isEmpty() ? QStringLiteral("NULL") : selected.join(QLatin1String(", ")),
                                 quoteIdentifier(table));
    // A WITHOUT ROWID table has no _rowid_, so ordering by it would fail.
    const bool withoutRowId
        = db_->scalar(QStringLiteral("SELECT wr FROM pragma_table_list(?)"), {table}).toInt64() != 0;
    Cursor rows = db_->openCursor(withoutRowId ? from : from + QLatin1String(" ORDER BY _rowid_"));
    std::vector<Value> values(wanted.size());
    for (; !rows.eof(); rows.moveNext()) {
        for (size_t i = 0; i < wanted.size(); ++i)
            values[i] = rows.field(int(i));
        onRow(values, {});
    }
}
