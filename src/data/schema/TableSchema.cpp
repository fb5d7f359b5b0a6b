// Creating tables from their schemas.
#include "data/schema/TableSchema.h"

#include "platform/db/Database.h"

#include <QStringList>

#include <algorithm>

namespace {

// IF NOT EXISTS lets this run again over a table that has its indexes. It goes by name alone: an
// index whose fields change under the same name stays as it was in a database that already has it.
void createIndexes(Database& db, const TableSchema& table)
{
    for (const IndexDef& index : table.indexes) {
        QStringList fields;
        for (const QString& field : index.fields)
            fields << quoteIdentifier(field);
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(quoteIdentifier(index.name), quoteIdentifier(table.def.name), fields.join(u',')));
    }
}

} // namespace

void createMissingIndexes(Database& db, const std::vector<TableSchema>& tables)
{
    for (const auto& table : tables) {
        // CREATE INDEX on an absent table would raise an error, so such a table is passed over.
        if (table.indexes.empty() || !db.tableExists(table.def.name))
            continue;
        const TableDef stored = db.tableDef(table.def.name);
        TableSchema present{table.def, {}, {}};
        // One absent field drops the whole index; a narrower one under the same name would block
        // the full index later.
        for (const IndexDef& index : table.indexes)
            if (std::all_of(index.fields.begin(), index.fields.end(),
                    [&](const QString& field) { return stored.hasField(field); }))
                present.indexes.push_back(index);
        createIndexes(db, present);
    }
}

void createTables(Database& db, const std::vector<TableSchema>& tables)
{
    Transaction transaction(db);
    for (const auto& table : tables) {
        db.createTable(table.def);
        createIndexes(db, table);
        const QString name = quoteIdentifier(table.def.name);
        for (const auto& row : table.rows) {
            // An INSERT with an empty column list is not valid SQL, so a row that names no fields,
            // like the one of ScreenSettings, needs DEFAULT VALUES.
            if (row.values.empty()) {
                db.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(name));
                continue;
            }
            QStringList columns;
            QStringList marks;
            Params params;
            // The three lists grow in step, so the n-th mark binds the n-th column's value. Two
            // pairs a and b give two quoted columns, "?, ?" and two parameters.
            for (const auto& [field, value] : row.values) {
                columns << quoteIdentifier(field);
                marks << QStringLiteral("?");
                params.push_back(value);
            }
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(name, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                params);
        }
    }
    // Reached only when every table, index and row went in; an exception before it skips the
    // commit.
    transaction.commit();
}

FieldDef yesNoField(const QString& name, bool byDefault)
{
    return {name, FieldType::Boolean, 0, Value(byDefault)};
}

FieldDef byteField(const QString& name, int byDefault)
{
    return {name, FieldType::Byte, 0, Value(byDefault)};
}

FieldDef integerField(const QString& name, int byDefault)
{
    return {name, FieldType::Integer, 0, Value(byDefault)};
}

FieldDef longField(const QString& name, qint64 byDefault)
{
    return {name, FieldType::Long, 0, Value(byDefault)};
}

FieldDef doubleField(const QString& name, double byDefault)
{
    return {name, FieldType::Double, 0, Value(byDefault)};
}

// The test is for a null string, not an empty one: leaving the argument out gives no default,
// while an empty but non-null string is stored as one.
FieldDef textField(const QString& name, int size, const QString& byDefault)
{
    return {name, FieldType::Text, size, byDefault.isNull() ? Value() : Value(byDefault)};
}

FieldDef counterField(const QString& name)
{
    return {name, FieldType::Counter, 0, Value()};
}

FieldDef plainField(const QString& name, FieldType type, int size)
{
    return {name, type, size, Value()};
}
