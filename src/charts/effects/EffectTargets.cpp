/*
 * Derives the targets of an effect chart from factors, where 1 means no change, and baseline
 * averages. Each hit factor becomes a change in 216ths, is scaled by the baseline, damped by
 * editor and occasion, then clamped; strikeouts take a shorter path with bounds of their own.
 * Rounding follows each multiplication, so the order of the steps affects the result.
 */
#include "charts/effects/EffectTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The fixed baseline a ballpark without averages is measured against.
constexpr double FixedHitAvg = 0.261;
constexpr double FixedSinglesAvg = 0.188;
constexpr double FixedDoublesAvg = 0.043;
constexpr double FixedTriplesAvg = 0.008;
constexpr double FixedHRAvg = 0.03;

constexpr int LowestTarget = -32;
constexpr int HighestTarget = 16;

double ratio(double numerator, double denominator)
{
    // A zero denominator gives scale 0, so a year effect without averages gets no singles target
    // and no extra-base gains.
    return denominator == 0 ? 0 : numerator / denominator;
}

// The change of the factor in 216ths.
int firstTarget(double factor)
{
    return roundHalfEven((factor - 1) * 216);
}

enum class Kind { Hits, Singles, Extra };

// Shrinks gains in hits and singles for a year effect, and losses in extra-base hits for both
// editors. A year effect's hits target of 6 becomes 4 for Show (4.5 rounds to even) and 3
// otherwise.
int damped(int target, Kind kind, EffectEditor editor, EffectOccasion occasion)
{
    if (kind != Kind::Extra && target > 0 && editor == EffectEditor::YearEffect)
        return roundHalfEven(target * (occasion == EffectOccasion::Show ? 0.75 : 0.5));
    if (kind == Kind::Extra && target < 0)
        return roundHalfEven(target * (editor == EffectEditor::Ballpark ? 0.7 : 0.5));
    return target;
}

int target(double factor, Kind kind, double scale, EffectEditor editor, EffectOccasion occasion)
{
    if (factor == 1)
        return 0;
    int t = firstTarget(factor);
    // An extra-base loss skips the scale: factor 0.9 gives -22, which a ballpark damps to -15.
    if (kind != Kind::Extra || t > 0)
        t = roundHalfEven(t * scale);
    return std::clamp(damped(t, kind, editor, occasion), LowestTarget, HighestTarget);
}

} // namespace

int roundHalfEven(double value)
{
    // Far outside any target; kept in range so that the clamps that follow still apply.
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    if (!std::isfinite(value))
        return 0;
    return int(std::nearbyint(std::clamp(value, -limit, limit)));
}

void ComputeEffectTargets(EffectSummary& summary, EffectEditor editor, EffectOccasion occasion,
    const EffectFactors& factors, const EffectBaseline& baseline)
{
    const bool park = editor == EffectEditor::Ballpark;
    const double hitAvg = baseline.hits;
    const auto extraRatio = [&](double average, double fixedAverage) {
        // Each missing average falls back on its own, and its ratio then uses the fixed hit
        // average even when baseline.hits is given.
        if (park && average == 0)
            return fixedAverage / (FixedHitAvg - fixedAverage);
        return ratio(average, hitAvg - average);
    };
    const double hitScale = park && hitAvg == 0 ? FixedHitAvg : hitAvg;
    const double singlesScale
        = park && baseline.singles == 0 ? FixedSinglesAvg / FixedHitAvg : ratio(baseline.singles, hitAvg);

    summary.HitVarTarget = target(factors.hits, Kind::Hits, hitScale, editor, occasion);
    summary.SinglesVarTarget = target(factors.singles, Kind::Singles, singlesScale, editor, occasion);
    summary.DoublesVarTarget
        = target(factors.doubles, Kind::Extra, extraRatio(baseline.doubles, FixedDoublesAvg), editor, occasion);
    summary.TriplesVarTarget
        = target(factors.triples, Kind::Extra, extraRatio(baseline.triples, FixedTriplesAvg), editor, occasion);
    summary.HRVarTarget
        = target(factors.homeRuns, Kind::Extra, extraRatio(baseline.homeRuns, FixedHRAvg), editor, occasion);

    summary.SOVarTarget = 0;
    // Factor 1.2 gives 43, and a strikeout baseline of 0.2 makes that 8.6, so the target is 9.
    if (!park && factors.strikeouts > 1) {
        const int bound = occasion == EffectOccasion::Show ? 32 : 40;
        summary.SOVarTarget
            = std::clamp(roundHalfEven(firstTarget(factors.strikeouts) * baseline.strikeouts), -bound, bound);
    }
}

int defensiveShare(int defAdjustment)
{
    return roundHalfEven(defAdjustment / 4.5);
}
