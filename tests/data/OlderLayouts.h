// Tables in older layouts for the upgrade tests.
#pragma once

#include "data/schema/TableSchema.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

// A table of `count` Integer fields F1, F2, ... with one row, standing for a table of another
// subsystem in a layout of that many fields. Named fields come first when given.
inline void createTableWithFields(Database& db, const QString& table, int count, const QStringList& named = {})
{
    if (db.tableExists(table))
        db.dropTable(table);
    TableDef def;
    def.name = table;
    for (const auto& name : named)
        def.fields.push_back(
            plainField(name, name == QLatin1String("TourneyGame") ? FieldType::Boolean : FieldType::Integer));
    for (int i = int(named.size()) + 1; i <= count; ++i)
        def.fields.push_back(plainField(QStringLiteral("F%1").arg(i), FieldType::Integer));
    db.createTable(def);
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (7)")
                   .arg(quoteIdentifier(table), quoteIdentifier(def.fields[0].name)));
}

// The season tables the upgrade steps name, at their current layouts where they are missing.
inline void createCurrentSeasonTables(Database& db)
{
    const struct {
        const char* table;
        int count;
    } tables[] = {{"FieldingStats", 15}, {"ZOLTTeams", 98}, {"Schedule", 99}, {"ZOLTBatters", 238},
        {"ZOLTPitchers", 225}, {"ZOLTPitcherResultsLog", 59}, {"ZOLTBatterResultsLog", 60}};
    for (const auto& t : tables)
        if (!db.tableExists(t.table))
            createTableWithFields(db, t.table, t.count);
}

// A table of the program's schema cut to its first `count` fields, with its seed rows.
inline void createOlderLayout(Database& db, TableSchema schema, int count)
{
    if (db.tableExists(schema.def.name))
        db.dropTable(schema.def.name);
    schema.def.fields.resize(size_t(count));
    createTables(db, {schema});
}

// The names of a table's fields from the given position (0-based) to the end.
inline QStringList fieldNamesFrom(Database& db, const QString& table, int from)
{
    QStringList names;
    const TableDef def = db.tableDef(table);
    for (int i = from; i < def.fieldCount(); ++i)
        names << def.fields[size_t(i)].name;
    return names;
}
