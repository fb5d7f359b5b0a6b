// Whether a saved batting lineup is one with the designated hitter.
#include "state/roster/LineupKind.h"

#include <QStringList>

#include <algorithm>

namespace {

bool holds(const LineupRecord& lineup, QLatin1StringView position)
{
    return std::any_of(lineup.Position.begin(), lineup.Position.end(),
        [&](const QString& held) { return held.trimmed() == position; });
}

bool hasEmptiedPlace(const LineupRecord& lineup)
{
    for (std::size_t k = 0; k < lineup.playerID.size(); ++k)
        if (lineup.playerID[k] == 0 && lineup.Position[k].trimmed().isEmpty()
            && lineup.PlayerType[k].trimmed().isEmpty())
            return true;
    return false;
}

// "#1 vs Left DH" or "vs Right DH (copy)", but not "#1 vs Left No DH".
bool namedWithDesignatedHitter(const QString& name)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < words.size(); ++k)
        if (words[k].compare(QLatin1String("DH"), Qt::CaseInsensitive) == 0
            && (k == 0 || words[k - 1].compare(QLatin1String("No"), Qt::CaseInsensitive) != 0))
            return true;
    return false;
}

} // namespace

bool hasDesignatedHitter(const LineupRecord& lineup)
{
    if (holds(lineup, QLatin1StringView("DH")))
        return true;
    return lineup.LineupType.trimmed() == QLatin1String("L") && hasEmptiedPlace(lineup)
        && !holds(lineup, QLatin1StringView("P")) && namedWithDesignatedHitter(lineup.LineupName);
}
