// The targets of an effect chart: how many 216ths each kind of result should gain or lose, from
// the factors of a ballpark or a year effect against its baseline averages.
#pragma once

#include "charts/effects/EffectCodes.h"
#include "charts/effects/EffectSummary.h"

enum class EffectOccasion { Show, Refresh };

struct EffectFactors {
    double hits = 1, singles = 1, doubles = 1, triples = 1, homeRuns = 1;
    double strikeouts = 1; // the year effect's only
};

// The baseline's averages per plate appearance; a ballpark without them (all 0) is measured
// against a fixed baseline.
struct EffectBaseline {
    double hits = 0, singles = 0, doubles = 0, triples = 0, homeRuns = 0;
    double strikeouts = 0;
};

// Rounds to the nearest whole number, halves to the even one.
int roundHalfEven(double value);

// Fills the targets of the summary (the strikeout target is the year effect's); the counts and
// the defensive share stay as they are. A ratio whose divisor is 0 gives a target of 0.
void ComputeEffectTargets(EffectSummary& summary, EffectEditor editor, EffectOccasion occasion,
    const EffectFactors& factors, const EffectBaseline& baseline);

// The defensive adjustment as 216ths of automatic outs: divided by 4.5, rounded.
int defensiveShare(int defAdjustment);
