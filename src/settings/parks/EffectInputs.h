// What the effect targets read of a ballpark or a year effect, and the chart cells of each.
#pragma once

#include "charts/effects/EffectCounts.h"
#include "charts/effects/EffectTargets.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/BaselineAverages.h"
#include "state/gamedata/YearEffectData.h"

EffectFactors parkEffectFactors(const BallparkData& park);
EffectFactors yearEffectFactors(const YearEffectData& era);
EffectBaseline effectBaseline(const BaselineAverages& baseline);

// The summary of a shown ballpark or year effect: targets, defensive share and counts.
EffectSummary parkEffectSummary(const BallparkData& park, const BaselineAverages& baseline, const EffectCells& cells);
EffectSummary yearEffectSummary(
    const YearEffectData& era, const BaselineAverages& baseline, const EffectCells& cells, EffectOccasion occasion);

EffectCells chartCells(const ChartTexts& roll);
