// Whether a saved batting lineup is one with the designated hitter.
#include "state/roster/LineupKind.h"

#include "vocabulary/SameText.h"

#include <algorithm>
#include <iterator>

namespace {

bool holds(const LineupRecord& lineup, QLatin1StringView position)
{
    return std::any_of(lineup.Position.begin(), lineup.Position.end(),
        [&](const QString& held) { return trimmedText(held) == position; });
}

bool hasEmptiedPlace(const LineupRecord& lineup)
{
    for (std::size_t k = 0; k < lineup.playerID.size(); ++k)
        if (lineup.playerID[k] == 0 && trimmedText(lineup.Position[k]).isEmpty()
            && trimmedText(lineup.PlayerType[k]).isEmpty())
            return true;
    return false;
}

bool negates(QStringView word)
{
    static const char* const Negations[] = {"No", "Non", "Not", "Without", "W/O"};
    return std::any_of(std::begin(Negations), std::end(Negations),
        [&](const char* negation) { return word.compare(QLatin1String(negation), Qt::CaseInsensitive) == 0; });
}

// What parts a name's words: the ASCII blanks, brackets and punctuation between them.
bool separates(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case '(':
    case ')':
    case ',':
    case ';':
    case ':':
    case '[':
    case ']':
        return true;
    default:
        return false;
    }
}

// "#1 vs Left DH", "vs Right DH (copy)" or "vs L (DH)", but not "#1 vs Left No DH" nor a name
// a person gives a lineup without him, as "vs L Non DH" or "w/o DH".
bool namedWithDesignatedHitter(QStringView name)
{
    QStringView previous;
    qsizetype k = 0;
    while (true) {
        while (k < name.size() && separates(name[k]))
            ++k;
        if (k == name.size())
            return false;
        const qsizetype start = k;
        while (k < name.size() && !separates(name[k]))
            ++k;
        const QStringView word = name.sliced(start, k - start);
        if (word.compare(QLatin1String("DH"), Qt::CaseInsensitive) == 0 && (previous.isNull() || !negates(previous)))
            return true;
        previous = word;
    }
}

} // namespace

bool hasDesignatedHitter(const LineupRecord& lineup)
{
    if (holds(lineup, QLatin1StringView("DH")))
        return true;
    return trimmedText(lineup.LineupType) == QLatin1String("L") && hasEmptiedPlace(lineup)
        && !holds(lineup, QLatin1StringView("P")) && namedWithDesignatedHitter(lineup.LineupName);
}
