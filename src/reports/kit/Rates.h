// The rate statistics, one rule wherever a row, a record or a report gets them.
#pragma once

#include <cstdint>

struct BattingRates {
    double Avg = 0;
    double OBP = 0;
    double SLG = 0;
    double OPS = 0;
    double RC = 0;
};

// From the totals: Avg = H / AB, OBP = (H + BB + HBP) / (AB + BB + HBP) without sacrifice flies,
// SLG = total bases / AB, OPS = SLG + OBP, RC = SLG x OBP x AB; each 0 when its dividend or
// divisor is 0.
BattingRates battingRates(int ab, int h, int doubles, int triples, int hr, int bb, int hbp);

// Innings for the earned run average: whole innings plus 0.333 or 0.667 for one or two outs
// more (those decimals, not thirds).
double inningsPitched(int ipOuts);
// ER / innings x 9; 0 when ER or the innings are 0.
double earnedRunAverage(int er, int ipOuts);
// (walks + hits) x 3 / outs; 0 without outs.
double walksAndHitsPerInning(int walksAndHits, int ipOuts);
// W / (W + L); 0 before the first decision.
double winningPercentage(int w, int l);
// (put-outs + assists) / (put-outs + assists + errors); nothing when either sum is 0.
bool fieldingPercentage(std::int64_t putOuts, std::int64_t assists, std::int64_t errors, double& pct);
