// The season rows an unattended run's postings hold between the commits of a batch: each club's
// team row, its players' rows and its fielding rows are read once in the batch instead of before
// every game, and the players' and fielding rows are written back once, when the batch commits,
// instead of after every game; the team rows likewise, once a batch, straight into their table
// (the run's set-up takes the wins and losses from its memory). A game posted on its own holds
// them the same way for the next one (KeptPostingRows), written as it commits.
#pragma once

#include "data/RestInjuryReduction.h"
#include "data/TeamStreaks.h"
#include "game/posting/ResultsLog.h"
#include "game/posting/TeamRowPosting.h"
#include "platform/db/Database.h"
#include "state/roster/BatterPostingFields.h"
#include "state/roster/PitcherPostingFields.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

struct PostingContext;

// A player's row as the table holds it once the batch is written: the fields a posting reads and
// writes (counters, rates, CombinedPlayerID, injury, a pitcher's rest), and what is still to be
// written of them.
template <class Record> struct HeldPlayerRow {
    Record stored;
    qint64 rowId = 0;
    bool statsChanged = false; // the statistics (with the injury and rest) are to be written
    bool injuryChanged = false; // the injury is to be written
};

// A club's rows of one player table.
template <class Record> struct HeldPlayers {
    // By playerID.
    std::unordered_map<qint32, HeldPlayerRow<Record>> rows;
    QSet<qint32> duplicated; // players with more than one row of the club
};

// A fielding row of a club: the first row of its player, position and type.
struct HeldFieldingRow {
    qint64 rowId = 0;
    std::int64_t totals[9] = {}; // GamesAtPos, then the eight counters of a fielding line
    bool changed = false; // to be written
};
// A club's fielding rows by player, position and type (case-folded).
using HeldFielding = QHash<QString, HeldFieldingRow>;

struct HeldRows {
    std::map<std::int32_t, TeamSeasonRow> teams; // by TeamIdx, as the last posting left them
    // The teams whose rows a posting changed since they were written: written with the player
    // rows (WriteHeldRows) or as the batch commits (JournalHeldRows).
    std::set<std::int32_t> teamsDue;
    std::map<QString, HeldPlayers<BatterPostingFields>> batters; // by teamID
    std::map<QString, HeldPlayers<PitcherPostingFields>> pitchers;
    std::map<QString, HeldFielding> fielding;
    // The clubs (teamID) whose player or fielding rows a posting changed since they were written.
    std::set<QString> clubsToWrite;
    // The clubs whose rows still to be written the season's journal holds (JournalHeldRows); their
    // entries go as the rows are written.
    std::set<QString> journalled;
    // The clubs whose rows to be written changed since the journal last took them: a commit
    // journals these alone, the others' entries standing as they are.
    std::set<QString> journalDue;
    // Teams whose streaks are worked out again when the rows are written: they depend only on the
    // team's played games, and nothing in a run reads them.
    std::set<std::int32_t> streaksDue;
    // The latest played games of teams whose streaks were worked out, with the games posted since.
    std::map<std::int32_t, TeamResults> playedGames;
    // A batch's game-log lines, appended as it commits (JournalHeldRows). Not rows read from the
    // season: clear() keeps them.
    PendingLogLines logLines;

    // Whether a held player row has this playerID (a combined row may be one of them).
    bool holdsPlayer(std::int32_t playerID) const;
    // Whether a row is still to be written: any, or a player's row of the club.
    bool changed() const;
    bool changed(const QString& teamID) const;
    // Forgets everything: the rows are read again from the season.
    void clear();
    // Every row as written: nothing is left to write.
    void settle();
    // The season's table counted down (reduceRestAndInjuryDays) with the rows held: every held
    // row of it counted down the same way, so that what it writes stays what the table would hold.
    void daysReduced(ReducedTable table);
    // A game the team played, posted since its played games were read: the one against itself
    // counted once, as the visitors'.
    void addPlayedGame(std::int32_t teamIdx, const TeamGameResult& game);
};

// The rows a game posted on its own keeps for the next one: held as a batch holds them and
// trusted only while the season is as the last posting left it. Each posting writes its team
// rows, its streaks and the player and fielding rows it changed with the game.
struct KeptPostingRows {
    HeldRows rows;
    ContentStamp postedAt;
};

// Writes every held player, fielding and team row that changed, keeping them held, and the
// streaks due, and takes the clubs journalled out of the journal; a failure leaves them all to be written
// again. Raises DbError.
void WriteHeldRows(const PostingContext& ctx, HeldRows& held);
// Writes the streaks due alone. Raises DbError.
void WriteHeldStreaks(const PostingContext& ctx, HeldRows& held);
// Puts the club's held player and fielding rows still to be written into the season's journal, in
// place of what it held for the club, noting the club as journalled. Raises DbError.
void JournalHeldRows(const PostingContext& ctx, HeldRows& held, const QString& teamID);
// Puts the held rows still to be written of every club whose rows changed since they were last
// journalled into the season's journal (made first on a season without it), noting the clubs as
// journalled, writes the team rows and the streaks due and appends the
// batch's game-log lines: a batch committed with them is whole once the season is next opened,
// its wide rows still to be written. Raises DbError.
void JournalHeldRows(const PostingContext& ctx, HeldRows& held);
