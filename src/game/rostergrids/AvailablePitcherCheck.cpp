// The available-pitcher check.
#include "game/rostergrids/AvailablePitcherCheck.h"

#include "game/rostergrids/PitcherAvailability.h"
#include "game/setup/SetupMessages.h"

AvailablePitchers checkAvailablePitchers(const RosterViewInput& input, bool forcedChange)
{
    if (input.PlayToActive || input.UnrestedPitchersUsed)
        return AvailablePitchers::Available;
    for (const PitcherRecord& pitcher : input.pitchers)
        if (pitcher.Inactive == 0 && pitcher.NoLongerWithTeam == 0 && !pitcherUnavailable(pitcher, input))
            return AvailablePitchers::Available;
    return forcedChange ? AvailablePitchers::Release : AvailablePitchers::Warn;
}

Prompt noAvailablePitchersWarning()
{
    return refusalPrompt(QStringLiteral("NoAvailablePitchers"),
        QStringLiteral("Warning!  There are no pitchers available to replace your current pitcher!"),
        ChoosePitchersTitle);
}
