// Posting a finished game into the active season: both sides, the schedule row and the bracket
// or the streaks, in one transaction.
#pragma once

#include "data/UnwrittenJournal.h"
#include "game/posting/SchedulePosting.h"
#include "game/seams/Prompter.h"

#include <functional>

class Database;
struct HeldRows;
struct Program;

struct [[nodiscard]] PostingOutcome {
    enum class Status { Posted, NotPosted };
    Status status = Status::NotPosted;
    Prompt reason; // why it was not posted, for the caller to show; empty when posted

    bool posted() const { return status == Status::Posted; }
};

// Posts the game in program.game (both sides' box scores and line scores) as the scheduled game
// pregame.CurrentGameID of pregame.GameDate: the visitors' side, the home side, the schedule row
// (with `files`), then in tournament mode the bracket of a decided series, otherwise both teams'
// streaks. Each side adds the game to what its rows hold when the game is posted: the team row
// and head-to-head win, the roster players' season rows (rates recomputed, injuries counted down,
// rest given), the fielding rows, one game-log row per posted line and the combined-statistics
// rows. First it checks, writing nothing: the schedule row found once and not yet played, each
// team row found once, no roster player with two season rows; then everything is written in one
// transaction. On success the sides' records and team records hold the new season figures,
// gameOver holds each side's team and posted lines and the game as posted, and a play-to run's
// list gets the score. NotPosted leaves the season exactly as it was, says why (the check's
// message, or the database's failure) and ends a play-to run; a game already posted is refused,
// and so is every game while the journal holds entries it cannot write (JournalNotWritten, with
// the season's file and each club's entry named).
// With `held` (an unattended run's batch, outside tournament mode) the clubs' team, player and
// fielding rows are read from those held, read once, and the player and fielding rows are written
// by WriteHeldRows when the batch commits, with the two teams' streaks; what the posting wrote is
// held only once it is in. Without, outside tournament mode, a posting holds the rows the same way
// for the next (the season's KeptRows) and writes them with the game, each changed row once; the
// next posting uses the kept rows only if nothing changed the season in between, and otherwise
// writes what the season's journal holds and reads them again.
PostingOutcome PostGameStats(Program& program, const ResultFileNames& files = {}, HeldRows* held = nullptr);

// For a game about to be played and then posted on its own, outside tournament mode: both clubs'
// rows that PostGameStats keeps between postings (the team row, the player and fielding rows and
// the latest games) read now unless they are kept already, so that the posting takes them from
// memory. They count as the season is now: anything written before the posting has them read
// again. Writes nothing but the journal's rows (WriteKeptPostingRows), when the season changed
// since they were kept; a failure leaves them to the posting.
void ReadAheadPostingRows(Program& program);

// Runs `write` on the active season, a write that changes none of the rows PostGameStats keeps
// (the result-file names of a schedule row): rows kept as the season stood before it are still
// used by the next posting after it. Raises what `write` raises.
void WriteKeepingPostingRows(Program& program, const std::function<void(Database&)>& write);

// Writes the player and fielding rows a batched run left in the season's journal into their
// tables, and takes them out of it, when the season changed since the last posting kept its rows
// (a game posted on its own leaves nothing there): before anything reads those tables or copies
// the season, at the close of the window that posted and at a run's day change. A damaged entry
// stays (PostGameStats then refuses, naming it). Raises DbError, the rows then left in the
// journal.
void WriteKeptPostingRows(Program& program);

// What must hold before a game is played or posted: the rows postings left to be written written
// (WriteKeptPostingRows, then whatever else the season's journal holds). Answers what could not
// be; a season with anything left plays and posts no game. Never raises.
UnwrittenJournal WritePostingJournal(Program& program);

// The id of PostGameStats's refusal when the journal holds what it cannot write.
inline constexpr const char* JournalNotWritten = "JournalNotWritten";

// Writes the held player and fielding rows that changed into the active season. Raises DbError.
void WriteHeldRows(Program& program, HeldRows& held);
// Puts the held rows still to be written into the active season's journal, with the streaks due
// written, for a batch's commit. Raises DbError.
void JournalHeldRows(Program& program, HeldRows& held);
