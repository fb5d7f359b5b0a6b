// Counting a season's played games.
#pragma once

class Database;

// The played games of the season database: the rows of TourneySchedule in tournament mode, else
// of Schedule, whose Played is true; 0 when the table is missing. Raises DbError when it cannot
// be read.
int CountPlayedGames(Database& season, bool tourneyMode);
