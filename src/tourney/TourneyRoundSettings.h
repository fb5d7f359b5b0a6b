// What a stored tournament chose: the games of each round's series and the first round's date,
// and whether any of its games has been played.
#pragma once

#include <QDate>

#include <array>
#include <optional>

class Database;

struct RoundSettings {
    int playedGames = 0;
    // The games of each round's series (1, 3, 5, 7 or 9) where the round has rows with a usable
    // GamesNeededToWin; none elsewhere, and for every round after one without rows.
    std::array<std::optional<int>, 4> roundGames;
    std::optional<QDate> firstRoundDate; // the earliest round-1 game's date
};

// Reads the rounds 1 to `nbrRounds` of TourneySchedule, stopping at the first round without rows.
// Raises DbError.
RoundSettings LoadRoundSettings(Database& db, int nbrRounds);
