// The roster players' season rows as a posting reads and writes them: the game's statistics are
// added to what the row holds when the game is posted, not to what it held when the game began.
#pragma once

#include "state/game/GameOverState.h"
#include "state/roster/BatterPostingFields.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherPostingFields.h"
#include "state/roster/PitcherRecord.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

struct HeldRows;
class JournalEntry;
struct PostingContext;

// A roster player and his season row. `record` starts as the posting fields of his game record
// (and replaces them once the game is posted); when the row exists
// its counters (with the rates that follow from them), CombinedPlayerID, rest (pitchers) and, with
// injuries on, its injury replace the record's, except an injury suffered in this game, which the
// game record holds.
template <class Record> struct SeasonRow {
    Record record;
    bool found = false; // the row exists, and is written back when changed
    bool statsChanged = false; // he played: his statistics (and rest) are written
    bool injuryChanged = false;
    qint64 rowId = 0; // the row's, when found: it is written by its rowid
    // The row holds an injury an earlier game of this day posted: its own day is counted already.
    bool injuryDayCounted = false;
};
using BatterSeasonRow = SeasonRow<BatterPostingFields>;
using PitcherSeasonRow = SeasonRow<PitcherPostingFields>;

// One SeasonRow per roster record of team `teamId`, in roster order, from the mode's batter
// (pitcher) table: the rows of the players in `playing` (the ones with lines in the game), and with
// injuries on of every player whose injury may change; the other players' rows stay unread (not
// found), as they change nothing. Returns false when a roster player has more than one row.
// Raises DbError.
[[nodiscard]] bool readBatterRows(const PostingContext& ctx, const QString& teamId,
    const std::vector<BatterRecord>& roster, const QSet<qint32>& playing, std::vector<BatterSeasonRow>& rows);
[[nodiscard]] bool readPitcherRows(const PostingContext& ctx, const QString& teamId,
    const std::vector<PitcherRecord>& roster, const QSet<qint32>& playing, std::vector<PitcherSeasonRow>& rows);

// Writes a found row that changed back to the player's row (the one read): the statistics of a
// player who played, with the rest of a pitcher and, with injuries on, the injury; the injury alone
// of one who did not. Answers whether the row was written. Raises DbError.
bool writeBatterRow(const PostingContext& ctx, const BatterSeasonRow& row);
bool writePitcherRow(const PostingContext& ctx, const PitcherSeasonRow& row);

// In a batch (ctx.held), the read takes a club's rows from those held, reading them all once, and
// the write only says whether the row is to be written: holdWritten...Rows then takes what the
// posting wrote into the held rows, once the posting is in the season, and writeHeldPlayerRows
// writes every held row that changed (leaving it marked changed).
void holdWrittenBatterRows(const PostingContext& ctx, const QString& teamId, const std::vector<BatterSeasonRow>& rows,
    const std::vector<WrittenPlayerRow>& written);
void holdWrittenPitcherRows(const PostingContext& ctx, const QString& teamId, const std::vector<PitcherSeasonRow>& rows,
    const std::vector<WrittenPlayerRow>& written);
void writeHeldPlayerRows(const PostingContext& ctx, const HeldRows& held);
// The club's held player rows still to be written, as writeHeldPlayerRows would write them, for
// the journal (outside tournament mode).
void journalHeldPlayerRows(const PostingContext& ctx, const HeldRows& held, const QString& teamId, JournalEntry& out);
// The club's rows of both player tables read into the held rows (ctx.held), unless held already.
// Raises DbError.
void holdClubPlayerRows(const PostingContext& ctx, const QString& teamId);

// A combined-statistics row (team "998"), found by its playerID alone in ZOLTBatters or
// ZOLTPitchers: its statistics into `stats` (false when there is no such row), and back. Its
// rest and injury are never read or written. Raise DbError.
[[nodiscard]] bool readCombinedBatter(const PostingContext& ctx, std::int32_t playerId, BatterPostingFields& stats);
void writeCombinedBatter(const PostingContext& ctx, const BatterPostingFields& stats);
[[nodiscard]] bool readCombinedPitcher(const PostingContext& ctx, std::int32_t playerId, PitcherPostingFields& stats);
void writeCombinedPitcher(const PostingContext& ctx, const PitcherPostingFields& stats);
