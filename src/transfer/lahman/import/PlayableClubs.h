// Whether each imported club has the players a game needs.
#pragma once

#include "transfer/lahman/import/LahmanTeamList.h"

#include <QStringList>

class Database;

// The fewest batters (roster batters, pitchers not counted) and pitchers a club takes into a
// game: nine batters where the designated hitter may bat (from 1973), eight before, when the
// pitcher bats; and a pitcher.
inline constexpr int BattersForAGameWithDH = 9;
inline constexpr int BattersForAGame = 8;
inline constexpr int PitchersForAGame = 1;
int battersNeededForAGame(int year);

// One line for each selected club of the season being built that has fewer, naming what it
// has and what a game needs. Free agents belong to no club: with them nothing is asked.
QStringList clubsShortOfPlayers(Database& season, const LahmanTeamList& list, bool freeAgents);
