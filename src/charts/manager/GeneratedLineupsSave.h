// Writing a generated lineup set back to the team's Lineups rows, and the tendencies to its
// ComputerManager row.
#pragma once

#include "charts/manager/ManagerOptions.h"

#include "state/roster/LineupRecord.h"

#include <QString>

#include <vector>

class Database;

// Writes records GenLineupNbr - 1 to the last of `lineups` (GenLineupNbr 1 is raised to 2
// first) to the team's rows of the same LineupID: the name and hands of a named batting lineup
// (one blank as the name of any other record), the nine slots and the lineup's pitcher. One
// transaction: returns an empty text when every row was written, else why, with nothing written.
[[nodiscard]] QString SaveGeneratedLineups(
    Database& season, const QString& teamId, const std::vector<LineupRecord>& lineups, int& GenLineupNbr);

// Writes the seven tendencies to the team's ComputerManager row. Returns false, writing
// nothing, when the team has no such row or more than one.
[[nodiscard]] bool saveComputerManagerRow(Database& season, const QString& teamId, const ManagerTendencies& tendencies);
