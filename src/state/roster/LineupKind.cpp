// Whether a saved batting lineup is one with the designated hitter.
#include "state/roster/LineupKind.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>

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

bool negates(const QString& word)
{
    static const char* const Negations[] = {"No", "Non", "Not", "Without", "W/O"};
    return std::any_of(std::begin(Negations), std::end(Negations),
        [&](const char* negation) { return word.compare(QLatin1String(negation), Qt::CaseInsensitive) == 0; });
}

// "#1 vs Left DH", "vs Right DH (copy)" or "vs L (DH)", but not "#1 vs Left No DH" nor a name
// a person gives a lineup without him, as "vs L Non DH" or "w/o DH".
bool namedWithDesignatedHitter(const QString& name)
{
    static const QRegularExpression Separators(QStringLiteral("[\\s(),;:\\[\\]]+"));
    const QStringList words = name.split(Separators, Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < words.size(); ++k)
        if (words[k].compare(QLatin1String("DH"), Qt::CaseInsensitive) == 0 && (k == 0 || !negates(words[k - 1])))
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
