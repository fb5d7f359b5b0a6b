// Who manages each side of a game: the computer manager or a person, in three roles per side.
#pragma once

#include "state/game/Side.h"

#include <cstdint>

// One side's three roles: set where the computer manager acts, clear where a person does.
struct SideRoles {
    bool Lineups = false; // the lineup and starting pitcher
    bool Subs = false; // substitutions and pitching changes
    bool Game = false; // decisions during play
    bool operator==(const SideRoles&) const = default;
};

// The six roles of one game. The settings' CompRoadMgrLineups ... CompHomeMgrGame are the
// defaults a game starts from; a game keeps its own copy, so that nothing it forces (quick
// play, hosting) reaches the settings.
struct ManagerRoles {
    SideRoles Visitor; // CompRoadMgrLineups, CompRoadMgrSubs, CompRoadMgrGame
    SideRoles Home; // CompHomeMgrLineups, CompHomeMgrSubs, CompHomeMgrGame

    SideRoles& side(Side s) { return s == Side::Visitor ? Visitor : Home; }
    const SideRoles& side(Side s) const { return s == Side::Visitor ? Visitor : Home; }
    static ManagerRoles all(bool flag) { return {{flag, flag, flag}, {flag, flag, flag}}; }
    bool operator==(const ManagerRoles&) const = default;
};
