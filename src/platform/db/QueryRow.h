// The current row of a running query, read in place from its statement.
#pragma once

#include "platform/db/QueryColumns.h"
#include "platform/db/Value.h"

class Statement;

class QueryRow {
public:
    QueryRow(const Statement& statement, const QueryColumns& columns)
        : statement_(statement)
        , columns_(columns)
    {
    }
    QueryRow(const QueryRow&) = delete;
    QueryRow& operator=(const QueryRow&) = delete;

    int fieldCount() const { return columns_.count(); }
    // The value as a recordset reads it (a Yes/No field reads -1 or 0). Raises
    // DbError(FieldNotFound) for a position outside the row.
    Value field(int index) const;
    // field(index).toInt64(), or `ifNull` for a Null, read without making a Value where the field
    // holds a whole number. Raises DbError as those do.
    qint64 wholeOr(int index, qint64 ifNull) const;

private:
    const Statement& statement_;
    const QueryColumns& columns_;
};
