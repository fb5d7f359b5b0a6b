// The five views of the team statistics window as grids: batting, batting against left- and
// right-handed pitching, pitching and fielding. Columns 0 and 1 are hidden, column 2 holds the
// names, every further column one statistic.
#pragma once

#include "platform/ui/GridModel.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportGrids.h"
#include "reports/teamstats/TeamStatsModel.h"

#include <memory>

enum class TeamStatsView { Batting, VsLeft, VsRight, Pitching, Fielding };

struct TeamStatsGrid {
    std::unique_ptr<GridModel> grid;
    bool markedRow = false; // a player no longer with the team is marked "*"
    TotalsRow totals = TotalsRow::None; // whether a totals row ends the view (it keeps its place under a sort)
    bool sortable = true; // the fielding view's groups are not sorted
};

// The view's grid in the report colours. Batting: the batters, then (when asked) the pitchers'
// batting lines never marked, then "Totals" from the team row with W + L games. The splits: the
// batters alone, the OPS against right-handers "#0.000". Pitching: the pitchers, then "Totals"
// with the stored games (the pitchers' appearances) and "..." for batters faced. Fielding: per position a heading row
// drawn in the colours swapped, then its lines, then "Team Totals" and the team row, one empty row below. Rows are
// shaded alternately from column 2 on, except in the fielding view.
TeamStatsGrid teamStatsGrid(
    const TeamStatsModel& model, TeamStatsView view, bool showPitcherBatting, const ReportColours& colours);

// The width of a column in twips: 1 for the hidden columns 0 and 1, 1875 for the names, 550 for
// every statistic.
int teamStatsColumnWidth(int col);
