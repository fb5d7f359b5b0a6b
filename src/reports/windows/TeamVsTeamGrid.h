// The grids of the team-versus-team window: a head-to-head matrix, and the report of each team's
// line and its lines versus every opponent.
#pragma once

#include "platform/ui/GridModel.h"
#include "reports/kit/ReportColors.h"
#include "reports/standings/TeamVsTeamModel.h"

#include <memory>
#include <vector>

// The column codes across row 0 (centred), the row codes down column 0 (left), the wins centred;
// every column 510 twips times the scale, rounded half to even.
std::unique_ptr<GridModel> teamVsTeamGrid(const TvTMatrix& matrix, const ReportColours& colours, double scale = 1.0);
inline constexpr int TeamVsTeamColumnTwips = 510;

// "Team Name", "Abbrev", "Wins", "Losses" over the report's lines; columns 1900, 900, 660 and 780
// twips.
std::unique_ptr<GridModel> teamVsTeamReportGrid(const std::vector<TvTReportLine>& lines);
