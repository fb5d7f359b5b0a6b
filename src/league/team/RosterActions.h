// What the team screen's roster buttons change in the season besides the moves: a player's
// active flag.
#pragma once

#include "league/seasons/ActionResult.h"
#include "league/seasons/PlayerRef.h"

#include <QString>

class Database;

// Stores the player's Inactive flag on his row of the team. Refused with the kind's database
// error, nothing written, when that row is not there exactly once.
ActionResult storePlayerInactive(Database& db, const QString& teamID, const PlayerRef& player, bool inactive);
