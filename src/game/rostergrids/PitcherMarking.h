// The pitcher views' frame for one row: the pitcher's number emptied when he cannot be picked,
// and an injured pitcher added to the injured list.
#pragma once

#include "game/rostergrids/PitcherAvailability.h"
#include "game/rostergrids/RosterFrame.h"
#include "game/rostergrids/RosterView.h"

namespace roster {

inline void markPitcherRow(GridModel& grid, int row, const PitcherRecord& pitcher, const RosterViewInput& input,
    const RosterProfile& profile, InjuredList& injured)
{
    if (!profile.marksUnavailable)
        return;
    if (pitcherUnavailable(pitcher, input))
        grid.setText(row, 0, QString());
    if (!input.ExhibitionGame && pitcher.InjuredDaysRemaining > 0)
        injured.add(pitcher.playerName, injuryDaysShown(pitcher, input));
}

// The captions every pitcher view ends with.
inline void pitcherCaptions(
    RosterView& view, const RosterViewInput& input, const RosterProfile& profile, const InjuredList& injured)
{
    view.companions.injuries = injured.caption();
    if (profile.marksUnavailable)
        view.companions.pitcherRest = pitcherRestCaption(input);
    view.companions.staffOptions = true;
}

} // namespace roster
