// Counting a season's played games.
#pragma once

class Database;

// The tournament mode the season database's own LeagueRules row holds (false when it holds none).
bool seasonTourneyMode(Database& season);

// The played games of the season database: the rows of TourneySchedule in tournament mode, else
// of Schedule, whose Played is true; 0 when the table is missing. Raises DbError when it cannot
// be read.
int CountPlayedGames(Database& season, bool tourneyMode);
