// The rows of a query, read at once, with a current row that moves like the original engine's.
// Only the rows of one table opened for editing (Database::openTable) can be changed; the rows
// of any other query are read-only.
#pragma once

#include "platform/db/QueryColumns.h"
#include "platform/db/Value.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class Database;
class Statement;

// Which rows of a table Database::openTable opens for editing, and their order. Both are SQL
// written by the program over the table's own fields; every value in them is a ? parameter.
struct TableFilter {
    QString where; // a condition, "teamID = ? AND Inactive = 0"; empty: every row
    Params params; // the values of the condition's parameters
    QString orderBy; // "playerName, playerID"; empty: the order the rows were stored in
};

class Recordset {
public:
    bool eof() const { return deleted_ ? false : position_ >= int(rows_.size()); }
    bool bof() const { return deleted_ ? false : position_ < 0 || rows_.empty(); }
    bool empty() const { return rows_.empty(); }
    int recordCount() const { return int(rows_.size()); }
    // Zero-based position of the current row, -1 before the first.
    int absolutePosition() const { return position_; }

    // Moves raise DbError(NoCurrentRecord) where the original did: MoveFirst and MoveLast on
    // an empty set, MoveNext at EOF, MovePrevious at BOF. A move cancels a pending edit.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void moveTo(int position);

    int fieldCount() const { return columns_->count(); }
    QString fieldName(int index) const { return columns_->at(index).name; }
    FieldType fieldType(int index) const { return columns_->at(index).type; }
    bool hasField(QStringView name) const { return columns_->indexOf(name).has_value(); }
    bool hasField(QLatin1StringView name) const { return columns_->indexOf(name).has_value(); }
    bool hasField(const char* name) const { return hasField(QLatin1StringView(name)); }
    // The position of a field, for loops that read it row after row; raises FieldNotFound.
    int fieldIndex(QStringView name) const { return columns_->requireIndex(name); }
    int fieldIndex(QLatin1StringView name) const { return columns_->requireIndex(name); }
    int fieldIndex(const char* name) const { return fieldIndex(QLatin1StringView(name)); }

    // The current row's value (the edit buffer while editing); names are found without regard
    // to case, and without copying them. Raises DbError: FieldNotFound, NoCurrentRecord.
    const Value& field(QStringView name) const { return field(columns_->requireIndex(name)); }
    const Value& field(QLatin1StringView name) const { return field(columns_->requireIndex(name)); }
    const Value& field(const QString& name) const { return field(QStringView(name)); }
    const Value& field(const char* name) const { return field(QLatin1StringView(name)); }
    const Value& field(int index) const;
    const Value& operator[](QStringView name) const { return field(name); }
    const Value& operator[](QLatin1StringView name) const { return field(name); }
    const Value& operator[](const QString& name) const { return field(QStringView(name)); }
    const Value& operator[](const char* name) const { return field(QLatin1StringView(name)); }

    // Editing: Edit the current row or AddNew a row, set fields, then Update (or CancelUpdate).
    // A new row's counter is readable right after AddNew. After Update of a new row the row
    // that was current before AddNew is current again; lastModified() finds the new one.
    void edit();
    void addNew();
    void setField(const QString& name, const Value& value);
    void update();
    void cancelUpdate();
    // Deletes the current row; it stays current, without values, until the next move.
    void deleteRow();
    bool editing() const { return mode_ != Mode::None; }
    // Whether the rows were opened for editing; editing a read-only recordset raises
    // DbError(NotUpdatable).
    bool updatable() const { return !baseTable_.isEmpty(); }
    int lastModified() const { return lastModified_; }

    // A read-only set of the rows at `positions` (each within this set), in that order, with this
    // set's fields; its first row is current.
    Recordset rowsAt(const std::vector<int>& positions) const;

private:
    friend class Database;
    // Reads every row of the statement. With a base table, the statement's first column is
    // the rowid of that table's row, and the rows can be edited.
    Recordset(Database& db, Statement& statement, const QString& baseTable);
    Recordset(Database* db, std::shared_ptr<const QueryColumns> columns);

    enum class Mode { None, Edit, AddNew };

    void requireCurrent() const;
    void requireUpdatable() const;
    std::vector<Value> fetchRow(qint64 rowId) const;
    void startNewRow();

    Database* db_;
    QString baseTable_;
    std::shared_ptr<const QueryColumns> columns_; // the statement's, shared
    std::vector<std::vector<Value>> rows_;
    std::vector<qint64> rowIds_;
    int position_ = 0;
    bool deleted_ = false;
    Mode mode_ = Mode::None;
    std::vector<Value> buffer_;
    std::vector<bool> changed_;
    int lastModified_ = -1;
};

// The current row's number of `field`, or `fallback` when the recordset has no such field or the
// row holds Null or a number not above 0 (a scale a database of an earlier layout lacks).
double positiveOr(const Recordset& rs, QStringView field, double fallback);
