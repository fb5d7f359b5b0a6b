// The failures of the database layer, each with the number the original engine gave it.
#pragma once

#include <QString>

#include <stdexcept>

enum class DbErrorCode {
    General,
    CannotOpen, // the file is missing or is not a database
    TableNotFound, // "input table or query not found"
    FieldNotFound, // "item not found in this collection"
    FieldExists, // a field of that name is already defined
    NoCurrentRecord, // BOF or EOF, or the current row was deleted
    NotEditing, // update without AddNew or Edit
    NotUpdatable, // the recordset is not a single table's rows
    NullValue, // "invalid use of Null"
    TypeMismatch,
    Overflow,
    FieldTooSmall, // text longer than its Text(n) field
    Constraint,
    DiskFull, // the disk has no room for the write
    Damaged, // the file's pages cannot be read as a database (cut short, overwritten)
    InUse, // another program holds the file locked, so it cannot be opened
};

class DbError : public std::runtime_error {
public:
    DbError(DbErrorCode code, const QString& message);

    DbErrorCode code() const { return code_; }
    // The original engine's error number, as the error log shows it.
    int number() const;
    QString message() const { return QString::fromUtf8(what()); }

private:
    DbErrorCode code_;
};
