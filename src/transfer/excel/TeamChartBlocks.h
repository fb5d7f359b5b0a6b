// The chart rows of one team's sheet of the chart workbook: two rows for every batter (against
// left- and right-handed pitchers), one pitching row for every starter and reliever, and one
// batting row for every pitcher, with a heading and a page break wherever a printed page fills.
// Right of the printed area each row carries what the import needs besides (ChartSheetColumns.h).
#pragma once

#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"
#include "transfer/excel/SheetSim.h"

#include <QStringList>

#include <vector>

// The writing of one team's sheet, shared by the two writers. The sheet is a copy of the
// template with its title and batter heading written.
struct ChartSheetWriting {
    SheetSim& sheet;
    const SheetSim& chartTemplate;
    bool excludeInactive = false; // players marked inactive are left out
    int ExportRow = 3; // the row being written
    int PageRowCount = 0; // rows counted toward the printed page; a page starts at exactly 30
    QStringList WrittenPitcherNames; // pitchers whose batting row is written, in order
};

// From row 4 on, the batters in their order. Leaves ExportRow 6 below the last batter row (10
// when none is written) and PageRowCount raised by the same 6.
void WriteBatterCharts(ChartSheetWriting& writing, const std::vector<BatterRecord>& batters);
// Below the batters: the starters, the relievers, then one batting row per pitcher (a reliever
// whose name already has the same batting row gets none). Leaves ExportRow at the last row
// written.
void WritePitcherCharts(ChartSheetWriting& writing, const std::vector<PitcherRecord>& pitchers);
