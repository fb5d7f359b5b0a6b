// The game logs: one row per posted line of a side, appended, never changed.
#pragma once

#include <QString>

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
