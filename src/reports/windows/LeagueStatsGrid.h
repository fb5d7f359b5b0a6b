// The grid of one league statistics table in the league statistics window.
#pragma once

#include "platform/ui/GridModel.h"
#include "reports/kit/ReportColors.h"
#include "reports/leaguestats/LeagueStatsColumns.h"

#include <memory>

// The heading row, a row per team of the pass in the table's order and the totals row, shaded.
// Columns 0 and 1 are empty and 1 twip wide, the team's name (column 2) 1875 twips and left, the
// figures 550 twips and centred: 24 columns for batting ("G" is W + L), 22 for pitching (its
// totals' "G" the pitchers' appearances), 13 for fielding.
std::unique_ptr<GridModel> leagueStatsGrid(const LeagueStatsPass& pass, StatsTable table, const ReportColours& colours);

// The width of the grid's columns in twips.
int leagueStatsGridWidth(const GridModel& grid);
