// A small team's statistics with figures worked out by hand: a batter no longer with the team,
// a pitcher on two records, a catcher's and a pitcher's fielding lines.
#pragma once

#include "reports/teamstats/TeamStatsModel.h"

TeamStatsModel smallTeamStats();
