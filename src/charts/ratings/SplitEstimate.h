// Dividing one batting line between left- and right-handed pitching: the share of outs that
// left-handers recorded, and the batter's hand adjustment.
#pragma once

#include <QString>

#include <array>
#include <optional>

// The twelve statistics in the order they are split; each has the fields vsLeft<name> and
// vsRight<name>. The last eight take the hand adjustment, strikeouts the opposite one.
inline constexpr std::array<const char*, 12> SplitStatistics
    = {"AB", "GIDP", "SH", "SF", "H", "2B", "3B", "HR", "RBI", "BB", "HBP", "SO"};
inline constexpr int FirstAdjustedStatistic = 4; // H
inline constexpr int StrikeoutsStatistic = 11;

using SplitCounts = std::array<int, SplitStatistics.size()>;

struct SplitParts {
    SplitCounts left{};
    SplitCounts right{}; // always the total less the left part
};

// The hand codes of the roster rows.
inline constexpr qint32 LeftHand = 255;
inline constexpr qint32 RightHand = 65280;

// The share of the season's outs recorded by left-handed pitchers. A season whose pitching rows
// hold no outs at all takes 0.3, a typical share.
double leftShareOfOuts(qint64 leftHandedOuts, qint64 allOuts);

// The adjustment of a batter's part against left-handed pitching, or none: a left-handed batter
// takes fL and a right-handed one fR, except that a random throw (0 when the random option is
// off) of 40..50 gives him the other hand's and one of 150..170 none. A switch hitter takes none.
std::optional<double> splitAdjustment(qint32 bats, int randomThrow, double fL, double fR);

// A strikeout throw of this or less adjusts the strikeouts too.
inline constexpr int StrikeoutAdjustmentThrow = 85;

// The split of a line: each left part is the total times the share, rounded half to even as its
// Integer field stores it; with an adjustment f the hits, extra-base hits, runs batted in, walks
// and hit-by-pitches against left-handers are then scaled by 1 + f, and (when asked) the
// strikeouts by 1 - f. Each left part is held between 0 and its total. A side left with more
// doubles, triples and home runs than hits by that rounding gives the surplus back to the other
// side, one extra-base hit at a time, of the kind rounding raised most on it.
SplitParts splitLine(
    const SplitCounts& totals, double leftShare, std::optional<double> adjustment, bool adjustStrikeouts);
