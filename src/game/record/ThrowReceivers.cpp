// The fielder who takes the throw at a base on a steal or a pickoff.
#include "game/record/ThrowReceivers.h"

#include "game/codes/TextCode.h"
#include "game/record/BatterBox.h"
#include "state/game/GameState.h"

namespace {

QString receiverAtSecond(const GameState& game)
{
    // Read from the side at bat at the moment of the call, so the answer can differ once another
    // batter is up.
    return BatterShownLeft(game, game.battingSide()) ? QStringLiteral("SS") : QStringLiteral("2B");
}

} // namespace

QString StealThrowReceiver(const GameState& game, const QString& target)
{
    if (target == TextCode("2"))
        return receiverAtSecond(game);
    if (target == TextCode("3"))
        return QStringLiteral("3B");
    // The trailing space counts: position codes are two characters wide, and a comparison with "C"
    // alone would fail.
    if (target == TextCode("H"))
        return QStringLiteral("C ");
    return {};
}

QString PickoffReceiver(const GameState& game, const QString& target)
{
    // The target is one base past the throw, so "H" gives "3B" here but "C " for a steal.
    if (target == TextCode("2"))
        return QStringLiteral("1B");
    if (target == TextCode("3"))
        return receiverAtSecond(game);
    if (target == TextCode("H"))
        return QStringLiteral("3B");
    return {};
}
