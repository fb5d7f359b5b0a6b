/*
 * Gathers the factors of a ballpark or a year effect, with the baseline averages, into the
 * structures the effect targets read. Each summary is then built in the same order: the targets
 * first, the defensive share next, the cell counts last.
 */
#include "settings/parks/EffectInputs.h"

EffectFactors parkEffectFactors(const BallparkData& park)
{
    // Filled by position: hits, singles, doubles, triples, home runs, then strikeouts, for which a
    // park passes a fixed 1.
    return {park.ParkHitRate, park.ParkSinglesRate, park.ParkDoublesRate, park.ParkTriplesRate, park.ParkHRRate, 1};
}

EffectFactors yearEffectFactors(const YearEffectData& era)
{
    return {era.EraHitRate, era.EraSinglesRate, era.EraDoublesRate, era.EraTriplesRate, era.EraHRRate, era.EraSORate};
}

EffectBaseline effectBaseline(const BaselineAverages& b)
{
    return {b.NormalizeHitAvg, b.NormalizeSinglesAvg, b.NormalizeDoublesAvg, b.NormalizeTriplesAvg, b.NormalizeHRAvg,
        b.NormalizeSOAvg};
}

EffectSummary parkEffectSummary(const BallparkData& park, const BaselineAverages& baseline, const EffectCells& cells)
{
    EffectSummary summary;
    ComputeEffectTargets(
        summary, EffectEditor::Ballpark, EffectOccasion::Show, parkEffectFactors(park), effectBaseline(baseline));
    summary.AutoOutDefShare = defensiveShare(park.ParkDefAdjustment);
    CountEffectCells(summary, EffectEditor::Ballpark, cells);
    return summary;
}

EffectSummary yearEffectSummary(
    const YearEffectData& era, const BaselineAverages& baseline, const EffectCells& cells, EffectOccasion occasion)
{
    EffectSummary summary;
    ComputeEffectTargets(summary, EffectEditor::YearEffect, occasion, yearEffectFactors(era), effectBaseline(baseline));
    summary.AutoOutDefShare = defensiveShare(era.EraDefAdjustment);
    CountEffectCells(summary, EffectEditor::YearEffect, cells);
    return summary;
}

EffectCells chartCells(const ChartTexts& roll)
{
    EffectCells cells;
    // Chart texts count from 1 and cells from 0, so roll[1] lands in cells[0].
    for (int k = 1; k <= ChartCells; ++k)
        cells[size_t(k - 1)] = roll[k];
    return cells;
}
