// The out results an import gives a batter's empty red chart cells: quotas of double plays,
// sacrifice flies and marked outs taken from the row's out weight, then a plain ground or fly out.
#pragma once

#include "transfer/excel/ChartTallies.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

struct OutQuotas {
    int OutWeight = 0;
    int DPQuota = 0;
    int SFQuota = 0;
    int MarkedOutQuota = 0;
};

// The row's out weight (216 less the tallies) and its three quotas, each rounded half to even:
// sacrifice flies 18 % of it in a power row (HR weight 8 or more, or doubles 12 or more) and 11 %
// otherwise, marked outs 19 % or 11 %, double plays by the run rating (5: 10 %, 4: 13.5 %,
// 3: 17 %, 2: 18.5 %, 1: 22.5 %, 0: 25 %; a rating above 5 counts as 5).
OutQuotas outQuotas(const ChartTallies& tallies, int runRating);

// Gives each blank cell (no text, colour exactly red) of a chart row (element i is chart number
// i + 10) a result: in a fixed order of cells, the first of the cell's quotas that still holds its
// weight pays it ("DP", "SF"/"(SF)", "G*"/"(F)" by a throw of 1..108 or 109..216), else "G" or
// "F" (at chart number 10, "G" only for 1..72). At 34, 13 and 14 a double play needs a first throw
// of 1..108 and a second throw decides the rest. The quotas are counted down.
void FillOutCells(std::array<QString, ChartCells>& cells, const std::array<std::uint32_t, ChartCells>& colors,
    OutQuotas& quotas, const std::function<int()>& roll216);
