// A side's fielding lines posted: the team's fielding totals, the position and fielding counters
// of the players' posted lines, and the players' fielding rows.
#pragma once

#include <QString>

#include <vector>

struct GameFielderEntry;
struct GameSide;
struct HeldRows;
class JournalEntry;
struct PostingContext;
struct SidePostingData;

// Every fielding line not at "PH", "DH" or "PR", in order: its counters go into the team's
// totals (double plays as the largest count of any one line, since every fielder of a double
// play has it on his line), replace the position and counters of the player's posted lines (so
// the last line of a player wins; a pitcher's batting line is left alone), and, for a line with
// a player, are added to his row of the mode's fielding table for the team, position and player
// type, which is made at his first game there. In a batch (ctx.held) the club's rows come from
// those held and, changed, go to data.fielding, to be held once the posting is in the season.
// Raises DbError.
void PostFieldingStats(const PostingContext& ctx, const GameSide& side, const QString& teamId, SidePostingData& data);

// One fielding line added to the player's row of the mode's fielding table for the team, position
// and player type (made at his first game there), as the side's posting adds each of its lines.
// Raises DbError.
void PostFieldingLine(const PostingContext& ctx, const QString& teamId, const GameFielderEntry& line);

// The club's fielding rows read into the held rows (ctx.held), unless held already. Raises DbError.
void holdClubFieldingRows(const PostingContext& ctx, const QString& teamId);

// Writes the held fielding rows that changed (leaving them marked changed). Raises DbError.
void writeHeldFieldingRows(const PostingContext& ctx, const HeldRows& held);
// The club's held fielding rows still to be written, as writeHeldFieldingRows would write them,
// for the journal.
void journalHeldFieldingRows(const PostingContext& ctx, const HeldRows& held, const QString& teamId, JournalEntry& out);
