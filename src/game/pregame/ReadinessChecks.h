// Whether a side handed to the computer manager has what it needs: lineups against left- and
// right-handed pitching with every position filled, four starters, two relievers and a player for
// every depth-chart position.
#pragma once

#include "game/pregame/PreGameRefusal.h"
#include "state/game/Side.h"
#include "state/roster/LineupRecord.h"

#include <optional>
#include <vector>

// The two pre-game windows word some messages differently, and only the scheduled one knows of
// a scheduled lineup.
enum class PreGameWindow { Scheduled, Exhibition };

// The lineups check over the side's saved lineups (in lineupID order; the first four are the
// computer manager's standard lineups). scheduledLineupNbr is the game's scheduled lineup (0 for
// none; the exhibition window has none). Returns the first failure, or nothing.
[[nodiscard]] std::optional<PreGameRefusal> CheckCompLineups(PreGameWindow window, Side side,
    const std::vector<LineupRecord>& lineups, bool useDH, std::int32_t scheduledLineupNbr);

// The depth-chart check: from the first depth-chart row, ten rows (eleven under the DH rule) must
// each hold a player in slot 1.
[[nodiscard]] std::optional<PreGameRefusal> CheckDepthCharts(
    Side side, const std::vector<LineupRecord>& lineups, bool useDH);
