// A pitcher's own batting counts in 216ths, from his season batting totals (one chart for both
// hands of pitcher), and his walk and strikeout ratings at the plate.
#pragma once

#include "charts/generation/StatisticValues.h"

#include <optional>

class GenerationThrows;
class Recordset;
struct EraRatesRecord;

// The first LahmanBatting row's fields; nothing for a Null.
struct PitcherBattingLine {
    Statistic AB, H, Doubles, Triples, HR, BB, SO, HBP, RBI;
};
PitcherBattingLine readPitcherBattingLine(const Recordset& rs);

struct PitcherBattingCounts {
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int walks = 0; // above the era's average; may be negative
    int strikeouts = 0;
    int hitByPitch = 0; // above the era's rate; may be negative
    int outs = 0;
    int errors = 0;
    double rbiRate = 0;
    quint8 BBRating = 0;
    quint8 SORating = 0;
};

// The counts and ratings, or nothing when the pitcher has no at-bats (the default batting chart
// applies). Throws once for the error count. Raises UncomputableStatistics for a missing count.
std::optional<PitcherBattingCounts> computePitcherBattingCounts(
    const PitcherBattingLine& line, const EraRatesRecord& era, GenerationThrows& throws);
