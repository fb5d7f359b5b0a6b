// A pitcher's own batting counts in 216ths and his walk and strikeout ratings at the plate.
#include "charts/generation/PitcherBattingChances.h"

#include "charts/generation/EraRates.h"
#include "charts/generation/GenerationThrows.h"
#include "charts/generation/PercentBandRating.h"
#include "platform/db/Recordset.h"

namespace {

// Turns a pitcher's season batting totals into counts of a 216-throw chart. Each total becomes a
// rate per at-bat times the era's PAFactor and then a number of 216ths; below 25 at-bats the
// counts are shrunk. The single throw, for the error count, comes after the required totals are
// read, so a missing one raises before anything is drawn.
constexpr int SmallSample = 25;
constexpr int ErrorsThrowBelow = 65;
constexpr quint8 DefaultRating = 40;

// A pitcher who never walks (or never strikes out) is rated as one at the era's average.
quint8 plateRating(double rate, double eraAverage)
{
    if (eraAverage == 0)
        return DefaultRating;
    const double index = rate / eraAverage * 100;
    // An index of 100 lands in the top band, so no walks at all give 40, while half the era's
    // average is an index of 50 and gives 29.
    return percentBandRating(index == 0 ? 100 : index);
}

} // namespace

PitcherBattingLine readPitcherBattingLine(const Recordset& rs)
{
    const auto value = [&](const char* name) { return statistic(rs.field(QLatin1String(name))); };
    return {value("AB"), value("H"), value("2B"), value("3B"), value("HR"), value("BB"), value("SO"), value("HBP"),
        value("RBI")};
}

std::optional<PitcherBattingCounts> computePitcherBattingCounts(
    const PitcherBattingLine& line, const EraRatesRecord& era, GenerationThrows& throws)
{
    if (!line.AB || *line.AB <= 0)
        return std::nullopt;
    // Held as a double so that the whole number of singles is not cut by integer division.
    const double atBats = *line.AB;
    const double pa = era.PAFactor;
    const double doubles = required(line.Doubles, "2B");
    const double triples = required(line.Triples, "3B");
    const double homeRuns = required(line.HR, "HR");
    // The line has no singles of its own: 20 hits with 4 doubles, 1 triple and 1 homer leave 14.
    const int singlesNumber = wholeCount(required(line.H, "H") - (doubles + triples + homeRuns));

    PitcherBattingCounts counts;
    const double singlesRate = pa * (singlesNumber / atBats);
    const double doublesRate = pa * (doubles / atBats);
    const double triplesRate = pa * (triples / atBats);
    const double homeRunsRate = pa * (homeRuns / atBats);
    const double walksTotalRate = pa * (required(line.BB, "BB") / atBats);
    // Only the excess over the era goes on the chart: a rate of 0.05 against an average of 0.08 is
    // -0.03, about -6 of 216.
    const double walksRate = walksTotalRate - era.BBAvg;
    const double strikeoutsRate = pa * (required(line.SO, "SO") / atBats);
    // A Null HBP gives an excess of 0; treating it as no hit batters would give minus the era's
    // rate.
    const double hitByPitchRate = line.HBP ? pa * (*line.HBP / atBats) - era.HBPRate : 0;
    counts.singles = wholeCount(singlesRate * 216);
    counts.doubles = wholeCount(doublesRate * 216);
    counts.triples = wholeCount(triplesRate * 216);
    counts.homeRuns = wholeCount(homeRunsRate * 216);
    counts.walks = wholeCount(walksRate * 216);
    counts.strikeouts = wholeCount(strikeoutsRate * 216);
    counts.hitByPitch = wholeCount(hitByPitchRate * 216);
    // The outs are what the rates leave over, rounded once; a negative walk or hit-by-pitch excess
    // makes them more.
    counts.outs = wholeCount(
        (1 - (singlesRate + doublesRate + triplesRate + homeRunsRate + walksRate + strikeoutsRate + hitByPitchRate))
        * 216);
    counts.rbiRate = pa * (required(line.RBI, "RBI") / atBats);

    // Shrinks in proportion to the at-bats: with 10 of them, 20 singles become 20 * 10 / 25 = 8.
    // At exactly 25 nothing changes.
    if (atBats < SmallSample) {
        const auto scaled = [&](int count) { return wholeCount(count * atBats / SmallSample); };
        counts.singles = scaled(counts.singles);
        counts.doubles = scaled(counts.doubles);
        counts.triples = scaled(counts.triples);
        counts.homeRuns = scaled(counts.homeRuns);
        counts.walks = scaled(counts.walks);
        counts.strikeouts = scaled(counts.strikeouts);
        // Taken anew from the shrunken counts, so the 216ths those gave up become outs.
        counts.outs = 216
            - (counts.singles + counts.doubles + counts.triples + counts.homeRuns + counts.walks + counts.strikeouts);
        counts.rbiRate = counts.rbiRate * atBats / SmallSample;
    }
    // A throw of 1 to 64 gives 3 errors, 65 to 100 gives 4.
    counts.errors = throws.percent() < ErrorsThrowBelow ? 3 : 4;
    // Rated on the whole walk rate, not the excess, because the index is a share of the era's
    // average; the shrinking for few at-bats does not touch it.
    counts.BBRating = plateRating(walksTotalRate, era.BBAvg);
    counts.SORating = plateRating(strikeoutsRate, era.SOAvg);
    return counts;
}
