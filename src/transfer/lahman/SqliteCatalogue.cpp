// The SQLite reader: base tables by name, rows in rowid order.
#include "transfer/lahman/SqliteCatalogue.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

SqliteCatalogue::SqliteCatalogue(const QString& path)
    : db_(Database::openUntrusted(path))
{
}

SqliteCatalogue::~SqliteCatalogue() = default;

QStringList SqliteCatalogue::tableNames()
{
    // Views, virtual tables and SQLite's own tables are not read.
    QStringList names;
    Statement statement(db_->handle(),
        QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                       "AND sql NOT LIKE 'CREATE VIRTUAL%' ORDER BY rowid"));
    while (statement.step())
        names << statement.column(0).toText();
    return names;
}

QStringList SqliteCatalogue::columnNames(const QString& table)
{
    QStringList names;
    Statement statement(db_->handle(), QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    while (statement.step())
        names << statement.column(0).toText();
    return names;
}

void SqliteCatalogue::readRows(
    const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow)
{
    const QStringList columns = columnNames(table);
    QStringList selected;
    for (const auto& request : wanted)
        selected << quoteIdentifier(columns.value(request.index));
    const QString from = QStringLiteral("SELECT %1 FROM %2")
                             .arg(selected.isEmpty() ? QStringLiteral("NULL") : selected.join(QLatin1String(", ")),
                                 quoteIdentifier(table));
    std::unique_ptr<Statement> statement;
    try {
        statement = std::make_unique<Statement>(db_->handle(), from + QLatin1String(" ORDER BY _rowid_"));
    } catch (const DbError&) {
        statement = std::make_unique<Statement>(db_->handle(), from); // a table without rowid
    }
    std::vector<Value> values(wanted.size());
    while (statement->step()) {
        for (size_t i = 0; i < wanted.size(); ++i)
            values[i] = statement->column(int(i));
        onRow(values);
    }
}
