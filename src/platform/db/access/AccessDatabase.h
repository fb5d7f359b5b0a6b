// An Access (.mdb, .accdb) database read through mdbtools' libmdb: tables, columns, rows as text.
// libmdb parses an untrusted binary format; run it only in a process that may fail alone.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class AccessError : public std::runtime_error {
public:
    explicit AccessError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// The text of each wanted column of one row; no value for a Null or an empty text.
using AccessRowSink = std::function<void(const std::vector<std::optional<QString>>& values)>;

class AccessDatabase {
public:
    // Opens the file read-only; raises AccessError when libmdb cannot read it.
    explicit AccessDatabase(const QString& path);
    ~AccessDatabase();
    AccessDatabase(const AccessDatabase&) = delete;
    AccessDatabase& operator=(const AccessDatabase&) = delete;

    // The user tables, in catalogue order.
    QStringList tableNames();
    // A table's columns in stored order; raises AccessError for a missing table.
    QStringList columnNames(const QString& table);
    // Every row of the table in stored order, with the texts of the wanted columns (indexes into
    // columnNames). Numbers are written by the C library: LC_NUMERIC must be "C".
    void readRows(const QString& table, const std::vector<int>& wanted, const AccessRowSink& onRow);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};
