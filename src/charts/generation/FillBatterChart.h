// Completes a batter's two charts after the driver's placements: singles, walks, hit by pitch,
// strikeouts and outs, then recounts the chances of both charts.
#pragma once

#include <optional>

class GenerationThrows;
struct BatterRecord;
struct BatterSideCounts;

// Places, each kind left then right where the order matters: the singles of the left chart, then
// of the right; walks, hit by pitch, strikeouts; the out cells and the fill. Then writes the six
// chances of each chart into the work record. No cell of either chart is free afterwards. The
// walk, hit-by-pitch and strikeout counts are run down.
void FillBatterChart(BatterRecord& work, BatterSideCounts& vsL, BatterSideCounts& vsR, double eraRbiAverage,
    std::optional<int> runRating, GenerationThrows& throws, double sacrificeFlyScale = 1);
