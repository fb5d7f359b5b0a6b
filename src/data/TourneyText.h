// The one-line standing of a tournament series: who leads or has won it, its length and the
// round's name, for the game's caption, the box scores, the internet guest and the bracket.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class Database;

// The values of the game in hand and the visitors' counts of the pair in use (the round's pair
// of the losers' bracket for a losers'-bracket game, else of the winners').
struct TourneyTextInput {
    int visitorWins = 0;
    int visitorLosses = 0;
    int tourneyRound = 0; // 1 to 4
    int gamesNeededToWin = 0; // 1, 2, 3, 4 or 5
    int nbrOfRounds = 0;
    bool withRoundName = true; // false on the tournament screen
    QString visitorShortName;
    QString homeShortName;
};

// "Hawks lead Best of 7 Series 3-2 (Finals)", "Game 1 of a Best of 3 Series  (First Round)" and
// the like; empty when nothing applies.
QString tourneyText(const TourneyTextInput& input);

// " (Finals)", " (Semi-Finals)", ... for the round of a tournament of that many rounds; empty
// where the table names none.
QString roundName(int nbrOfRounds, int tourneyRound);

// The game as the callers know it: the visitors by TeamIdx, the series values and short names.
struct TourneyGame {
    std::int32_t visitorTeamIdx = 0;
    int tourneyRound = 0;
    int gamesNeededToWin = 0;
    bool losersBracket = false;
    int nbrOfRounds = 0;
    bool withRoundName = true;
    QString visitorShortName;
    QString homeShortName;
    // When given, the visitors' standing is counted from this series' played games; else it is
    // read from their round counters.
    int seriesNbr = 0;
};

// Widens an older TourneyTeams by its losers'-bracket fields, reads the visitors' row and composes
// the text. Nothing (the caller warns "Team data error - contact Tarquel") when the visitors have
// no row, or more than one. Raises DbError for a season without the table or an empty count.
std::optional<QString> GetTourneyText(Database& db, const TourneyGame& game);

// The standing of the series that the TourneySchedule game `gameID` belongs to, with its round's
// name, counted from the series' played games: before the game for its caption, after it once it
// is posted. Empty when the season has no such game; nothing when its visitors have no single
// TourneyTeams row. Raises DbError as GetTourneyText does.
std::optional<QString> seriesTextOfGame(Database& db, std::int32_t gameID);
