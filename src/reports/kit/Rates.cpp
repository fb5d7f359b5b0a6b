// The rate statistics of the posting and the reports.
#include "reports/kit/Rates.h"

// Computes the rates from plain totals, testing for zero before dividing so that an empty record
// yields 0, or false for fielding. The earned run average goes through inningsPitched and its
// rounded decimals, while walks and hits per inning divides by the outs directly.
BattingRates battingRates(int ab, int h, int doubles, int triples, int hr, int bb, int hbp)
{
    BattingRates rates;
    if (h != 0 && ab != 0)
        rates.Avg = double(h) / ab;
    const int onBase = h + bb + hbp;
    const int chances = ab + bb + hbp;
    if (onBase != 0 && chances != 0)
        rates.OBP = double(onBase) / chances;
    // The hits include the extra-base hits, so the bracket leaves the singles: 10 hits with 2
    // doubles, 1 triple and 1 home run give 6 + 4 + 3 + 4 = 17.
    const int totalBases = (h - doubles - triples - hr) + 2 * doubles + 3 * triples + 4 * hr;
    if (totalBases != 0 && ab != 0)
        rates.SLG = double(totalBases) / ab;
    rates.OPS = rates.SLG + rates.OBP;
    rates.RC = rates.SLG * rates.OBP * ab;
    return rates;
}

double inningsPitched(int ipOuts)
{
    static constexpr double PartInnings[] = {0, 0.333, 0.667};
    if (ipOuts <= 0)
        return 0;
    // The integer division drops the part inning: 20 outs give 6 + 0.667.
    return ipOuts / 3 + PartInnings[ipOuts % 3];
}

double earnedRunAverage(int er, int ipOuts)
{
    const double innings = inningsPitched(ipOuts);
    return er == 0 || innings == 0 ? 0 : er / innings * 9;
}

double walksAndHitsPerInning(int walksAndHits, int ipOuts)
{
    return ipOuts == 0 ? 0 : walksAndHits * 3.0 / ipOuts;
}

double winningPercentage(int w, int l)
{
    return w + l < 1 ? 0 : double(w) / (w + l);
}

bool fieldingPercentage(std::int64_t putOuts, std::int64_t assists, std::int64_t errors, double& pct)
{
    const std::int64_t handled = putOuts + assists;
    const std::int64_t chances = handled + errors;
    // With errors alone the result is false as well, and pct keeps the caller's value.
    if (handled == 0 || chances == 0)
        return false;
    pct = double(handled) / chances;
    return true;
}
