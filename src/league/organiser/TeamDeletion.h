// Deleting a team from the season with its players, games, lineups and real-life rows.
#pragma once

#include <QString>

#include <cstdint>

class Database;

// Deletes the team's batters and pitchers, its games in Schedule as visitor or home, its own
// TeamVsTeam rows (rows that name it as the opponent stay), its lineups, its ComputerManager
// rows, its ZOLTTeams row and its LahmanBatting, LahmanPitching and LahmanFielding rows. The
// team is named by its index and its code, as the team list gives them. One transaction: a
// database error leaves the season as it was and passes on.
void DeleteTeam(Database& db, qint32 teamIdx, const QString& teamId);
