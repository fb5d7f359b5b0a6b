// Before every roster view of a side: does the side still have a pitcher who could come in?
#pragma once

#include "game/rostergrids/RosterViewInput.h"
#include "game/seams/Prompter.h"

enum class AvailablePitchers {
    Available, // a pitcher could come in, or there is nothing to check
    Warn, // none: tell the user once
    Release, // none during a forced change: release the resting pitchers (WarnNoRestedPitchers)
};

// Counts the listed pitchers who could be picked (PitcherAvailability's rule). Nothing is
// checked during unattended play (PlayToActive) or once the side's shortage has been dealt with
// (UnrestedPitchersUsed). `forcedChange`: the lineup window serves a change the game forces
// (an incomplete position, an injury, a pitcher at his limit; its cancel button reads "Undo").
AvailablePitchers checkAvailablePitchers(const RosterViewInput& input, bool forcedChange);

// "Warning!  There are no pitchers available to replace your current pitcher!", black on red.
Prompt noAvailablePitchersWarning();
