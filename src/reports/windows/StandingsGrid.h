// The grid of one standings block in the standings window.
#pragma once

#include "platform/ui/GridModel.h"
#include "reports/kit/ReportColors.h"
#include "reports/standings/StandingsModel.h"

#include <memory>

// Heading " ", "W", "L", "Pct", "GB", "RF", "RA" and, expanded, "Home", "Div", "Strk", "WL10";
// a row per team (the leader's games behind empty), names numbered " 1. " in the one-league
// list; columns 2050 twips for the name, 700 for the home and last-ten records, 500 else, times
// the scale.
std::unique_ptr<GridModel> standingsGrid(
    const StandingsBlock& block, bool expanded, bool numbered, const ReportColours& colours, double scale = 1.0);
