// A forward-only cursor: the rows of a query read one at a time as it moves, for reads too large
// to hold at once (a Lahman table of 150,000 rows). Read-only.
#pragma once

#include "platform/db/QueryColumns.h"
#include "platform/db/Value.h"

#include <QString>

#include <memory>
#include <vector>

class Database;
class Statement;

class Cursor {
public:
    ~Cursor();
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;

    // True once the last row has been passed (at once for a query without rows).
    bool eof() const { return eof_; }
    // Moves to the next row; raises DbError(NoCurrentRecord) at EOF, and what SQLite reports
    // while it reads.
    void moveNext();
    // Rows read so far, the current one included.
    qint64 rowsRead() const { return rowsRead_; }

    int fieldCount() const { return columns_.count(); }
    QString fieldName(int index) const { return columns_.at(index).name; }
    bool hasField(QStringView name) const { return columns_.indexOf(name).has_value(); }
    bool hasField(QLatin1StringView name) const { return columns_.indexOf(name).has_value(); }
    bool hasField(const char* name) const { return hasField(QLatin1StringView(name)); }
    // The position of a field, for loops that read it row after row; raises FieldNotFound.
    int fieldIndex(QStringView name) const { return columns_.requireIndex(name); }
    int fieldIndex(QLatin1StringView name) const { return columns_.requireIndex(name); }
    int fieldIndex(const char* name) const { return fieldIndex(QLatin1StringView(name)); }

    // The current row's value, read as a recordset reads it (a Yes/No field reads -1 or 0).
    // Raises DbError: FieldNotFound, NoCurrentRecord.
    const Value& field(QStringView name) const { return field(columns_.requireIndex(name)); }
    const Value& field(QLatin1StringView name) const { return field(columns_.requireIndex(name)); }
    const Value& field(const QString& name) const { return field(QStringView(name)); }
    const Value& field(const char* name) const { return field(QLatin1StringView(name)); }
    const Value& field(int index) const;
    const Value& operator[](QStringView name) const { return field(name); }
    const Value& operator[](QLatin1StringView name) const { return field(name); }
    const Value& operator[](const QString& name) const { return field(QStringView(name)); }
    const Value& operator[](const char* name) const { return field(QLatin1StringView(name)); }

private:
    friend class Database;
    // Runs the statement and stands on its first row. The cursor must not outlive the database.
    explicit Cursor(std::unique_ptr<Statement> statement);
    void readRow();
    void readValues();

    std::unique_ptr<Statement> statement_;
    QueryColumns columns_;
    std::vector<Value> row_;
    bool eof_ = true;
    qint64 rowsRead_ = 0;
};
