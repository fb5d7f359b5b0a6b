// Moving a tournament bracket on once a series is decided.
#pragma once

#include <cstdint>

class Database;

struct BracketMove {
    std::uint8_t SeriesNbr = 0; // the series just decided
    std::uint8_t AdvanceToSeriesNbr = 0; // where its winner goes; 0 after the final
    std::uint8_t AdvanceToSeriesNbrL = 0; // where its loser goes in double elimination; 0 for nowhere
    std::uint8_t GamesNeededToWin = 0;
    std::int16_t VisitorSeriesWins = 0; // the game winner's series wins, 0 for the other side
    std::int16_t HomeSeriesWins = 0;
    std::int32_t VisitorTeamIdx = 0;
    std::int32_t HomeTeamIdx = 0;
    bool losersBracket = false; // move the loser to AdvanceToSeriesNbrL instead of the winner
};

// The played games of TourneySchedule's series `seriesNbr` that `teamIdx` won. Counted per series,
// not per round: two series of a losers' bracket can share a round.
std::int16_t seriesWinsOf(Database& db, int seriesNbr, std::int32_t teamIdx);

// Whether the game decided its series: the winner's series wins reached GamesNeededToWin.
bool seriesDecided(const BracketMove& move);

// Marks the decided series' unplayed games of TourneySchedule not needed; then, unless the series
// was the final, writes the advancing team into every game of the target series, in date order,
// as the visitors or the home team by the slot pattern of the series' length (1, 3, 5, 7 or 9
// games; a target of another length is left alone) and the odd or even number of the decided
// series, so that the two series feeding one fill opposite slots (in the eight-team double
// elimination's final, fed by series 11 and 13, the winners' final 11 takes the even slots).
// Raises DbError.
void UpdateTourneyBracket(Database& db, const BracketMove& move);
