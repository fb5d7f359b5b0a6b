// A table's definition: its fields in stored order with their types, sizes and defaults.
#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Value.h"

#include <QString>

#include <vector>

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // characters, for Text
    Value defaultValue; // Null: no default
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;

    int fieldCount() const { return int(fields.size()); }
    // The field of that name, found without regard to case; nullptr when there is none.
    const FieldDef* field(const QString& fieldName) const;
    bool hasField(const QString& fieldName) const { return field(fieldName) != nullptr; }
};

// An identifier quoted for SQL, so that names such as 2B or Order are safe.
QString quoteIdentifier(const QString& name);
// The column clause of CREATE TABLE and ALTER TABLE ADD COLUMN for one field.
QString columnDefinition(const FieldDef& field);
QString createTableSql(const TableDef& table);
