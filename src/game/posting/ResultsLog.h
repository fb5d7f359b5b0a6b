// The game logs: one row per posted line of a side, appended, never changed.
#pragma once

#include <QString>

#include <span>

struct PostingContext;
struct SidePostingData;

// One ZOLTBatterResultsLog row per posted batter line, with the game, its date, the side's team
// and, in tournament mode, TourneyGame. A line without a position is logged at " " with no
// fielding. The injury fields are written (empty and 0: a line carries none) only with
// injuries on. Raises DbError.
void AppendBatterLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data);
// The same for the posted pitcher lines in ZOLTPitcherResultsLog; a line without a position is
// logged at "P ".
void AppendPitcherLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data);

// A side whose lines are logged: its team and its posted lines.
struct LoggedSide {
    const QString* teamId;
    const SidePostingData* data;
};
// The lines of several sides, in their order, each log in one statement.
void AppendBatterLog(const PostingContext& ctx, std::span<const LoggedSide> sides);
void AppendPitcherLog(const PostingContext& ctx, std::span<const LoggedSide> sides);
