// The Lahman player search over the staging database.
#include "league/addplayer/LahmanPlayerSearch.h"

#include "league/addplayer/NewPlayerRows.h"
#include "platform/db/Database.h"

namespace {

// Only blanks (U+0020) at the end go; a tab or a leading blank stays. The text is taken by value,
// so the caller's string keeps its blanks.
QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString letterOrRight(const Value& value)
{
    const QString letter = value.toText();
    return letter.isEmpty() ? QStringLiteral("R") : letter;
}

} // namespace

QString lahmanDisplayName(const QString& nameFirst, const QString& nameLast)
{
    return withoutTrailingBlanks(nameFirst) + u' ' + withoutTrailingBlanks(nameLast);
}

std::vector<LahmanPlayerEntry> searchLahmanPlayers(Database& staging, const QString& filter)
{
    std::vector<LahmanPlayerEntry> players;
    // Upper case on both sides makes the match ignore case. The filter is not trimmed, so a blank
    // typed in it must occur in the name.
    const QString wanted = filter.toUpper();
    Cursor rows = staging.openCursor(
        QStringLiteral("SELECT playerID, nameFirst, nameLast, bats, throws FROM Master ORDER BY ord"));
    for (; !rows.eof(); rows.moveNext()) {
        const QString id = rows.field(0).toText();
        if (id.isEmpty())
            continue;
        // The filter sees the joined name, so "be ru" finds "Babe Ruth" across the blank.
        const QString name = lahmanDisplayName(rows.field(1).toText(), rows.field(2).toText());
        if (!wanted.isEmpty() && !name.toUpper().contains(wanted))
            continue;
        players.push_back({id, letterOrRight(rows.field(3)), letterOrRight(rows.field(4)), name});
    }
    return players;
}

// "B" is accepted here alone and all else goes to throwsColourOf, whose comparison is
// case-sensitive: "l" gives nothing.
std::optional<qint32> batsColourOf(const QString& letter)
{
    if (letter == QLatin1String("B"))
        return HandBoth;
    return throwsColourOf(letter);
}

std::optional<qint32> throwsColourOf(const QString& letter)
{
    if (letter == QLatin1String("L"))
        return HandLeft;
    if (letter == QLatin1String("R"))
        return HandRight;
    return std::nullopt;
}
