// A batter's counts in 216ths for each side's chart, and his walk and strikeout ratings.
#include "charts/generation/BatterChances.h"

#include "charts/generation/EraRates.h"
#include "charts/generation/GenerationThrows.h"
#include "charts/generation/PercentBandRating.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Rounding.h"

namespace {

// Turns a batter's left and right splits into chart counts in 216ths and his season totals into
// walk and strikeout ratings. readBatterLine gathers the statistics, and computeBatterChances
// takes one walk factor from the totals and applies it to both sides through batterSideCounts. The
// two sides share one GenerationThrows object, so the order of the calls matters. A side without
// usable at-bats or without hits falls back to a fixed default chart.
constexpr double DefaultWalkFactor = 0.94;
constexpr int WalkExcessCap = 54;
constexpr int LeftSmallSample = 25;
constexpr int RightSmallSample = 50;
constexpr int ErrorsThrowBelow = 65; // a throw below gives 3 error 216ths, else 4
constexpr quint8 DefaultRating = 40;

// The side is the column prefix, so "vsLeft" reads vsLeftAB, vsLeftH and so on. The values fill
// BattingSplit by position, which puts RBI last.
BattingSplit readSplit(const Recordset& rs, const QString& side)
{
    const auto value = [&](const char* name) { return statistic(rs.field(side + QLatin1String(name))); };
    return {value("AB"), value("H"), value("2B"), value("3B"), value("HR"), value("BB"), value("SO"), value("HBP"),
        value("RBI")};
}

// A walk or strikeout rating: the batter's rate per at-bat, scaled to plate appearances, against
// the era's average.
quint8 seasonRating(double count, double atBats, double paFactor, double eraAverage)
{
    // Guards the division by the era's average. For example, 60 walks in 500 at-bats with a factor
    // of 0.9 against an average of 0.09 give 120 percent. The caller must have ruled out zero
    // at-bats.
    if (eraAverage == 0)
        return DefaultRating;
    return percentBandRating(count / atBats * paFactor / eraAverage * 100);
}

} // namespace

BatterLine readBatterLine(const Recordset& rs)
{
    const auto value = [&](const char* name) { return statistic(rs.field(QLatin1String(name))); };
    return {readSplit(rs, QStringLiteral("vsLeft")), readSplit(rs, QStringLiteral("vsRight")), value("AB"), value("BB"),
        value("IBB"), value("SO")};
}

// The five counts add up to a full chart: 13 + 3 + 70 + 128 + 2 = 216.
BatterSideCounts defaultBatterSide()
{
    BatterSideCounts side;
    side.singles = 13;
    side.doubles = 3;
    side.strikeouts = 70;
    side.outs = 128;
    side.errors = 2;
    return side;
}

double walkFactor(const BatterLine& line)
{
    // 60 walks and 15 intentional ones give 60 / 75 = 0.8. A missing or zero count on either side
    // means the default factor.
    if (line.IBB && line.BB && *line.BB > 0 && *line.IBB > 0)
        return *line.BB / (*line.BB + *line.IBB);
    return DefaultWalkFactor;
}

BatterSideCounts batterSideCounts(const BattingSplit& split, double walkFactor, double genPAFactor,
    const EraRatesRecord& era, int smallSampleAtBats, GenerationThrows& throws)
{
    // Returns before any division by at-bats, and before throws.percent() is called, so such a
    // side uses no throw.
    if (!split.AB || *split.AB <= 0)
        return defaultBatterSide();
    const double atBats = *split.AB;
    const double doubles = required(split.Doubles, "2B");
    const double triples = required(split.Triples, "3B");
    const double homeRuns = required(split.HR, "HR");
    // Singles are what remains of the hits: 30 hits with 6 doubles, 1 triple and 3 home runs leave
    // 20.
    const int singlesNumber = wholeCount(required(split.H, "H") - (doubles + triples + homeRuns));

    BatterSideCounts side;
    // Hits are scaled with genPAFactor, while walks, strikeouts, hit batters and RBI below use the
    // era's PAFactor. 20 singles in 100 at-bats at 0.9 give 0.18, or 38.88 of 216 before
    // wholeCount.
    const double singlesRate = singlesNumber / atBats * genPAFactor;
    side.singles = wholeCount(singlesRate * 216);
    const double doublesRate = doubles / atBats * genPAFactor;
    side.doubles = wholeCount(doublesRate * 216);
    const double triplesRate = triples / atBats * genPAFactor;
    side.triples = wholeCount(triplesRate * 216);
    const double homeRunsRate = homeRuns / atBats * genPAFactor;
    side.homeRuns = wholeCount(homeRunsRate * 216);
    const double adjustedWalks = roundHalfEven(required(split.BB, "BB") * walkFactor);
    const double walksRate = adjustedWalks / atBats * era.PAFactor - era.BBAvg;
    // Only the excess over the era's average is counted, so the value can be negative; the cap
    // limits just the upper end.
    side.walks = std::min(wholeCount(walksRate * 216), WalkExcessCap);
    const double strikeoutsRate = required(split.SO, "SO") / atBats * era.PAFactor;
    side.strikeouts = wholeCount(strikeoutsRate * 216);
    // A missing hit-by-pitch count is no excess, as for a pitcher's batting line. The excess is
    // over what the Yellow X delivers to everyone, when that is known.
    const double deliveredHitBatters = era.YellowXHitBatterRate >= 0 ? era.YellowXHitBatterRate : era.HBPRate;
    const double hitByPitchRate = split.HBP ? *split.HBP / atBats * era.PAFactor - deliveredHitBatters : 0;
    // HBPScale applies to a positive excess only; a shortfall is converted unscaled.
    side.hitByPitch = wholeCount(hitByPitchRate * 216 * (hitByPitchRate > 0 ? era.HBPScale : 1));
    const double outsRate
        = 1 - (doublesRate + singlesRate + triplesRate + homeRunsRate + walksRate + strikeoutsRate + hitByPitchRate);
    side.outs = wholeCount(outsRate * 216);
    side.rbiRate = required(split.RBI, "RBI") / atBats * era.PAFactor;

    if (atBats < smallSampleAtBats) {
        // With 10 at-bats against a limit of 25, a count of 40 becomes 16.
        const auto scaled = [&](int count) { return wholeCount(count * atBats / smallSampleAtBats); };
        side.singles = scaled(side.singles);
        side.doubles = scaled(side.doubles);
        side.triples = scaled(side.triples);
        side.homeRuns = scaled(side.homeRuns);
        side.walks = scaled(side.walks);
        side.strikeouts = scaled(side.strikeouts);
        // Outs are refilled, not scaled, so that they take up what the shrunken counts gave away.
        side.outs = 216 - (side.singles + side.doubles + side.triples + side.homeRuns + side.walks + side.strikeouts);
        side.rbiRate = side.rbiRate * atBats / smallSampleAtBats;
    }
    side.errors = throws.percent() < ErrorsThrowBelow ? 3 : 4;

    // Tested after the scaling, so a small sample whose hits all shrink to zero also gets the
    // default side.
    if (side.singles == 0 && side.doubles == 0 && side.triples == 0 && side.homeRuns == 0)
        return defaultBatterSide();
    return side;
}

BatterChances computeBatterChances(
    const BatterLine& line, double genPAFactor, const EraRatesRecord& era, GenerationThrows& throws)
{
    BatterChances chances;
    const double factor = walkFactor(line);
    // Left comes before right: swapping the calls would change which throw each side gets.
    chances.vsL = batterSideCounts(line.vsLeft, factor, genPAFactor, era, LeftSmallSample, throws);
    chances.vsR = batterSideCounts(line.vsRight, factor, genPAFactor, era, RightSmallSample, throws);

    // Looks at the season totals only; the sides above were already built from their own at-bats.
    if (!line.AB || *line.AB <= 0) {
        chances.BBRating = DefaultRating;
        chances.SORating = DefaultRating;
        chances.notes << QStringLiteral("no at-bats: walk and strikeout ratings 40");
        return chances;
    }
    chances.BBRating = seasonRating(required(line.BB, "BB"), *line.AB, era.PAFactor, era.BBAvg);
    chances.SORating = seasonRating(required(line.SO, "SO"), *line.AB, era.PAFactor, era.SOAvg);
    return chances;
}
