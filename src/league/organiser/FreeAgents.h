// Making every player of the season a free agent.
#pragma once

class Database;

enum class FreeAgentOutcome {
    Done,
    NoBatters, // ZOLTBatters has no row: nothing was changed
    NoPitchers, // ZOLTPitchers has no row: nothing was changed
};

// Moves every batter and pitcher row to the free-agent pool "999" (the combined-statistics rows
// "998" stay, with "f/a" as the player's team), hands the players' real-life lines to the pool
// with them so that claiming a player brings his lines along, and empties every saved lineup of
// every team, keeping the row with its code, type, depth type and game. Teams and computer
// managers stay.
// Both player tables are checked before anything is written; one transaction, and a database
// error leaves the season as it was and passes on.
[[nodiscard]] FreeAgentOutcome MakeAllPlayersFreeAgents(Database& db);
