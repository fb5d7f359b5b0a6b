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

// Empties the journal, in the caller's transaction: its rows were written from what they were
// made of. Raises DbError.
void ClearRowJournal(Database& season);

// Writes every row the journal holds into its table and empties the journal, in one transaction
// of its own (nested in the caller's, if any). Answers whether there was anything to write. A
// season without the journal has nothing to write. Raises DbError, the rows then left in the
// journal.
bool WriteJournalledRows(Database& season);
