// What the journal of posted rows could not write, and what the user is told of it.
#include "data/UnwrittenJournal.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QDir>

namespace {

// Tries to write a season's journalled rows into its tables and turns whatever stays behind into
// an UnwrittenJournal with its wording for the user. A write that goes through yields the damaged
// entries; one that raises DbError yields refused clubs and a reason instead. Discarding removes
// the damaged clubs' entries in a transaction and then runs the same write again, so both routes
// end in the same kind of answer. The texts are built from that answer's fields without touching
// the database.
QString clubList(const QStringList& clubs)
{
    // Fewer than two names give an empty text or the name itself, which also keeps last() off an
    // empty list. Three clubs A, B and C become "A, B and C".
    if (clubs.size() < 2)
        return clubs.join(QString());
    return clubs.mid(0, clubs.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + clubs.last();
}

QString refusal(const DbError& error)
{
    if (error.code() == DbErrorCode::InUse)
        return QStringLiteral("the season file is in use by another program");
    return error.message();
}

void refuseAll(UnwrittenJournal& left, Database& season, const DbError& error)
{
    left.refusedInUse = error.code() == DbErrorCode::InUse;
    left.refusedWhy = refusal(error);
    // The season that refused the writes may refuse this read too, so a second DbError is caught
    // here and a general wording takes the place of the names.
    try {
        left.refused = JournalledClubs(season);
    } catch (const DbError&) {
        left.refused = QStringList{QStringLiteral("every club")};
    }
    // An empty list would make blocksPlay() answer false after a failed write, since no damaged
    // entries were recorded either.
    if (left.refused.isEmpty())
        left.refused << QStringLiteral("every club");
}

} // namespace

QStringList UnwrittenJournal::damagedClubs() const
{
    QStringList clubs;
    for (const DamagedJournalEntry& entry : damaged)
        clubs << entry.club;
    return clubs;
}

QString UnwrittenJournal::text() const
{
    QStringList lines{QStringLiteral("The season file \"%1\" holds statistics of posted games that could not be "
                                     "written into its tables:")
                          .arg(seasonFile)};
    for (const DamagedJournalEntry& entry : damaged)
        lines << QStringLiteral("  %1: its entry is damaged: %2.").arg(entry.club, entry.why);
    if (!refused.isEmpty())
        lines << QStringLiteral("  %1: %2.").arg(clubList(refused), refusedWhy);
    // The ending follows from which lists are filled: damaged entries alone must be discarded,
    // refused ones alone must be written, and with both, both must happen. Both are filled
    // together after a failed discard; WriteLeftJournalRows itself fills one or the other.
    lines << QStringLiteral("Reports and windows show the season without them, but no game can be played or posted in "
                            "it until %1.")
                 .arg(refused.isEmpty() ? QStringLiteral("the damaged entries are discarded")
                         : damaged.empty()
                         ? QStringLiteral("they are written")
                         : QStringLiteral("the damaged entries are discarded and the others written"));
    if (refusedInUse)
        lines << QStringLiteral("Close the other program (another copy of Tarquel PC Baseball, or a program that "
                                "reads the season file), and the entries that are whole are written at the next try.");
    else if (!refused.isEmpty())
        lines << QStringLiteral("Make room on the disk of the season's file, or let the program write it, and the "
                                "entries that are whole are written at the next try.");
    return lines.join(QLatin1Char('\n'));
}

QString UnwrittenJournal::discardCost() const
{
    return QStringLiteral("Discarding them loses the player and fielding statistics, injuries and rest that the games "
                          "of %1 added since those rows were last written; the clubs' records, the schedule and the "
                          "game logs keep the games.")
        .arg(clubList(damagedClubs()));
}

QString UnwrittenJournal::discardQuestion() const
{
    return text() + QStringLiteral("\n\nDiscard the damaged entries? ") + discardCost();
}

UnwrittenJournal WriteLeftJournalRows(Database& season)
{
    UnwrittenJournal left;
    left.seasonFile = QDir::toNativeSeparators(season.path());
    try {
        left.damaged = WriteJournalledRows(season).damaged;
    } catch (const DbError& error) {
        refuseAll(left, season, error);
    }
    return left;
}

UnwrittenJournal DiscardDamagedJournalEntries(Database& season, const UnwrittenJournal& left)
{
    // The transaction ends with this block, so the discard is committed before the remaining rows
    // are tried and a failure there cannot undo it.
    try {
        Transaction transaction(season);
        DiscardJournalEntries(season, left.damagedClubs());
        transaction.commit();
    } catch (const DbError& error) {
        // The copy keeps the damaged list, so the user can be asked again, and names the same
        // clubs as refused so that text() carries the reason.
        UnwrittenJournal kept = left;
        kept.refused = left.damagedClubs();
        kept.refusedInUse = error.code() == DbErrorCode::InUse;
        kept.refusedWhy = QStringLiteral("the damaged entries could not be discarded: %1").arg(refusal(error));
        return kept;
    }
    return WriteLeftJournalRows(season);
}
