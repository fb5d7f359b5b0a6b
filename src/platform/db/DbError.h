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
    InUse, // another program holds the file locked, so it cannot be opened or written
};

// The text of a Null used where a value is needed, when nothing tells where it was read.
inline constexpr char BareNullMessage[] = "Invalid use of Null";

class DbError : public std::runtime_error {
public:
    DbError(DbErrorCode code, const QString& message);
    // An error whose message names the file (or the settings row) at fault and what to do.
    static DbError naming(DbErrorCode code, const QString& message);

    DbErrorCode code() const { return code_; }
    // The original engine's error number, as the error log shows it.
    int number() const;
    QString message() const { return QString::fromUtf8(what()); }
    // True when the message names the file at fault and what to do: a damaged file, a field it
    // lacks, and the errors made by naming (a table it lacks, a Null read from one of its fields).
    bool namesItsPlace() const;

private:
    DbErrorCode code_;
    bool namesItsPlace_ = false;
};

// How a file another program holds locked is told: `what` "path" is in use by another program.
QString inUseText(const QString& what, const QString& path);
// How a file moved or deleted while the program had it open is told: nothing was written to it.
QString movedFileText(const QString& path);
// How the exit tells a file moved or deleted while the program had it open: it was left where it
// went, with every change.
QString movedAtExitText(const QString& path);
