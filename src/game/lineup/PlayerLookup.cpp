// Player lookups of the lineup window.
#include "game/lineup/PlayerLookup.h"

#include "game/codes/TextCode.h"
#include "state/game/GameSide.h"

// Searches a side's batter or pitcher records in order and answers from the first match; the type
// code picks the one list that is searched, so a pitcher's ID asked for with type "B" finds nobody
// unless a batter has it too.
FoundPlayer LookupPlayerName(const GameSide& side, std::int32_t playerID, const QString& playerType)
{
    if (playerType == TextCode("B")) {
        for (const BatterRecord& batter : side.Batters)
            if (batter.playerID == playerID)
                return {batter.playerName, batter.bats};
    } else if (playerType == TextCode("P")) {
        for (const PitcherRecord& pitcher : side.Pitchers)
            if (pitcher.playerID == playerID)
                return {pitcher.playerName, pitcher.Throws};
    }
    return {};
}

QString CatcherPositionText(const GameSide& side, std::int32_t playerID)
{
    for (const BatterRecord& batter : side.Batters) {
        if (batter.playerID != playerID)
            continue;
        const QString position = batter.DefText.left(2);
        // The test for "CF" must stay beside the test for the letter, or a centre fielder would
        // become a catcher. "C " loses its blank here.
        if (position.startsWith(QLatin1Char('C')) && position != TextCode("CF"))
            return QStringLiteral("C");
        return position;
    }
    return {};
}
