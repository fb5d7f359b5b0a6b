// What the batter and pitcher loaders take from the league rules and the windows' flags.
#include "data/roster/RosterLoadRules.h"

QString RosterLoadRules::playerOrder() const
{
    // playerID breaks ties so that equal keys always come in the same order.
    if (EnhancedInjury == -1)
        return QStringLiteral("LahmanPlayerID, playerID");
    if (BBRefTablesExist && !SinglePlayerMode)
        return QStringLiteral("playerName, playerID");
    return QStringLiteral("playerID");
}
