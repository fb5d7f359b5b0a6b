// The game logs: one row per posted line of a side, appended, never changed.
#pragma once

#include "state/game/PostedLines.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class Database;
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

// The game-log lines of a batch's postings outside tournament mode, appended together as the
// batch commits, in the order they were posted: the logs' rows and counters come out as if each
// game had appended its own.
struct PendingLogLines {
    template <class Line> struct Logged {
        std::int32_t gameId = 0;
        QString gameDateText;
        QString teamId;
        bool injuries = false; // logged with its injury fields
        Line line;
    };
    std::vector<Logged<PostedBatterLine>> batters;
    std::vector<Logged<PostedPitcherLine>> pitchers;

    bool empty() const { return batters.empty() && pitchers.empty(); }
    void clear();
};
// The sides' lines kept in `pending`, to be logged as AppendBatterLog and AppendPitcherLog would
// log them now, outside tournament mode.
void KeepLogLines(const PostingContext& ctx, std::span<const LoggedSide> sides, PendingLogLines& pending);
// Appends the pending lines to both logs, many rows a statement, and empties them. Raises DbError,
// the lines then still pending.
void AppendPendingLogLines(Database& db, PendingLogLines& pending);
