// Appends rows to one staging table: one INSERT text, prepared once by the database's statement
// cache and run again for every row.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <vector>

class Database;

class StagingRowWriter {
public:
    StagingRowWriter(Database& db, const QString& table, const std::vector<QString>& columns);

    // Stores one row; values are bound in the order of the columns. Raises DbError on failure.
    void append(const std::vector<Value>& values);

private:
    Database& db_;
    QString insert_;
};
