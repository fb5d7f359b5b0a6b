// The side view of the lineup window.
#include "game/lineup/SideView.h"

#include "state/game/GameState.h"

namespace {

constexpr std::int32_t RightHanded = 65280;

} // namespace

bool LineupEditable(const SideRoles& roles, bool displayCompMgrChanges, bool inGameChange)
{
    if (roles.Subs && !displayCompMgrChanges)
        return false;
    return inGameChange || !roles.Lineups;
}

QString OpposingPitcherText(const GameState& game, Side side)
{
    const LineupDetails& other = game.side(opposite(side)).LineupDetails;
    if (other.PitcherName.isEmpty())
        return {};
    return QStringLiteral("vs ") + other.PitcherName
        + (other.PitcherThrows == RightHanded ? QStringLiteral(" (R)") : QStringLiteral(" (L)"));
}
