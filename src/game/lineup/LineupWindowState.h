// What the lineup window keeps between its commands: the side it shows, the saved lineup chosen
// last and the list entries chosen for each side, and during a change in play the side it is for
// and the batting slots changed so far.
#pragma once

#include "state/game/Side.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct LineupWindowState {
    Side shown = Side::Visitor; // the side shown and edited
    // lineupID of the saved batting lineup chosen last (the window lists only "L" lineups); 0 none.
    std::int32_t SelectedLineupID = 0;
    // Per side (visitors, home): the list entry of the scheduled lineup and the entry the user
    // chose by hand that is not the scheduled one; -1 for none.
    std::array<int, 2> SchedListIndex{-1, -1};
    std::array<int, 2> ChosenListIndex{-1, -1};
    // During a change in play: the side the game handed over, and the batting slots changed, in
    // the order they were changed (a slot changed twice is listed twice). 10 is the pitcher under
    // the DH rule.
    std::optional<Side> LookupSide;
    std::vector<int> LineupChanges;
    // A pitcher dropped on a batting slot becomes the lineup's pitcher; what he took over is kept
    // here so that choosing a fielding position for him afterwards gives the mound back.
    struct PitcherByDrop {
        Side side = Side::Visitor;
        int slot = 0;
        std::int32_t pitcher = 0;
        std::int32_t formerPitcher = 0;
        bool formerDefenseChanged = false;
        bool formerStaminaCheckDue = false;
    };
    std::vector<PitcherByDrop> PitchersByDrop;

    bool inGameChange() const { return LookupSide.has_value(); }
    void clearChanges()
    {
        LineupChanges.clear();
        PitchersByDrop.clear();
    }
    int& schedListIndex(Side side) { return SchedListIndex[side == Side::Visitor ? 0 : 1]; }
    int& chosenListIndex(Side side) { return ChosenListIndex[side == Side::Visitor ? 0 : 1]; }
};
