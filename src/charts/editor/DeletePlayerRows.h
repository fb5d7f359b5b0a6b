// Deleting a player from a team of a season: his chart row and his real-life lines with the team.
#pragma once

#include "league/seasons/ActionResult.h"
#include "league/seasons/PlayerRef.h"

class Database;

// In one transaction: the player's row of his kind's table on the team, then the team's
// LahmanBatting, LahmanPitching and LahmanFielding lines of his Lahman ID (all three, whatever
// his kind). A player without a Lahman ID keeps no lines that could be told apart from another
// player's, so none are deleted. Refused with "Please select a player to delete" when no player
// is chosen and "Player not found - nothing deleted." when the team has no row of him; a
// database fault raises DbError after the rollback. Lineups that name him are left as they are.
ActionResult DeletePlayerRows(Database& db, const QString& teamID, const PlayerRef& player);

// The confirmation asked before the deletion, and the message after it.
QString deletePlayerQuestion(const QString& playerName);
QString playerDeletedMessage(const QString& playerName);
