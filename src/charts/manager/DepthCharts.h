// The depth charts: five batters for each fielding position, five pinch hitters and five
// designated hitters, in the team's "D" rows.
#pragma once

struct ManagerWork;

// Rebuilds entries 1 to 5 of the ten depth rows of work.team.TeamLineups. The position lists
// rank by on-base chance against left-handers among the batters who list the position, or, with
// GenBasedOnUsage, by the games they actually played there; pinch hitters are the best
// non-starters of the two lineups before GenLineupNbr (raised from 1 to 2); designated hitters
// the weakest fielders. A depth type without its row is named in work.problems.
void BuildDepthCharts(ManagerWork& work);
