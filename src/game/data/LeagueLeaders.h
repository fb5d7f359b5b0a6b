// The league leaders for the computer manager's decisions.
#pragma once

#include "state/gamedata/LeagueLeadersData.h"

#include <cstdint>
#include <optional>

class Database;
class Value;

// The leading batters of the whole season (of the tournament tables with tourneyTables: a report
// opened from the tournament screen, or from the game in tournament mode) by batting average,
// slugging and home runs: at most a tenth of the batter rows plus one each, the first two lists
// only among batters with enough plate appearances for the games played. Nothing while the
// teams' wins and losses add up to fewer than 10 (the caller keeps its lists). Raises DbError
// when the database fails.
std::optional<LeagueLeadersData> LoadLeagueLeaders(Database& season, bool tourneyTables);

// The rules the lists share. Whether a batter's at-bats, walks and times hit by a pitch reach the
// minimum; how many IDs a list of `rows` rows takes before it stops (one more than this); the
// fewest plate appearances that qualify once the clubs have `gamesPlayed` wins and losses, nothing
// below the ten games the lists wait for.
bool hasLeaderPlateAppearances(const Value& ab, const Value& bb, const Value& hbp, int minimum);
int leaderListLimit(int rows);
std::optional<int> leaderPlateAppearanceMinimum(std::int16_t gamesPlayed, int teams, bool tourney);
