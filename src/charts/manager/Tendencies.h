// The seven tendencies of a computer manager: six from the roster's ratings and the team's
// actual totals, reliever usage from its relievers and closers lists.
#pragma once

#include "charts/manager/ManagerOptions.h"

#include "state/roster/BatterRecord.h"
#include "state/roster/LineupRecord.h"
#include "state/roster/PitcherRecord.h"

#include <optional>
#include <vector>

struct ActualStatsSet;

// The team's actual stolen bases and sacrifices, when the pass works from actual usage.
struct ActualTeamTotals {
    qint32 ActualTeamSB = 0;
    qint32 ActualTeamSH = 0;
};

// Bunting, base stealing, base running, pinch hitting, pinch running and defensive subs from
// every batter of the roster (inactive and released ones included); with `usage`, bunting and
// base stealing from the actual totals. Reliever usage stays as `start` holds it. A team
// without batters counts its averages as 0.
ManagerTendencies rosterTendencies(
    const std::vector<BatterRecord>& batters, const std::optional<ActualTeamTotals>& usage, ManagerTendencies start);

// 1 when the relievers and closers are good and many, 3 when poor and few, else 2: a reliever
// chosen as one ("R" role) counts fully, a stand-in or a list loaded as saved at 0.9 without
// adding to the count, a closer at 0.9 and to the count. A missing list adds nothing.
quint8 relieverUsageTendency(const std::vector<LineupRecord>& lineups, const std::vector<PitcherRecord>& pitchers);
