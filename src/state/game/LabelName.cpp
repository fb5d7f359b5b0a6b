// A player's name as the field labels show it.
#include "state/game/LabelName.h"

QString labelName(const QString& playerName)
{
    const qsizetype blank = playerName.indexOf(QLatin1Char(' '));
    return blank < 0 ? playerName : playerName.mid(blank + 1);
}
