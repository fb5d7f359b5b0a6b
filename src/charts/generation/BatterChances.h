// A batter's counts in 216ths for each side's chart, from his split statistics, and his walk and
// strikeout ratings from his season totals.
#pragma once

#include "charts/generation/StatisticValues.h"

#include <QStringList>

class GenerationThrows;
class Recordset;
struct EraRatesRecord;

// One side of a LahmanBatting line: the batter against left-handed (vsLeft) or right-handed
// (vsRight) pitching. Nothing for a Null.
struct BattingSplit {
    Statistic AB, H, Doubles, Triples, HR, BB, SO, HBP, RBI;
};

struct BatterLine {
    BattingSplit vsLeft;
    BattingSplit vsRight;
    Statistic AB, BB, IBB, SO; // season totals
};

// The first LahmanBatting row's fields the chart needs.
BatterLine readBatterLine(const Recordset& rs);

// What one side's chart asks for, in 216ths; walks and hit by pitch count only what is above the
// era's average and may be negative.
struct BatterSideCounts {
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int walks = 0;
    int hitByPitch = 0;
    int strikeouts = 0;
    int outs = 0;
    int errors = 0;
    double rbiRate = 0; // runs batted in per at-bat times the era's PAFactor
};

struct BatterChances {
    BatterSideCounts vsL;
    BatterSideCounts vsR;
    quint8 BBRating = 0;
    quint8 SORating = 0;
    QStringList notes; // defaults given for want of statistics
};

// The side of a batter without at-bats (or without hits) on that side.
BatterSideCounts defaultBatterSide();

// The walk factor: BB / (BB + IBB) when both are above 0, else 0.94.
double walkFactor(const BatterLine& line);

// One side's counts; smallSampleAtBats is 25 for the left side, 50 for the right. Throws once
// for the error count when the side has at-bats. Raises UncomputableStatistics for a missing
// count the side needs.
BatterSideCounts batterSideCounts(const BattingSplit& split, double walkFactor, double genPAFactor,
    const EraRatesRecord& era, int smallSampleAtBats, GenerationThrows& throws);

// Both sides (left, then right) and the two ratings. A batter without season at-bats gets the
// ratings 40 and a note, and an era whose walk or strikeout average is 0 that rating 40, instead
// of a division by 0.
BatterChances computeBatterChances(
    const BatterLine& line, double genPAFactor, const EraRatesRecord& era, GenerationThrows& throws);
