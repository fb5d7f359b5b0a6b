// A prepared SQLite statement with bound parameters; used inside the database layer only.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QueryColumns;
struct sqlite3;
struct sqlite3_stmt;

class Statement {
public:
    // Prepares and binds; raises DbError (TableNotFound, FieldNotFound, General) on failure.
    Statement(sqlite3* db, const QString& sql, const Params& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepared with its parameters left to be bound one by one (bindAt), as BoundStatement does.
    struct Unbound { };
    Statement(sqlite3* db, const QString& sql, Unbound);

    // Starts the statement again with new parameters; raises DbError when they do not fit.
    void bind(const Params& params);
    // Back before its first row, for its parameters to be bound one by one: every one must be,
    // since the last run's stay bound.
    void restart();
    int parameterCount() const;
    // Binds parameter `slot` (from 1); raises DbError when SQLite refuses it.
    void bindAt(int slot, qint64 number);
    void bindAt(int slot, double number);
    void bindAt(int slot, QStringView text);
    void bindNullAt(int slot);
    // Back before its first row, ready to be kept for another run; its parameters stay bound
    // until the next run binds them all again.
    void reset();
    const QString& sql() const { return sql_; }

    // The whole numbers the parameters hold as bindAt bound them, by slot (from 1, one for each
    // parameter): SQLite keeps them from one run to the next, so binding one again would change
    // nothing. Any other binding of a slot forgets it.
    struct HeldWhole {
        qint64 number = 0;
        bool held = false;
    };
    HeldWhole* heldWholes();
    // The same for short plain texts (IDs, dates, positions): SQLite keeps its own copy of the
    // bytes, so binding the same bytes again would change nothing.
    struct HeldText {
        char bytes[22];
        std::uint8_t length = 0;
        bool held = false;
    };
    // A whole number bound to `slot` other than by bindAt forgets the text it held.
    void forgetHeldText(int slot)
    {
        if (size_t(slot) < texts_.size())
            texts_[size_t(slot)].held = false;
    }

    // Steps to the next row; false when done. Raises DbError on failure.
    bool step();
    int columnCount() const;
    Value column(int index) const;
    QString columnName(int index) const;
    QString columnTable(int index) const;
    QString columnOrigin(int index) const;
    QString columnDeclaredType(int index) const;
    // The table that every column from `first` on reads, or empty (an expression, a join).
    QString onlyTable(int first) const;
    // The file of the database it runs on; empty for one in memory.
    QString fileName() const;
    sqlite3_stmt* handle() const { return stmt_; }
    // The columns from `first` on, read once and kept while the statement stays as prepared (SQLite
    // prepares it again when a table it reads changes). Valid after the first step.
    std::shared_ptr<const QueryColumns> columns(int first);

private:
    sqlite3* db_;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
    std::shared_ptr<const QueryColumns> columns_;
    int columnsFirst_ = -1;
    int columnsPrepared_ = -1; // SQLite's count of preparations when columns_ was read
    std::vector<HeldWhole> wholes_;
    std::vector<HeldText> texts_;
    HeldText& heldText(int slot);
    void forgetHeld(int slot)
    {
        if (size_t(slot) < wholes_.size())
            wholes_[size_t(slot)].held = false;
        forgetHeldText(slot);
    }
};

// Raises the DbError that matches SQLite's last error on the connection.
[[noreturn]] void raiseSqliteError(sqlite3* db, const QString& context);

// Raises DbError(CannotOpen) when the connection's file was moved or deleted since it was opened:
// an open file keeps taking writes then, and in the log's mode SQLite does not look, so a commit
// would be lost or land where the program no longer reads.
void refuseIfFileMoved(sqlite3* db);
