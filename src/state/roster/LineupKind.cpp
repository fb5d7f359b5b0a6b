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

bool isWord(const QString& word, const char* text)
{
    return word.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

bool negates(const QString& word)
{
    static const char* const Negations[] = {"No", "Non", "Not", "Without"};
    return std::any_of(
        std::begin(Negations), std::end(Negations), [&](const char* negation) { return isWord(word, negation); });
}

// Whether the word "DH" at `k` follows a negation, over a "the" between them ("without the DH").
bool negated(const QStringList& words, qsizetype k)
{
    if (k > 0 && isWord(words[k - 1], "the"))
        --k;
    return k > 0 && negates(words[k - 1]);
}

// "#1 vs Left DH", "vs Right DH (copy)", "vs L (DH)" or "vs L w/DH", but not "#1 vs Left No DH"
// nor a name a person gives a lineup without him, as "vs L Non DH", "w/o DH" or "without the DH".
bool namedWithDesignatedHitter(QString name)
{
    static const QRegularExpression Without(
        QStringLiteral("\\bw/o(ut)?\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Separators(QStringLiteral("[\\s(),;:/\\[\\]]+"));
    const QStringList words = name.replace(Without, QStringLiteral(" without ")).split(Separators, Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < words.size(); ++k)
        if (isWord(words[k], "DH") && !negated(words, k))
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
