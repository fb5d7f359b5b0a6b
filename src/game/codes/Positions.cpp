// Fielding positions as the charts and the lineups write them.
#include "game/codes/Positions.h"

#include "game/codes/ResultCodes.h"

QString widenPosition(const QString& position)
{
    return position.size() == 1 ? position + QLatin1Char(' ') : position;
}

bool isOutfielder(const QString& position)
{
    return isOneOf(position, {"CF", "LF", "RF"});
}
