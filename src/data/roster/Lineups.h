// A team's saved lineups, depth charts and pitcher lists: loading, creating and clearing them,
// and taking a released or traded player out of them.
#pragma once

#include "state/roster/LineupRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

class Database;
struct RosterState;

// The 63 rows of a new team: 50 batting lineups, the depth charts in this order, then the
// starters, relievers and closers.
inline constexpr int TeamLineupRowCount = 63;
inline constexpr int BattingLineupCount = 50;
inline constexpr const char* DepthChartPositions[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "PH"};

// Appends GameID to a Lineups table of an older layout that lacks it; a table that has the
// field is left alone.
void ensureLineupGameIdField(Database& db);

// The team's rows in ascending LineupID; a team without rows gets its 63 rows first (an empty
// code gets none). Appends GameID where it is missing.
std::vector<LineupRecord> readTeamLineups(Database& db, const QString& teamId);

// Appends the 63 rows of a new team, in one transaction; nothing for an empty code. It does not
// look for rows the team has already.
void CreateTeamLineups(Database& db, const QString& teamId);

// Clears the type, depth type, name, DH mark, players, positions and pitcher of entries
// 1..LineupCount of TeamLineups, as after a fresh start of the list.
void ClearLineups(RosterState& roster);

// In every row of the team, clears each slot that holds the player with that type ("B" or "P"):
// its player becomes 0 and its position and type blank; a pitcher is also taken out of the
// lineup's pitcher (playerIDP becomes 0). In a depth chart or pitcher list the later players move
// up over the emptied slots. One transaction (it joins the caller's); returns the number of rows
// changed.
int RemovePlayerFromLineups(
    Database& db, const QString& lineupTeamId, qint32 removedPlayerId, const QString& playerType);
