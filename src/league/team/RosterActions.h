// What the team screen's roster buttons change besides the moves: a player's active flag, and the
// lineup records in memory once a player has left.
#pragma once

#include "league/seasons/ActionResult.h"
#include "league/seasons/PlayerRef.h"

#include "state/roster/LineupRecord.h"

#include <QString>

#include <vector>

class Database;

// Stores the player's Inactive flag on his row of the team. Refused with the kind's database
// error, nothing written, when that row is not there exactly once.
ActionResult storePlayerInactive(Database& db, const QString& teamID, const PlayerRef& player, bool inactive);

// Takes the player out of the team's lineup records in memory as the move took him out of the
// stored rows: every slot that holds him with his kind's type is emptied, the places after him in
// a depth chart or pitcher list move up, and for a pitcher the lineup's pitcher is emptied too.
// Edits not saved yet stay.
void removePlayerFromLineupRecords(std::vector<LineupRecord>& lineups, const PlayerRef& player);
