// Laying the bracket's games down in TourneySchedule.
#pragma once

#include "tourney/BracketGenerator.h"

#include <QDate>

#include <cstdint>

class Database;

// The first game number of a bracket: in a post season one past the regular season's highest
// GameID (1 when it has no game), so that no two games of the season share a number; else 1.
// Raises DbError.
std::int32_t firstTourneyGameID(Database& db, bool postSeason);

// The last day of the regular season: the latest GameDate of Schedule; invalid when it has no
// game. Raises DbError.
QDate lastRegularSeasonDay(Database& db);

// Replaces the rows of TourneySchedule by every game of the bracket (generateBracket), unplayed,
// with no lineups, scores, innings or totals, numbered from firstTourneyGameID. Creates the table
// when the season lacks it and widens one of the layout before the losers' bracket. One
// transaction; raises DbError with the table as it was, std::invalid_argument for settings that
// make no bracket.
void CreateTourneySchedule(Database& db, const BracketSettings& settings, bool postSeason);
