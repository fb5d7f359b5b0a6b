// Whether a saved batting lineup is one with the designated hitter.
#include "state/roster/LineupKind.h"

#include "vocabulary/SameText.h"

#include <QRegularExpression>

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

bool isWord(QStringView word, const char* text)
{
    return word.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

bool negates(QStringView word)
{
    static const char* const Negations[] = {"No", "Non", "Not", "Without"};
    return std::any_of(
        std::begin(Negations), std::end(Negations), [&](const char* negation) { return isWord(word, negation); });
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
    case '/':
    case '[':
    case ']':
        return true;
    default:
        return false;
    }
}

// "#1 vs Left DH", "vs Right DH (copy)", "vs L (DH)" or "vs L w/DH", but not "#1 vs Left No DH"
// nor a name a person gives a lineup without him, as "vs L Non DH", "w/o DH" or "without the DH".
bool wordsNameDesignatedHitter(QStringView name)
{
    QStringView before; // the word before the previous one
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
        if (isWord(word, "DH")) {
            const QStringView negation = isWord(previous, "the") ? before : previous;
            if (negation.isNull() || !negates(negation))
                return true;
        }
        before = previous;
        previous = word;
    }
}

bool namedWithDesignatedHitter(const QString& name)
{
    if (!name.contains(QLatin1Char('/')))
        return wordsNameDesignatedHitter(name);
    static const QRegularExpression Without(
        QStringLiteral("\\bw/o(ut)?\\b"), QRegularExpression::CaseInsensitiveOption);
    return wordsNameDesignatedHitter(QString(name).replace(Without, QStringLiteral(" without ")));
}

} // namespace

bool hasDesignatedHitter(const LineupRecord& lineup)
{
    if (holds(lineup, QLatin1StringView("DH")))
        return true;
    return trimmedText(lineup.LineupType) == QLatin1String("L") && hasEmptiedPlace(lineup)
        && !holds(lineup, QLatin1StringView("P")) && namedWithDesignatedHitter(lineup.LineupName);
}
