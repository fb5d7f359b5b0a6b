// The pitching chart of a pitcher: chart numbers 16..39 filled from his six pitching counts.
#pragma once

class GenerationThrows;
class WorkChart;
struct PitcherRecord;
struct PitchingCounts;

enum class PitchingBlock { Strikeouts, Outs, Walks, HitsAllowed, HomeRunsAdded, HomeRunsTakenAway };

// Places one block on a pitching chart: nothing (and no throw) for a count of 0 or less; a rest
// of 2 or more after its stages goes into cell 39 when that is free.
void placePitchingBlock(
    WorkChart& chart, PitchingBlock block, int count, GenerationThrows& throws, int& cellSymbolThrow);

// Clears cells 16..39 and places, in order, strikeouts (" " blue), outs ("G"/"F" red), walks
// (" " yellow), hits allowed ("1+"), home runs added ("HR") and taken away ("(HR)", green).
// Each block's rest of 2 or more goes into cell 39 when it is free. cellSymbolThrow keeps the
// last 1..216 throw that chose an out's text, from pitcher to pitcher of a run (0 at its start).
void placePitchingChart(
    PitcherRecord& work, const PitchingCounts& counts, GenerationThrows& throws, int& cellSymbolThrow);
