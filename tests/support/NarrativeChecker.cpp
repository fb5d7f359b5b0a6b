// The narrative of a checked game.
#include "support/NarrativeChecker.h"

#include "game/narrative/NarrativeTable.h"
#include "state/game/GameState.h"

namespace {

// Reports what is wrong with a game's narrative as a list of fault texts, where an empty list
// means it passed. Each told event key is collected and looked up in the narrative table. The text
// after a play and at the game's end goes through one shared line-by-line check.
QStringList textFaults(const GameState& game)
{
    const QString& text = game.pbp.PlayByPlayText;
    const QString where = QStringLiteral("(%1): ").arg(game.play.ResultCode);
    if (text.isEmpty())
        return {where + QStringLiteral("no text")};
    QStringList faults;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const QString sentence = line.trimmed();
        // A line made up of asterisks, such as "***", passes without a closing mark; the empty
        // test keeps 0 == 0 from counting as one.
        const bool separator = !sentence.isEmpty() && sentence.count(QLatin1Char('*')) == sentence.size();
        if (sentence.isEmpty())
            faults << where + QStringLiteral("an empty line in: ") + text;
        else if (!separator && !sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('!')))
            faults << where + QStringLiteral("an unfinished sentence: ") + line;
    }
    return faults;
}

} // namespace

QStringList NarrativeChecker::told(const GameState& game)
{
    const QString& key = game.pbp.PlayByPlayEvent;
    keysTold.insert(key);
    if (!findNarrativeEvent(key))
        return {QStringLiteral("unknown key \"%1\"").arg(key)};
    return {};
}

QStringList NarrativeChecker::afterPlay(const GameState& game)
{
    return textFaults(game);
}

QStringList NarrativeChecker::gameEnded(const GameState& game)
{
    return textFaults(game);
}
