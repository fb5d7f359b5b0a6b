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
    if (pitcherUnavailable(pitcher, input) || pitcherTakenOut(pitcher, input))
        grid.setText(row, 0, QString());
    if (!input.ExhibitionGame && pitcher.InjuredDaysRemaining > 0)
        injured.add(pitcher.playerName, injuryDaysShown(pitcher, input));
}

// A pitcher's row up to his figures: the keys, his type, his name on his throwing hand's colour
// (aligned as the view aligns it) and the row's marks.
inline void putPitcherNameRow(GridModel& grid, int row, const RosterColumns& at, const PitcherRecord& pitcher,
    GridAlign nameAlign, const RosterViewInput& input, const RosterProfile& profile, InjuredList& injured)
{
    putKeys(grid, row, at, pitcher.playerID, QStringLiteral("P"));
    put(grid, row, at.rating, pitcher.pitcherType, GridAlign::CenterCenter);
    putColored(
        grid, row, at.name, shownName(pitcher.playerName, pitcher.Inactive), nameAlign, std::uint32_t(pitcher.Throws));
    markPitcherRow(grid, row, pitcher, input, profile, injured);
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
