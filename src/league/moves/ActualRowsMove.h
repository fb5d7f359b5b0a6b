// Handing a moved player's real-life rows (LahmanBatting, LahmanPitching, LahmanFielding) from
// the team he leaves to the team (or pool) he joins.
#pragma once

#include "league/seasons/PlayerRef.h"

#include <QString>

class Database;

// Moves the rows of the player's real-life line on `fromTeamID`: his batting line (a pitcher's
// pitching line), when he has exactly one there, and every line of the three tables of that
// year and stint on that team (one fielding line per position). Nothing moves for a blank
// LahmanPlayerID (players made by hand share it), nor while another player row of `fromTeamID`
// that is still with it carries the same LahmanPlayerID (a pitcher's batting twin keeps them).
// Call it after the moved row has left the team or been marked. Returns the rows moved.
int moveActualRows(
    Database& db, PlayerKind kind, const QString& lahmanPlayerID, const QString& fromTeamID, const QString& toTeamID);
