// What a season's journal of posted rows holds that could not be written into its tables, and what
// the user is told of it. A season with anything left there is read as it stands (reports,
// windows) but plays and posts no game: a posting would build on player rows that lack those
// games and could later be overwritten by them.
#pragma once

#include "data/schema/RowJournal.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

struct UnwrittenJournal {
    QString seasonFile; // the season's database file, as the user knows it
    // Entries that cannot be written as they stand; only discarding them frees the season.
    std::vector<DamagedJournalEntry> damaged;
    // Whole entries the season refused to take, and why (a full disk): written at a later try.
    QStringList refused;
    QString refusedWhy;
    bool refusedInUse = false; // another program held the file locked

    // Whether anything is left, so that no game may be played or posted.
    bool blocksPlay() const { return !damaged.empty() || !refused.isEmpty(); }
    bool discardable() const { return !damaged.empty(); }
    QStringList damagedClubs() const;

    // The message: the season's file, each club's entry and why, and what follows from it.
    QString text() const;
    // What discarding the damaged entries costs.
    QString discardCost() const;
    // The text, then the question whether the damaged entries are discarded and what that costs.
    QString discardQuestion() const;
};

// Writes what the journal holds (WriteJournalledRows) and answers what could not be written.
// Never raises: a season that refuses the writes has every entry listed as refused.
UnwrittenJournal WriteLeftJournalRows(Database& season);

// Takes the damaged entries out of the journal, unwritten, in one transaction, then tries the rest
// again; answers what is still left. A failure leaves the entries where they were and is the
// answer's refusal.
UnwrittenJournal DiscardDamagedJournalEntries(Database& season, const UnwrittenJournal& left);

// The title of the boxes that tell it.
inline constexpr const char* UnwrittenJournalTitle = "Season Statistics Not Written";
