// The games of one series of a tournament bracket: how many, on which days, and which team is at
// home in each.
#pragma once

#include <QDate>

#include <cstdint>
#include <vector>

// One TourneySchedule row as the bracket generator lays it down.
struct TourneyGameRow {
    std::uint8_t SeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbr = 0; // where the series' winner goes; 0 after the final
    std::uint8_t AdvanceToSeriesNbrL = 0; // where its loser goes in double elimination; 0 for out
    bool LosersBracket = false;
    std::int32_t GameID = 0;
    QDate GameDate;
    std::int32_t VisitorTeamIndex = 0; // 0 until the series feeding this one is decided
    std::int32_t HomeTeamIndex = 0;
    std::uint8_t TourneyRound = 0;
    std::uint8_t NbrOfRounds = 0;
    std::uint8_t GamesNeededToWin = 0;
};

// A series' place in the bracket, and its two teams when they are known (a first-round pairing):
// the first team and the second team; 0 for both in a series that earlier series feed.
struct SeriesPlace {
    std::uint8_t TourneyRound = 0;
    std::uint8_t NbrOfRounds = 0;
    std::uint8_t SeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbrL = 0;
    bool LosersBracket = false;
    std::int32_t FirstTeam = 0;
    std::int32_t SecondTeam = 0;
};

// Whether a series may have that many games: 1, 3, 5, 7 or 9.
bool validSeriesLength(int games);

// Whether the second team is the visitor of a series' first game (3 and 9 games), so that the
// first game's home team is the series' first team.
bool secondTeamVisitsFirst(int games);

// The days from a series' first game to its last: 0, 3, 6, 8 and 11 for 1, 3, 5, 7 and 9 games.
int seriesSpanDays(int games);

// Appends the rows of a series of `games` games starting on `start`, numbered from `nextGameID`
// on; the second team is at home in the last game and in most of the others, and a day is left
// free where the home team changes. A length other than 1, 3, 5, 7 or 9 appends nothing. Leaves
// `nextGameID` one past the last game and returns the last game's date (`start` when none).
QDate appendSeriesGames(
    std::vector<TourneyGameRow>& rows, const SeriesPlace& place, int games, std::int32_t& nextGameID, QDate start);
