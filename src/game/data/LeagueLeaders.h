// The league leaders for the computer manager's decisions.
#pragma once

#include "state/gamedata/LeagueLeadersData.h"

#include <optional>

class Database;

// The leading batters of the whole season (of the tournament tables with tourneyTables: a report
// opened from the tournament screen, or from the game in tournament mode) by batting average,
// slugging and home runs: at most a tenth of the batter rows plus one each, the first two lists
// only among batters with enough plate appearances for the games played. Nothing while the
// teams' wins and losses add up to fewer than 10 (the caller keeps its lists). Raises DbError
// when the database fails.
std::optional<LeagueLeadersData> LoadLeagueLeaders(Database& season, bool tourneyTables);
