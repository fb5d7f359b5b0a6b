// The two rows every batter view starts a player's block with, for batters and pitchers alike.
#pragma once

#include "game/rostergrids/RosterFrame.h"

namespace roster {

// The first row: the keys, the running rating, the name on the batting hand's colour, and the
// batter views' marks.
template <class Player>
void putBatterNameRow(GridModel& grid, int row, const RosterColumns& at, const Player& player, const QString& kind,
    const RosterViewInput& input, const RosterProfile& profile, InjuredList& injured)
{
    putBatterViewKeys(grid, row, profile, player.playerID, kind);
    put(grid, row, at.rating, number(player.runRating), GridAlign::CenterCenter);
    putColored(grid, row, at.name, shownName(player.playerName, player.Inactive), GridAlign::CenterCenter,
        std::uint32_t(player.bats));
    markBatterViewRow(grid, row, player.playerName, player.LahmanPlayerID, player.InjuredDaysRemaining,
        injuryDaysShown(player, input), input, profile, injured);
}

// The second row: the bunt rating, and the defence on the batting hand's colour.
template <class Player>
void putBatterDefenceRow(GridModel& grid, int row, const RosterColumns& at, const Player& player)
{
    put(grid, row, at.rating, player.BuntRating, GridAlign::CenterCenter);
    putColored(grid, row, at.name, player.DefText, GridAlign::CenterCenter, std::uint32_t(player.bats));
}

} // namespace roster
