// A table of the program's databases as code: its definition and the rows a new database holds.
#pragma once

#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// One row of a new database; fields it does not name take their defaults.
struct SeedRow {
    std::vector<std::pair<QString, Value>> values;
};

// An index over fields of the table, for the lookups a game's posting makes many times.
struct IndexDef {
    QString name;
    QStringList fields;
};

struct TableSchema {
    TableDef def;
    std::vector<SeedRow> rows;
    std::vector<IndexDef> indexes;
};

class Database;

// Creates the tables with their indexes and stores their rows, in one transaction. Raises
// DbError on failure, leaving the database without any of them.
void createTables(Database& db, const std::vector<TableSchema>& tables);
// Creates the indexes that the database's tables lack (a database made before an index was
// defined); an index over a field the stored table does not have is passed over. Raises DbError.
void createMissingIndexes(Database& db, const std::vector<TableSchema>& tables);

// Shorthands for the field lists of the table files.
FieldDef yesNoField(const QString& name, bool byDefault);
FieldDef byteField(const QString& name, int byDefault);
FieldDef integerField(const QString& name, int byDefault);
FieldDef longField(const QString& name, qint64 byDefault);
FieldDef doubleField(const QString& name, double byDefault);
FieldDef textField(const QString& name, int size, const QString& byDefault = QString());
FieldDef counterField(const QString& name);
// A field with no default, as an upgrade step appends it.
FieldDef plainField(const QString& name, FieldType type, int size = 0);
