// An imported game's batter and pitcher lines of one team merged into the player rows, the logs,
// the fielding rows and the combined-statistics rows.
#pragma once

#include "transfer/games/GameExportRecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct PostingContext;

// Whether the player's row takes his line's injury and rest.
using TakesState = std::function<bool(std::int32_t playerId)>;

// Each line (all of the team `teamId`, in the order of the file) adds to the player's row of the
// mode's batter table (G once per player and game; the row takes the line's injury when
// `takeState` says so), gets its log row and, at a fielding position, its fielding row; outside tournament mode
// the player's combined-statistics row is added to as well. Raises DbError when a player has not
// exactly one row of the team.
void MergeImportedBatterLines(const PostingContext& ctx, const QString& teamId,
    const std::vector<const BatterExportRecord*>& lines, const TakesState& takeState);

// The same for pitcher lines: each adds its pitching and his own batting, the row takes its rest
// and injury when `takeState` says so, and a line at "B" (his batting) has no fielding.
void MergeImportedPitcherLines(const PostingContext& ctx, const QString& teamId,
    const std::vector<const PitcherExportRecord*>& lines, const TakesState& takeState);

// The players' injuries and rest as the copy that posted the game left them (the states of its
// game, each for a player of one of its teams): each replaces those fields of the player's row of
// the mode's batter or pitcher table. Raises DbError when a player has not exactly one row of
// his team.
void MergeImportedPlayerStates(const PostingContext& ctx, const std::vector<const PlayerStateExportRecord*>& states);
