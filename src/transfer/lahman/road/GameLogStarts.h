// Who started for each club against left- and right-handed starters: the starting nines of a
// Retrosheet game log counted into the season's real-life lines, so that the computer managers
// built from actual usage field each club's platoons.
#pragma once

#include <QString>

struct RetroGames;
class Database;

struct GameLogStartsCount {
    int starts = 0; // lineup places (pitchers left out) counted into a player's line
    int unmatched = 0; // lineup places whose player has no batting line with his club
};

// Counts every starting nine of `log` (a game log's records) by batter, club and the hand of the
// opposing starting pitcher, and writes the counts into the season's lines of `year`: a
// LahmanBatting line's GSvsL, GSvsR (every start) and DHvsL, DHvsR (those as the designated
// hitter), a LahmanFielding line's GSvsL and GSvsR (the starts at its position). A player is
// found by his Retrosheet ID in the staging Master table, else by his name among his club's
// batting lines; a pitcher whose throwing hand is unknown counts as right-handed. Clubs are the
// game log's codes, which are the season's team IDs. Counts already written are replaced. One
// transaction; raises DbError with nothing written.
GameLogStartsCount writeGameLogStarts(Database& season, Database& staging, const RetroGames& log, int year);
