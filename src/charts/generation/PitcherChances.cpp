// A pitcher's pitching counts in 216ths, his pitching chances and his stamina ratings.
#include "charts/generation/PitcherChances.h"

#include "charts/generation/EraRates.h"
#include "charts/generation/PercentBandRating.h"
#include "platform/db/Recordset.h"
#include "state/roster/PitcherRecord.h"

#include <algorithm>

namespace {

// Turns a season line into counts out of 216 and those into chances. computePitchingCounts
// measures the rates per batter faced against the era's. Walks are settled first, because the
// strikeout, out and hit counts are scaled to the room that walks leave; setPitchingChances then
// divides by 210. Stamina takes a separate path: staminaInnings scales the innings per game before
// tiredRatingFor looks them up, while the second-wind rating comes from the complete-game
// percentage.
constexpr double WalksWithoutIbbShare = 0.92; // the counted walks when IBB is empty
constexpr int WalkCap = 42;
constexpr int StrikeoutOrOutCap = 48;
constexpr int AllowHitCap = 28;
constexpr int AllowHitDamping = 4; // above this the hit count is scaled by 0.775
constexpr double ChanceBase = 210;
constexpr double RateCeiling = 0.9; // the rate per batter faced that would fill the chart

struct TiredBand {
    double from;
    quint8 rating;
};

constexpr TiredBand TiredBands[]
    = {{12.7, 13}, {8.5, 14}, {6.2, 15}, {5, 16}, {4.4, 17}, {4.05, 18}, {3.9, 19}, {3.6, 20}, {3.15, 21}, {2.65, 22},
        {2.2, 23}, {1.8, 24}, {1.5, 25}, {1.25, 26}, {1.15, 27}, {1.1, 28}, {1.05, 29}, {1, 30}, {0.9, 31}, {0.8, 32},
        {0.65, 33}, {0.55, 34}, {0.45, 35}, {0.35, 36}, {0.3, 37}, {0.2, 38}, {0.15, 39}, {0, 40}};

// A count above the era's rate: 0 becomes 1, and the cap holds.
int aboveEra(double x)
{
    const int count = wholeCount(x);
    return std::min(count == 0 ? 1 : count, StrikeoutOrOutCap);
}

} // namespace

PitchingStatLine readPitchingLine(const Recordset& rs)
{
    const auto value = [&](const char* name) { return statistic(rs.field(QLatin1String(name))); };
    // The values go in by position, so this order must match the field order of PitchingStatLine.
    return {value("IPOuts"), value("G"), value("CG"), value("BFP"), value("IBB"), value("BB"), value("SO"), value("H"),
        value("HR"), value("OppAB")};
}

double chartBattersFaced(const PitchingStatLine& line)
{
    // A BFP of 0 is returned as it is, without trying the estimates. Lacking BFP, 200 at-bats and
    // 20 walks give 1.06 x 220 = 233.2.
    if (line.BFP)
        return *line.BFP;
    // Thirty a game makes a reliever of a few batters a game face several times his own and
    // rates him far above his line.
    if (line.OppAB && *line.OppAB > 0 && line.BB)
        return BattersFacedPerAtBatOrWalk * (*line.OppAB + *line.BB);
    return required(line.G, "G") * BattersPerGameWithoutBFP;
}

PitchingCounts computePitchingCounts(
    const PitchingStatLine& line, const EraRatesRecord& era, double pitcherOutFactor, QStringList& notes)
{
    PitchingCounts counts;
    const double outs = required(line.IPOuts, "IPOuts");
    const double games = required(line.G, "G");
    // Guards both divisions; 180 outs in 30 games are 180 / 30 / 3 = 2 innings a game.
    if (games != 0) {
        counts.InningsPerGame = outs / games / 3;
        counts.CompleteGamePercent = required(line.CG, "CG") / games * 100;
    } else {
        notes << QStringLiteral("no games: stamina of a pitcher without innings");
    }
    counts.BattersFaced = wholeCount(chartBattersFaced(line));
    // Tests the rounded number, which is the divisor below. The stamina figures set above survive
    // this early return.
    if (counts.BattersFaced <= 0) {
        notes << QStringLiteral("no batters faced: no pitching cells");
        return counts;
    }
    const double battersFaced = counts.BattersFaced;

    const double walks = required(line.BB, "BB");
    // Intentional walks are left out: 56 walks with 6 intentional count as 50, which over 600
    // batters is 18 of 216 before the era's scale.
    const int countedWalks = line.IBB ? wholeCount(walks - *line.IBB) : wholeCount(walks * WalksWithoutIbbShare);
    counts.BBorHBP216 = std::min(wholeCount(countedWalks / battersFaced * 216 * era.WalkScale), WalkCap);

    const double strikeoutRate = required(line.SO, "SO") / battersFaced;
    // The excess is taken as a share of the distance to 0.9: a rate of 0.30 against 0.15 is 0.15 /
    // 0.75 = 0.2. With 18 walks and a factor of 1 that gives 192 x 0.2 = 38.4, so 38.
    if (strikeoutRate - era.AvgSOBFP > 0)
        counts.SO216 = aboveEra((210 - counts.BBorHBP216)
            * ((strikeoutRate - era.AvgSOBFP) / (RateCeiling - era.AvgSOBFP) * pitcherOutFactor));

    const double hitRate = required(line.H, "H") / battersFaced;
    const double hitExcess = hitRate - era.AvgHBFP;
    if (hitExcess > 0) {
        int allowHit = wholeCount((216 - counts.BBorHBP216) * (hitExcess / (RateCeiling - era.AvgHBFP)));
        // A count of 4 stays, 8 becomes 6.2 and so 6, and 40 becomes 31, which the cap cuts to 28.
        // aboveEra is not used here, so a small excess can end at 0.
        if (allowHit > AllowHitDamping)
            allowHit = wholeCount(allowHit * 0.775);
        counts.AllowHit216 = std::min(allowHit, AllowHitCap);
    } else if (hitExcess < 0) {
        counts.Out216 = aboveEra(
            (210 - counts.BBorHBP216) * ((era.AvgHBFP - hitRate) / (RateCeiling - era.AvgHBFP) * pitcherOutFactor));
    }

    const double homeRunRate = required(line.HR, "HR") / battersFaced;
    const double homeRunExcess = homeRunRate - era.AvgHRBFP;
    // The excess is multiplied by 210 directly, whatever the walks, and has no cap: 0.01 above the
    // era is 2.1, so 2.
    if (homeRunExcess > 0)
        counts.HRIncrease216 = wholeCount(homeRunExcess * 210);
    else if (homeRunExcess < 0)
        counts.HRReduce216 = wholeCount((era.AvgHRBFP - homeRunRate) * 210);
    return counts;
}

void setPitchingChances(PitcherRecord& work, const PitchingCounts& counts)
{
    work.SOChance = counts.SO216 / ChanceBase;
    work.OutChance = counts.Out216 / ChanceBase;
    work.RunnerAdvanceChance = 0;
    work.BBorHBPChance = counts.BBorHBP216 / ChanceBase;
    work.HRReduceChance = counts.HRReduce216 / ChanceBase;
    work.HRIncreaseChance = counts.HRIncrease216 / ChanceBase;
    work.AllowHitChance = counts.AllowHit216 / ChanceBase;
    work.GreenKChance = 0;
}

double staminaInnings(double inningsPerGame, int t)
{
    // Starters (4.05 innings a game or more) and relievers scale differently; the middle band
    // begins one lower for relievers.
    if (inningsPerGame >= 4.05) {
        if (t >= 55)
            return inningsPerGame * 1.5;
        if (t >= 37)
            return inningsPerGame * 1.3;
        if (t >= 19)
            return inningsPerGame * 1.15;
        return inningsPerGame;
    }
    if (t >= 55)
        return inningsPerGame * 3;
    if (t >= 37)
        return inningsPerGame * 2.25;
    if (t >= 18)
        return inningsPerGame * 1.5;
    return inningsPerGame;
}

quint8 tiredRatingFor(double scaledInnings)
{
    for (const auto& band : TiredBands)
        if (scaledInnings >= band.from)
            return band.rating;
    return 0;
}

quint8 secondWindRatingFor(double completeGamePercent)
{
    return percentBandRating(completeGamePercent);
}
