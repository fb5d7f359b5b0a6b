// Whether a batter lists a fielding position among his own.
#include "state/roster/BatterPositions.h"

#include <algorithm>

bool listsPosition(const BatterRecord& batter, const QString& position)
{
    const QString wanted = position.trimmed();
    return !wanted.isEmpty() && std::any_of(batter.Position.begin(), batter.Position.end(), [&](const QString& own) {
        return own.trimmed() == wanted;
    });
}
