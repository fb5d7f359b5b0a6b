// A pitcher's own batting chart (Bat10..Bat39): his batting counts placed group by group, or
// the fixed default chart when he has no usable batting line.
#pragma once

#include <optional>

class GenerationThrows;
struct PitcherBattingCounts;
struct PitcherRecord;

// The default batting chart with its six chances and the ratings 40 and 40.
void setDefaultBattingChart(PitcherRecord& work);

// The chart, its six chances and the two ratings from the counts; the default chart when there
// are no counts or the four hit counts are all 0 or below. cellSymbolThrow keeps the last
// 1..216 throw of the run, as for the pitching chart.
void placePitcherBattingChart(PitcherRecord& work, const std::optional<PitcherBattingCounts>& counts,
    double eraRbiAverage, GenerationThrows& throws, int& cellSymbolThrow);
