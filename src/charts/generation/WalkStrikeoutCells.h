// Walk, hit-by-pitch and strikeout cells of a batter's chart.
#pragma once

#include "charts/generation/ChartSide.h"

class GenerationThrows;
class WorkChart;

// Walks: " " in yellow. The count is run down.
void placeWalks(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws);
// Hit by pitch: "H" in yellow, from 10 upward, strict, without a throw.
void placeHitByPitch(WorkChart& chart, int& count, GenerationThrows& throws);
// Strikeouts: " " in blue, every scan strict.
void placeStrikeouts(WorkChart& chart, ChartSide side, int& count, GenerationThrows& throws);
