// The field types of the original engine, kept as the declared types of SQLite columns.
#pragma once

#include <QString>

enum class FieldType {
    Boolean, // Yes/No: stored 1 or 0, read as the flags -1 and 0
    Byte, // 0 to 255
    Integer, // 16-bit signed
    Long, // 32-bit signed
    Currency,
    Single,
    Double,
    DateTime, // stored as "yyyy-MM-dd HH:mm:ss"
    Text, // with a size in characters
    Memo,
    Counter, // the row's number, given by the database when the row is added
};

// The column type written into CREATE TABLE and ALTER TABLE, such as "Text(50)".
QString declaredType(FieldType type, int size);

// The field type of a column from its declared type and whether it is the table's key.
FieldType fieldTypeFromDeclared(const QString& declared, bool primaryKey, int* size = nullptr);

// The engine's name of a type, as messages and tests show it.
QString fieldTypeName(FieldType type);

bool isTextType(FieldType type);
bool isWholeNumberType(FieldType type);
