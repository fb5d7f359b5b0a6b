// Rows of a season's tables committed with a game but written into their tables later: each
// club's rows as they are to be written, whole values rather than changes, so that writing them
// twice does no harm. A run killed before the rows reached their tables leaves them here, and the
// season's next opening writes them.
#pragma once

#include "platform/db/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <bit>
#include <cstring>

#include <vector>

class Database;

// Rows of one table given the same columns, each found by its rowid.
struct JournalRows {
    QString table;
    QStringList columns;
    struct Row {
        qint64 rowId = 0;
        std::vector<Value> values; // one a column, in the columns' order
    };
    std::vector<Row> rows;
};

// A club's entry made in place, group by group and value by value: the bytes JournalClubRows
// stores for the same rows, without each value held first as a Value. A group given no row leaves
// nothing in the entry.
class JournalEntry {
public:
    explicit JournalEntry(qsizetype expected = 65536);
    // The rows that follow are rows of `table` given `columns`, which must outlive the group.
    void group(const QString& table, const QStringList& columns);
    void row(qint64 rowId);
    void whole(qint64 value) { kindAndNumber(WholeKind, value); }
    void real(double value) { kindAndNumber(RealKind, std::bit_cast<quint64>(value)); }
    void text(const QString& value);
    void null();
    bool empty() const { return groups_ == 0; }
    // The entry's bytes. Raises DbError when a row was given more or fewer values than its columns.
    QByteArray take();

private:
    // A value's kind as the entry's bytes hold it.
    static constexpr quint8 WholeKind = 1;
    static constexpr quint8 RealKind = 2;

    // Every row holds some hundreds of numbers: these stay inline.
    template <class T> void number(T value)
    {
        const T stored = qToLittleEndian(value);
        std::memcpy(room(sizeof stored), &stored, sizeof stored);
    }
    template <class T> void kindAndNumber(quint8 kind, T value)
    {
        const T stored = qToLittleEndian(value);
        char* at = room(1 + sizeof stored);
        *at = char(kind);
        std::memcpy(at + 1, &stored, sizeof stored);
        ++values_;
    }
    char* room(size_t size)
    {
        if (used_ + size > size_t(bytes_.size())) [[unlikely]]
            grow(size);
        char* at = bytes_.data() + used_;
        used_ += size;
        return at;
    }
    void grow(size_t size);
    void put(const QString& value);
    void endRow();
    void endGroup();
    void patch(size_t at, quint32 count);

    QByteArray bytes_;
    size_t used_ = 0;
    quint32 groups_ = 0;
    const QString* table_ = nullptr;
    const QStringList* columns_ = nullptr;
    size_t rowsAt_ = 0; // where the group's count of rows stands
    quint32 rows_ = 0;
    qsizetype values_ = -1; // in the row under way; -1 before its group's first row
};

// Creates the journal's table when the season lacks it. Raises DbError.
void CreateRowJournal(Database& season);

// Replaces what the journal holds for `club` in the caller's transaction; an empty list or entry
// removes it. Raises DbError.
void JournalClubRows(Database& season, const QString& club, const std::vector<JournalRows>& rows);
void JournalClubRows(Database& season, const QString& club, JournalEntry& entry);

// A club's entry that cannot be written as it stands, and why, in the user's words ("it is cut
// short", "it names the table ZOLTTeams, which no posting writes").
struct DamagedJournalEntry {
    QString club;
    QString why;
};

// What writing the journal did.
struct JournalWriting {
    int written = 0; // entries written into their tables and taken out of the journal
    std::vector<DamagedJournalEntry> damaged; // entries left in the journal as they were

    bool wroteAny() const { return written > 0; }
};

// Writes every entry the journal holds into its tables, in one transaction of its own (nested in
// the caller's, if any), each club's entry in a savepoint of its own, and takes the written ones
// out. An entry that cannot be written as it stands (a table or a column no posting writes, a row
// that is not one of the club's, bytes cut short or left over, a value its column refuses) writes
// nothing, stays in the journal untouched and is listed; the others are written all the same. A
// season without the journal has nothing to write. Raises DbError when the season refuses the
// writes (a full disk, a file it cannot write): nothing is written then, and every entry stays.
JournalWriting WriteJournalledRows(Database& season);

// The clubs whose entries the journal holds, in their order; none for a season without it.
// Raises DbError.
QStringList JournalledClubs(Database& season);

// Takes the clubs' entries out of the journal, unwritten, in the caller's transaction. Raises
// DbError.
void DiscardJournalEntries(Database& season, const QStringList& clubs);
