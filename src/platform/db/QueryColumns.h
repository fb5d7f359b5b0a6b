// The columns of a query's result: their names, the types their fields were declared with, and
// the program's reading of a stored value (a Yes/No field reads -1 or 0).
#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/RecordsetTexts.h"
#include "platform/db/Value.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

class Statement;

struct QueryColumn {
    QString name;
    QString origin; // the field of the table it reads; empty for an expression
    FieldType type = FieldType::Double;
    int size = 0; // characters, for Text
    bool typed = false; // false for an expression: its values are read as stored
};

class QueryColumns {
public:
    QueryColumns() = default;
    // The statement's columns from `first` on.
    QueryColumns(const Statement& statement, int first);

    int count() const { return int(columns_.size()); }
    const QueryColumn& at(int index) const { return columns_.at(size_t(index)); }
    // The first column of that name, found without regard to case and without copying the name.
    std::optional<int> indexOf(QStringView name) const;
    std::optional<int> indexOf(QLatin1StringView name) const;
    // The same; raises DbError(FieldNotFound), naming the file and the table, when there is none.
    int requireIndex(QStringView name) const;
    int requireIndex(QLatin1StringView name) const;

    // A stored value as the program reads it (a Null names its field and file when used), and a
    // value as it is stored (assignedFieldValue: raises DbError for a value the field cannot hold).
    Value read(int index, const Value& stored) const;
    // The same, turning a stored value into the program's reading in place.
    void readInPlace(int index, Value& stored) const;
    Value toStored(int index, const Value& value) const;

    // The statements of a recordset of these columns, built once for them.
    RecordsetTexts& recordsetTexts() const { return texts_; }

private:
    template <typename Name> std::optional<int> find(Name name) const;
    [[noreturn]] void missing(QStringView name) const;
    // The field of the table a column reads, as its reports name it: a column read under another
    // name ("IPOuts AS Stat") is the table's IPOuts.
    const QString& fieldOf(int index) const;
    Value nullOf(int index) const;
    qint64 flagOf(int index, const Value& stored) const;
    const QString* whereOf(int index) const;

    std::vector<QueryColumn> columns_;
    // Open addressing over the names' case-folded hashes: each slot a column, or -1 when empty.
    std::vector<int> slots_;
    std::vector<std::uint32_t> hashes_; // per column
    mutable RecordsetTexts texts_;
    QString file_; // the database's, for a field it lacks
    QString table_; // the one table every column reads, if there is one
    mutable std::vector<const QString*> nullErrors_; // per column, made at its first Null
    // Per column, "field T.N of the database file F", made at its first value no number reads from.
    mutable std::vector<const QString*> fieldPlaces_;
};
