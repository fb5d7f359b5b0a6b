// Counting a chart again after an edit: for each result line, the weights in 216ths of the cells
// that hold it. These counts are also the chances the chart editor's saves write.
#pragma once

#include "charts/editor/ChartRow.h"

#include <QStringList>

#include <array>
#include <optional>

// A batter's chart against one hand, or a pitcher's own batting chart (which has no separate
// hit-by-pitch line: walks holds every yellow cell).
struct BattingChartCounts {
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int strikeouts = 0;
    int walks = 0;
    int hitByPitch = 0;

    bool operator==(const BattingChartCounts&) const = default;
};

struct PitchingChartCounts {
    int singles = 0; // "1+"
    int homeRunsMinus = 0; // "(hr)" or "(HR)"
    int homeRunsPlus = 0; // "HR"
    int strikeouts = 0;
    int outs = 0;
    int walksAndHitBatters = 0; // yellow, but not the Yellow X

    bool operator==(const PitchingChartCounts&) const = default;
};

// Every cell counts for the first line it matches, result codes before colours.
BattingChartCounts countBatterChart(const ChartRow& chart);
BattingChartCounts countPitcherBattingChart(const ChartRow& chart);
PitchingChartCounts countPitchingChart(const ChartRow& chart);

// The six lines the editor shows under a chart, "<text><target>/<count>", where the target is
// "NA" when the player's actual statistics gave none. A negative walk target shows as 0; on a
// batter's chart the walk line's target is his walk target (0 when negative) plus his
// hit-by-pitch target, which the caller adds.
using ChartLineTargets = std::optional<std::array<int, 6>>;
enum class BatterSide { VsLeft, VsRight };
QStringList batterChartLines(BatterSide side, const BattingChartCounts& counts, const ChartLineTargets& targets);
QStringList pitchingChartLines(const PitchingChartCounts& counts, const ChartLineTargets& targets);
QStringList pitcherBattingChartLines(const BattingChartCounts& counts, const ChartLineTargets& targets);
