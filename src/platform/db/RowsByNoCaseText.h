// A table's rows read whole once and handed out by one of its COLLATE NOCASE text fields.
#pragma once

#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>

#include <vector>

class Database;

class RowsByNoCaseText {
public:
    // Reads every row of `table` in stored order. `table` and `field` are names the program writes
    // into SQL as they are. Raises DbError.
    RowsByNoCaseText(Database& db, const QString& table, const QString& field);

    // Every row, in stored order.
    Recordset& all() { return all_; }
    // The rows "SELECT * FROM table WHERE field = ? ORDER BY _rowid_" finds for `text`: those
    // whose field holds a text equal to it with ASCII letters folded, in stored order. A table
    // without the field is asked that query, which raises DbError as it always did.
    Recordset rowsOf(Database& db, const QString& text) const;

private:
    QString table_;
    QString field_;
    Recordset all_;
    bool hasField_ = false;
    QHash<QString, std::vector<int>> positions_; // by the folded text
};
