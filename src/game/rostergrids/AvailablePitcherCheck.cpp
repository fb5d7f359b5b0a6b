// The available-pitcher check.
#include "game/rostergrids/AvailablePitcherCheck.h"

#include "game/rostergrids/PitcherAvailability.h"
#include "game/setup/SetupMessages.h"
#include "state/roster/OnePlayer.h"

#include <algorithm>

namespace {

// A pitcher sent to a fielding position during the game holds a batting line, not a line among
// the pitchers used: he is in the game already and cannot be the one who comes in.
bool inBattingOrder(const PitcherRecord& pitcher, const RosterViewInput& input)
{
    if (!input.InGameLineupChange)
        return false;
    return std::any_of(input.battingLines.begin(), input.battingLines.end(), [&](const GameBatterEntry& line) {
        return line.PlayerType == QLatin1String("P")
            && OnePitcher(input.pitchers, line.PlayerID, line.PlayerName, pitcher, input.pitchersTold);
    });
}

} // namespace

AvailablePitchers checkAvailablePitchers(const RosterViewInput& input, bool forcedChange)
{
    if (input.PlayToActive || input.UnrestedPitchersUsed)
        return AvailablePitchers::Available;
    for (const PitcherRecord& pitcher : input.pitchers)
        if (pitcher.Inactive == 0 && pitcher.NoLongerWithTeam == 0 && !pitcherUnavailable(pitcher, input)
            && !inBattingOrder(pitcher, input) && !pitcherTakenOut(pitcher, input))
            return AvailablePitchers::Available;
    return forcedChange ? AvailablePitchers::Release : AvailablePitchers::Warn;
}

Prompt noAvailablePitchersWarning()
{
    return refusalPrompt(QStringLiteral("NoAvailablePitchers"),
        QStringLiteral("Warning!  There are no pitchers available to replace your current pitcher!"),
        ChoosePitchersTitle);
}
