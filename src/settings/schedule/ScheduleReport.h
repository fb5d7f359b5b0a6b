// The schedule report: each team's road and home games, in all and against each opponent.
#pragma once

#include "state/roster/TeamListEntry.h"

#include <vector>

class Database;
class GridModel;

// Fills the report grid from Schedule for the teams in the order given (the schedule editor's
// team list): headings "Team Name", "Abbrev", "Road", "Home", and n x n + 1 rows for n teams.
// For each team a line of its fullName, teamID and road and home totals, then a "      Versus"
// line for each opponent it meets, in list order: the opponent's teamID, the games at the
// opponent and the opponent's games here. Played and unplayed games count alike; a game against a
// team not in the list counts nowhere, and one of a team against itself is a road game. Raises
// DbError.
void BuildScheduleReport(Database& season, const std::vector<TeamListEntry>& teams, GridModel& grid);
