// The bracket the tournament window shows, from its team list and the stored bracket schedule.
#pragma once

#include "reports/bracket/BracketModel.h"

class Database;
struct TourneyTeamList;

// The bracket of `teams` teams (2, 4, 8 or 16; an empty bracket otherwise). A stored tournament
// places each team by its first-round places, names it in every slot that waits on a series it
// won or lost, and gives each decided series its winner's result text. A bracket being set up
// shows the team of each slot, or "Team 1" to "Team 16" where none is placed yet.
BracketModel tourneyBracket(const TourneyTeamList& list, int teams, bool doubleElimination, bool stored);

// The standing (without the round's name) of every series that has a played game, over the
// texts the bracket shows for it. Returns the number of series whose visitors the tournament's
// teams table does not hold once, which keep their text. Raises DbError.
int showSeriesStatus(Database& db, BracketModel& bracket);
