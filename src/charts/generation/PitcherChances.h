// A pitcher's pitching counts in 216ths, his eight pitching chances, and his stamina ratings,
// from his season line measured against the era's rates per batter faced.
#pragma once

#include "charts/generation/StatisticValues.h"

#include <QStringList>

class Recordset;
struct EraRatesRecord;
struct PitcherRecord;

// The batters a pitcher faced a game when his line has neither BFP nor opponents' at-bats.
constexpr int BattersPerGameWithoutBFP = 30;
// A line without BFP faced this many batters for each opponent's at-bat and walk: the factor of
// the Lahman import's own estimate (transfer/lahman/PitchingEstimates), which this library cannot
// call.
constexpr double BattersFacedPerAtBatOrWalk = 1.06;

// The first LahmanPitching row's fields the chart needs; nothing for a Null. OppAB is the
// import's count or estimate of the opponents' at-bats, 0 where none was made.
struct PitchingStatLine {
    Statistic IPOuts, G, CG, BFP, IBB, BB, SO, H, HR, OppAB;
};

// The batters the chart counts the line as facing: BFP; without it 1.06 x (OppAB + BB), and
// without opponents' at-bats 30 a game.
double chartBattersFaced(const PitchingStatLine& line);
PitchingStatLine readPitchingLine(const Recordset& rs);

// Of Out216 and AllowHit216 at most one is above 0, and so of HRReduce216 and HRIncrease216.
struct PitchingCounts {
    double InningsPerGame = 0;
    double CompleteGamePercent = 0;
    int BattersFaced = 0;
    int BBorHBP216 = 0; // at most 42; negative when IBB exceeds BB
    int SO216 = 0; // 0, or 1..48
    int Out216 = 0; // 0, or 1..48
    int AllowHit216 = 0; // 0..28
    int HRIncrease216 = 0;
    int HRReduce216 = 0;
};

// The counts of one pitcher. A pitcher without games has 0 innings per game and complete games;
// one without batters faced gets no pitching cells (every count 0); each gets a note. Raises
// UncomputableStatistics for a missing count or a count out of the 16-bit range.
PitchingCounts computePitchingCounts(
    const PitchingStatLine& line, const EraRatesRecord& era, double pitcherOutFactor, QStringList& notes);

// The eight chances of the work record: each count / 210; runner advance and green K 0.
void setPitchingChances(PitcherRecord& work, const PitchingCounts& counts);

// Innings per game scaled by how far the pitcher is from the era (t = SO216 + Out216).
double staminaInnings(double inningsPerGame, int strikeoutsPlusOuts);
// The tired rating of scaled innings per game: 40 for 0 down to 13 for 12.7 and more; 0 below 0.
quint8 tiredRatingFor(double scaledInnings);
// The second-wind rating of the complete-game share in percent: 40 down to 10.
quint8 secondWindRatingFor(double completeGamePercent);
