// The last ten results and the current streak of the season's teams, replayed from the schedule.
#pragma once

#include <cstdint>
#include <optional>

class Database;

// Recomputes Game1WL ... Game10WL (the last ten results, oldest first, " " for an empty slot),
// WinLossStreak ("W", "L" or " ") and StreakNumberGames of the ZOLTTeams row of `teamIdx`, or of
// every team when none is given, from the team's played Schedule rows in GameID order, as a replay
// of all of them gives them (the latest are read back until the last ten and the streak are
// known). A game the team did not win (a tie included) is an "L". Raises DbError.
void UpdateTeamStreaks(Database& season, std::optional<std::int32_t> teamIdx);
