// The season's leagues and divisions, in the order the tables hold them.
#pragma once

#include "state/roster/TeamListEntry.h"

#include <vector>

class Database;

inline constexpr int MaxLeagues = 3;
inline constexpr int MaxDivisions = 12;

// The first three rows of Leagues and the first twelve of Divisions; further rows are left out.
std::vector<LeagueEntry> readLeagues(Database& db);
std::vector<DivisionEntry> readDivisions(Database& db);
