// Appending rows to one table through one kept INSERT, each value stored by its field's type.
#pragma once

#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

class Database;

class RowAppender {
public:
    // The table's fields that the rows fill, in the order append() takes their values. Raises
    // DbError when the table or a field is missing.
    RowAppender(Database& db, const QString& table, const QStringList& fields);

    // Adds one row; each value is stored as its field stores an assigned value (whole numbers
    // rounded half to even, text checked against its size). A refusal raises DbError naming the
    // table and field.
    void append(const Params& values);

private:
    Database& db_;
    QString table_;
    std::vector<FieldDef> fields_;
    QString sql_;
};
