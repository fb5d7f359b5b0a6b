// The last ten results and the current streak of the season's teams, replayed from the schedule.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class Database;

// A played game of a team: its GameID, whether the team won it and its date as a number
// (yyyymmdd, ScheduleDayNumber). Games count in the order of their dates, then of their GameIDs.
struct TeamGameResult {
    std::int64_t gameId = 0;
    bool won = false;
    std::int32_t day = 0;

    // The game's place in that order, higher for a later game.
    std::int64_t place() const { return (std::int64_t(day) << 32) + gameId; }
};

// Recomputes Game1WL ... Game10WL (the last ten results, oldest first, " " for an empty slot),
// WinLossStreak ("W", "L" or " ") and StreakNumberGames of the ZOLTTeams row of `teamIdx`, or of
// every team when none is given, from the team's played Schedule rows in the order of their dates
// and then of their GameIDs, as a replay of all of them gives them (the latest are read back until
// the last ten and the streak are known). A game the team did not win (a tie included) is an "L". Raises DbError.
void UpdateTeamStreaks(Database& season, std::optional<std::int32_t> teamIdx);

// A team's latest played games, the latest first, as UpdateTeamStreaks counts them (a game against
// itself once): every one from the place `completeFrom` on, all when it is 0.
struct TeamResults {
    std::vector<TeamGameResult> latestFirst;
    std::int64_t completeFrom = 0;

    // Whether the games tell the last ten and the streak: all of them, or ten at least with the
    // streak ending among them.
    bool tellsStreaks() const;
    // Puts in a game played since; false, leaving the games as they were, when it is older than
    // the games known.
    bool add(const TeamGameResult& game);
};

// Enough of the team's latest games to tell its last ten and its streak. Raises DbError.
TeamResults ReadTeamResults(Database& season, std::int32_t teamIdx);
// The team's streak fields as UpdateTeamStreaks writes them, from games that tell them. Raises
// DbError.
void WriteTeamStreaks(Database& season, std::int32_t teamIdx, const TeamResults& games);
