// Rows of a season's tables committed with a game but written into their tables later: each
// club's rows as they are to be written, whole values rather than changes, so that writing them
// twice does no harm. A run killed before the rows reached their tables leaves them here, and the
// season's next opening writes them.
#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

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

// Creates the journal's table when the season lacks it. Raises DbError.
void CreateRowJournal(Database& season);

// Replaces what the journal holds for `club` in the caller's transaction; an empty list removes
// it. Raises DbError.
void JournalClubRows(Database& season, const QString& club, const std::vector<JournalRows>& rows);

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
