// Generating a team's computer manager: its standard lineups, depth charts, pitching staff
// lists and the seven tendencies of its ComputerManager row.
#pragma once

#include "charts/manager/ComputerManagerTeam.h"
#include "charts/manager/ManagerOptions.h"

class Database;
struct ActualStatsSet;
class MessageBoxes;

// The title of the message shown when the team's ComputerManager row is missing or doubled
// (ComputerManagerDataErrorText).
inline constexpr char ManagerDataErrorTitle[] = "Computer Manager";

// One generation pass for `team` in the season database. With GenBasedOnUsage the team's actual
// statistics are loaded (the option is cleared when an eligible pitcher has none); six
// tendencies come from the roster; the phases the options ask for rebuild team.TeamLineups and
// save it from record GenLineupNbr - 1 on; reliever usage follows from the relievers and closers
// lists, and the seven tendencies are written to the team's ComputerManager row. Returns the
// tendencies, what could not be done (report.problems), and an outcome: a lineup row that is gone
// writes nothing of the pass; a missing ComputerManager row leaves the saved lineups. Raises
// DbError for a failure of the database itself. `actual`, when given, are the team's actual
// statistics as LoadActualStats reads them, read before.
ManagerReport GenerateComputerManager(
    Database& season, ComputerManagerTeam& team, ManagerOptions& options, const ActualStatsSet* actual = nullptr);

// The passes the computer manager's window runs: one with the lineup kind chosen, and for "DH
// and No DH Lineups" a second for the lineups without the designated hitter (records 3 and 4),
// with GenBasedOnUsage as the first left it. The second is not run after a failed first. All of
// it is one transaction: unless the outcome is Generated (a lineup row gone, the ComputerManager
// row missing) or a DbError is raised, nothing of it is written. Returns the last pass's report
// with the problems of both.
ManagerReport generateComputerManagerPasses(
    Database& season, ComputerManagerTeam& team, DHLineupChoice choice, ManagerOptions options);

// The data-error message of a missing ComputerManager row, black on red.
void showManagerDataError(MessageBoxes& boxes);
