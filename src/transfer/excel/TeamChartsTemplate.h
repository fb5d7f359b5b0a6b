// The template sheet of the team chart workbook: every team's sheet starts as a copy of it, and
// the chart writers copy its headings, data rows and marks.
#pragma once

#include "transfer/excel/SheetSim.h"

// The template's rows and cells the writers use (rows 1 to 24, columns A to AI):
// 1 the title A1:AF1 (the team's name goes in AF1); 3 the batter heading A3:AH3; 4 the data row
// A4:AI4; 8 the pitcher heading A8:AH8 and 9 the pitcher data row after it; 11 the relievers'
// heading; 16 the pitchers' batting heading A16:AI16 and 17 its data row; the marks A19 (bunt
// "B"), A20 (bunt "A"), A21 (the run rating's cell), A22 ("BB"), A23 ("SO") and A24 ("S/R", a
// starter who also relieves).
namespace chartTemplate {
constexpr int TitleRow = 1;
constexpr int TeamNameColumn = 32; // AF
constexpr int BatterHeadingRow = 3;
constexpr int DataRow = 4;
constexpr int PitcherHeadingRow = 8;
constexpr int PitcherDataRow = 9;
constexpr int RelieverHeadingRow = 11;
constexpr int BattingHeadingRow = 16;
constexpr int BattingDataRow = 17;
constexpr int BuntMarkB = 19;
constexpr int BuntMarkA = 20;
constexpr int RunRatingCell = 21;
constexpr int WalkLabel = 22;
constexpr int StrikeoutLabel = 23;
constexpr int StarterRelieverMark = 24;
constexpr int FirstChartColumn = 3; // C: chart number 10
constexpr int LastChartColumn = 32; // AF: chart number 39
constexpr int AG = 33;
constexpr int AH = 34;
constexpr int AI = 35;
} // namespace chartTemplate

SheetSim teamChartsTemplate();
