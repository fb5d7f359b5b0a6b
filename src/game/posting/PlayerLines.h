// A side's box score turned into posted lines, counted into the players' season rows and the
// team's totals.
#pragma once

struct BatterPostingFields;
struct GameSide;
struct PitcherPostingFields;
struct PostedBatterLine;
struct PostedPitcherLine;
struct PostingContext;
struct SidePostingData;

// Each batting line of a roster player becomes a posted line (a pitcher's, a batting line of his
// own); its counters go into the player's row (a batter's game counted once in G however many
// lines he has) and into the team's totals, and the row's rates are recomputed. A line whose
// player is not on the roster is passed over.
void postBattingLines(const GameSide& side, SidePostingData& data);

// Each used pitcher on the roster becomes a pitching line with his credits (GS for the first, W,
// L, SV from his flags, CG and SHO when he was the only one) and the rest he earned; the row
// gets the counters, credits, rates and rest, the team its pitching totals.
void postPitchingLines(const PostingContext& ctx, const GameSide& side, SidePostingData& data);

// With injuries on, every roster player's injury is counted down to the game's day.
void countDownInjuries(const PostingContext& ctx, SidePostingData& data);

// Adds a posted batter line's counters (not G) to a batter's totals and recomputes his rates.
void addBatterLine(const PostedBatterLine& line, BatterPostingFields& totals);

// Adds a posted pitcher line's counters (pitching and his own batting) to a pitcher's totals and
// recomputes Pct, ERA, WHIP and his batting rates.
void addPitcherLine(const PostedPitcherLine& line, PitcherPostingFields& totals);
