// The roster a computer manager is generated from: a team's batters, pitchers and lineup set.
#pragma once

#include "data/roster/RosterLoadRules.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/LineupRecord.h"
#include "state/roster/PitcherRecord.h"

#include <QString>

#include <vector>

class Database;

struct ComputerManagerTeam {
    QString teamID;
    std::vector<BatterRecord> TeamBatters;
    std::vector<PitcherRecord> TeamPitchers;
    std::vector<LineupRecord> TeamLineups; // ascending LineupID, as the generation leaves it
};

// The team's batters, pitchers and lineups (its 63 rows created when it has none), loaded under
// `rules`. Raises DbError as the roster loaders do.
ComputerManagerTeam loadComputerManagerTeam(Database& season, const QString& teamId, const RosterLoadRules& rules = {});
