// Saving the lineup editor's records of a team to its Lineups rows.
#pragma once

#include "state/roster/LineupRecord.h"

#include <QString>

#include <vector>

class Database;

// The message of a save that found a record's row gone, doubled or another team's.
QString savedLineupDataError();

// Writes every record, changed or not, in one transaction; a copied record becomes a new row
// and takes its LineupID. Returns false with nothing written when a record's row is not found
// exactly once. Raises DbError for a failure of the database itself, with nothing written.
[[nodiscard]] bool SaveTeamLineups(Database& db, const QString& teamId, std::vector<LineupRecord>& lineups);
