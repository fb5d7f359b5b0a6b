// The combined-statistics rows of players who changed teams during the season: outside
// tournament mode every game they play is added to the row their record names.
#pragma once

struct PostingContext;
struct SidePostingData;

// Each posted batter line whose CombinedPlayerID is not 0 adds its counters to that row (G once
// per player and game) and the row's rates are recomputed; a row that no longer exists is passed
// over. Raises DbError.
void PostCombinedBatterRows(const PostingContext& ctx, const SidePostingData& data);
// The same for the posted pitcher lines, batting and pitching lines alike: counters added, Pct,
// ERA, WHIP and the batting rates recomputed; the row's rest and injury are left alone.
void PostCombinedPitcherRows(const PostingContext& ctx, const SidePostingData& data);
