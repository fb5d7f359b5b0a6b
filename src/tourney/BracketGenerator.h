// The bracket generator: every game of every series of a tournament bracket, numbered, dated and
// linked to the series its winner and loser go on to.
#pragma once

#include "tourney/Pairings.h"
#include "tourney/SeriesGames.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <vector>

// What the tournament's set-up chose.
struct BracketSettings {
    int BracketTeams = 0; // 2, 4, 8 or 16
    bool DoubleElimination = false; // offered for 4 and 8 teams; any other count plays single elimination
    std::array<int, 4> RoundGames{}; // games of each series of rounds 1 to 4: 1, 3, 5, 7 or 9
    QDate FirstRoundDate;
    Pairings pairings; // slots 1 to BracketTeams
};

// The rounds of a bracket: 1, 2, 3, 4 for 2, 4, 8, 16 teams; 3 and 4 for 4 and 8 teams in double
// elimination. 0 for any other count.
int bracketRounds(int teams, bool doubleElimination);

// Every game of the bracket, series by series (series numbered 1, 2, ... round after round),
// numbered from `firstGameID` on. The first-round pairings' series carry their teams; every series
// that earlier series feed has 0 for both teams. A round of a length other than 1, 3, 5, 7 or 9 has
// no games, though its series keep their numbers and its days pass. Raises std::invalid_argument
// for a team count other than 2, 4, 8 or 16, pairings of another size or with an empty slot, or
// no first date.
std::vector<TourneyGameRow> generateBracket(const BracketSettings& settings, std::int32_t firstGameID);
