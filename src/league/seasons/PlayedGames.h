// Counting a season's played games.
#pragma once

class Database;

// The played games of the season database: the rows of TourneySchedule in tournament mode, else
// of Schedule, whose Played is true; 0 when the table is missing. Raises DbError when it cannot
// be read.
int CountPlayedGames(Database& season, bool tourneyMode);

// Every played game of the season database, its schedule's and its tournament's: a post season
// not yet played still follows the regular season's games. Raises DbError when it cannot be read.
int CountAllPlayedGames(Database& season);
