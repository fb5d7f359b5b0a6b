// A kept statement whose parameters are bound one after another straight from the caller's
// values: for statements run again and again with many values (a posting's rows), no list of
// values is built first.
#pragma once

#include "platform/db/StatementCache.h"

#include <QString>
#include <QStringView>

#include <concepts>

struct sqlite3_stmt;

class BoundStatement {
public:
    BoundStatement(const BoundStatement&) = delete;
    BoundStatement& operator=(const BoundStatement&) = delete;

    // The next parameter, as a Value of it binds: whole numbers (a flag as 1 or 0), real numbers,
    // texts, Null. Raises DbError when SQLite refuses it or there is no parameter left.
    template <std::integral T> BoundStatement& operator<<(T number)
    {
        // Whole numbers are most of what a posting binds, mostly the same as the last run's (the
        // zeros of a game's lines): those SQLite still holds are left as they are.
        const int at = slot();
        Statement::HeldWhole& held = held_[at];
        if (held.held && held.number == qint64(number))
            return *this;
        return bindWhole(at, qint64(number));
    }
    BoundStatement& operator<<(double number);
    BoundStatement& operator<<(QStringView text);
    BoundStatement& operator<<(const QString& text) { return *this << QStringView(text); }
    BoundStatement& operator<<(std::nullptr_t);

    // Runs it to its end; returns the number of rows it changed. Raises DbError when a parameter
    // was left unbound or the statement fails.
    int execute();

private:
    friend class Database;
    BoundStatement(sqlite3* db, StatementCache::Lease statement);
    int slot()
    {
        if (next_ > count_)
            tooMany();
        return next_++;
    }
    [[noreturn]] void tooMany() const;
    BoundStatement& bindWhole(int slot, qint64 number);
    [[noreturn]] void refused(int rc) const;

    sqlite3* db_;
    StatementCache::Lease statement_;
    sqlite3_stmt* stmt_;
    Statement::HeldWhole* held_;
    int next_ = 1;
    int count_;
};
