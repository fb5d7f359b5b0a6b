// The side view of the lineup window.
#include "game/lineup/SideView.h"

#include "state/game/GameState.h"

namespace {

// Decides whether a side's lineup may be edited and words the caption for the opposing pitcher,
// whose PitcherThrows holds this value when he is right-handed.
constexpr std::int32_t RightHanded = 65280;

} // namespace

bool LineupEditable(const SideRoles& roles, bool displayCompMgrChanges, bool inGameChange)
{
    if (inGameChange)
        return true;
    // Showing the computer's changes reopens a side whose substitutions it makes, but not one
    // whose lineups it sets.
    return !roles.Lineups && !(roles.Subs && !displayCompMgrChanges);
}

QString OpposingPitcherText(const GameState& game, Side side)
{
    const LineupDetails& other = game.side(opposite(side)).LineupDetails;
    if (other.PitcherName.isEmpty())
        return {};
    return QStringLiteral("vs ") + other.PitcherName
        + (other.PitcherThrows == RightHanded ? QStringLiteral(" (R)") : QStringLiteral(" (L)"));
}
