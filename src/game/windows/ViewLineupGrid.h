// The lineup details grid: the batting order with hands, positions and the defensive, running and
// bunt ratings, and the pitcher's own row under the DH rule.
#pragma once

#include <QString>

class GridModel;
struct LineupDetails;

// Fills the grid: headings "Nbr", "Player", "Pos", "DR", "RR", "BR"; rows 1..9 the slots; row 10
// the pitcher with "P" when useDH is set. The catcher's rating carries " I" for his I rating and
// " O" for his O rating when the league rule catcherORatingRule is on.
void FillViewLineupGrid(GridModel& grid, const LineupDetails& lineup, bool useDH, bool catcherORatingRule);

// The automatic-outs line under the grid: the defensive-era note when those charts are in use.
QString viewLineupAutoOutsCaption(bool defensiveEraCharts, const QString& autoOutsText);
