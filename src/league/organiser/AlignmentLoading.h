// Reading the leagues, divisions and division lists of the league organiser from a season.
#pragma once

#include "league/organiser/Alignment.h"

#include <cstdint>

class Database;

// Writes the name and ID of every Leagues row numbered 1 to 3 into names, in stored order (a
// later row of the same number wins); other rows and the names of absent leagues are left as
// they were. A Null reads as an empty text. Returns the number of Leagues rows, all counted.
int LoadLeagueNames(Database& db, LeagueNames& names);

// The same for the names of the Divisions rows numbered 1 to 12.
void LoadDivisionNames(Database& db, LeagueNames& names);

struct TeamAlignments {
    DivisionLists lists;
    int TeamRowCount = 0; // every team row read, listed or not
};

// The division lists from the team rows in stored order: in tournament mode (-1) every
// TourneyTeams row stands in the first list; otherwise each ZOLTTeams row stands in the list of
// its divIdx, and a row whose divIdx is not 1 to 12 (or Null) in none.
TeamAlignments readTeamAlignments(Database& db, qint16 tourneyMode);
