// The last ten results and the current streak of the season's teams, replayed from the schedule.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class Database;

// A played game of a team: its GameID and whether the team won it.
struct TeamGameResult {
    std::int64_t gameId = 0;
    bool won = false;
};

// Recomputes Game1WL ... Game10WL (the last ten results, oldest first, " " for an empty slot),
// WinLossStreak ("W", "L" or " ") and StreakNumberGames of the ZOLTTeams row of `teamIdx`, or of
// every team when none is given, from the team's played Schedule rows in GameID order, as a replay
// of all of them gives them (the latest are read back until the last ten and the streak are
// known). A game the team did not win (a tie included) is an "L". Raises DbError.
void UpdateTeamStreaks(Database& season, std::optional<std::int32_t> teamIdx);

// Every played game of the team, the latest (highest GameID) first, as UpdateTeamStreaks counts
// them: a game against itself once. Raises DbError.
std::vector<TeamGameResult> ReadTeamResults(Database& season, std::int32_t teamIdx);
// The team's streak fields as UpdateTeamStreaks writes them, from all its played games, the latest
// first. Raises DbError.
void WriteTeamStreaks(Database& season, std::int32_t teamIdx, const std::vector<TeamGameResult>& latestFirst);
