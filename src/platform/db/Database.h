// An open database file: statements, recordsets, table definitions and transactions.
#pragma once

#include "platform/db/BoundStatement.h"
#include "platform/db/Cursor.h"
#include "platform/db/QueryRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementCache.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

// What a database's content was at a moment, as one open connection saw it. Two stamps of the
// same connection are alike only if nothing was written in between, by it or by any other
// connection or program.
struct ContentStamp {
    quint64 connection = 0; // 0: taken of no open database, alike to nothing
    quint32 ownWrites = 0; // changes with each of the connection's own commits
    qint64 otherWrites = 0; // changes with the commits of other connections

    bool sameContentAs(const ContentStamp& other) const
    {
        return connection != 0 && connection == other.connection && ownWrites == other.ownWrites
            && otherWrites == other.otherWrites;
    }
};

class Database {
public:
    // Opens an existing database file for reading and writing; raises DbError(CannotOpen)
    // when the file is missing or is not a database (an empty file included).
    static std::unique_ptr<Database> open(const QString& path);
    // Creates a new, empty database file; raises DbError(CannotOpen) when it exists already
    // or cannot be written.
    static std::unique_ptr<Database> create(const QString& path);
    // Opens a database file that came from outside the program (a user's Lahman database, an
    // unpacked archive) read-only and defensively: no writes, no schema-defined functions, views
    // or triggers, no attached files. Raises DbError(CannotOpen) when the file is missing, empty,
    // or no database. Defined in UntrustedOpen.cpp.
    static std::unique_ptr<Database> openUntrusted(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }
    // Closes the connection; recordsets and cursors opened on it must not be used afterwards.
    void close();

    // Statements are prepared once per SQL text and kept for the next run with new parameters.
    // Runs one statement with bound parameters; returns the number of rows it changed.
    int execute(const QString& sql, const Params& params = {});
    // The kept statement of that text, for its parameters to be bound one after another and run.
    BoundStatement bound(const QString& sql);
    // The first column of the first row, or Null when there is no row.
    Value scalar(const QString& sql, const Params& params = {});
    // All rows of a query, read at once, read-only: the query runs as it is written.
    Recordset openRecordset(const QString& sql, const Params& params = {});
    // Every field of the table's rows that the filter keeps, in its order, read at once and
    // open for editing: rows can be edited, added and deleted through the recordset. Raises
    // DbError(TableNotFound) when there is no table of that name (a view included).
    Recordset openTable(const QString& table, const TableFilter& filter = {});
    // The rows of a query read one at a time, forward only, for reads too large to hold at
    // once. Read-only; the cursor must not outlive the database.
    Cursor openCursor(const QString& sql, const Params& params = {});
    // Hands each row of a query to `read` as the statement reaches it, with nothing kept: for
    // reads run again and again whose rows are used once.
    void forEachRow(const QString& sql, const Params& params, const std::function<void(const QueryRow&)>& read);

    bool tableExists(const QString& table);
    // Whether the file was opened for reading only, as SQLite does when it cannot be written.
    bool isReadOnly() const;
    // Whether the file was moved or deleted since it was opened.
    bool hasMoved() const;
    // The stored definition; raises DbError(TableNotFound) for a missing table.
    TableDef tableDef(const QString& table);
    int fieldCount(const QString& table) { return tableDef(table).fieldCount(); }
    // Appends a field at the end of a table; raises DbError(FieldExists) when the table has it.
    void appendField(const QString& table, const FieldDef& field);
    void createTable(const TableDef& table);
    void dropTable(const QString& table);

    // Transactions nest; a rollback undoes the innermost one. The outermost commit is refused
    // when the file was moved or deleted since it was opened.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return transactionDepth_; }

    qint64 lastInsertRowId() const;
    sqlite3* handle() const { return db_; }
    // The content as it now stands. Taken within a transaction, it is the content the
    // transaction reads.
    ContentStamp contentStamp();

private:
    friend class Recordset;
    Database(sqlite3* db, QString path);
    sqlite3* connection() const;
    // A kept statement of that text, bound to the parameters.
    StatementCache::Lease statement(const QString& sql, const Params& params = {});
    // The name a table is stored under, found without regard to case; raises TableNotFound.
    QString storedTableName(const QString& table);

    sqlite3* db_ = nullptr;
    QString path_;
    StatementCache statements_;
    int transactionDepth_ = 0;
    quint64 connectionNumber_ = 0; // unique to this opening in the process
};

// Runs a transaction for the life of a scope: rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};
