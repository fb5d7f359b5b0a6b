// Appends rows to one staging table through one prepared statement, reused for every row.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <vector>

class Database;
struct sqlite3_stmt;

class StagingRowWriter {
public:
    // Prepares "INSERT INTO table (columns) VALUES (?, ...)"; raises DbError on failure.
    StagingRowWriter(Database& db, const QString& table, const std::vector<QString>& columns);
    ~StagingRowWriter();
    StagingRowWriter(const StagingRowWriter&) = delete;
    StagingRowWriter& operator=(const StagingRowWriter&) = delete;

    // Stores one row; values are bound in the order of the columns. Raises DbError on failure.
    void append(const std::vector<Value>& values);

private:
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
    int columnCount_ = 0;
};
