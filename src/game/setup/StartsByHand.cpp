// A club's starts by the opposing starter's hand.
#include "game/setup/StartsByHand.h"

#include "game/codes/TextCode.h"
#include "game/setup/ClubSchedule.h"
#include "platform/db/Database.h"
#include "state/game/GameSide.h"

#include <QHash>
#include <QSet>

namespace {

constexpr std::int32_t LeftHanded = 255;
constexpr std::size_t StartingLines = 9;

} // namespace

// Gives the index shared by the games and batters counts: 0 for 255, 1 for every other value,
// including the 0 that stands for a starter whose record was not found.
int HandIndex(std::int32_t throws)
{
    return throws == LeftHanded ? 0 : 1;
}

// Uses find so that asking about a player adds no entry; one without starts gives {0, 0}.
std::array<int, 2> StartsByHand::startsOf(std::int32_t playerID) const
{
    const auto found = batters.find(playerID);
    return found == batters.end() ? std::array<int, 2>{} : found->second;
}

// Counts one game into the totals, so it must be called once per game and club. The opposing
// starter is the first entry of the opponent's UsedPitchers.
void StartsByHand::addGame(const GameSide& side, const GameSide& opponent)
{
    std::int32_t throws = 0;
    if (!opponent.UsedPitchers.empty())
        for (const PitcherRecord& pitcher : opponent.Pitchers)
            if (pitcher.playerID == opponent.UsedPitchers.front().PitcherID) {
                throws = pitcher.Throws;
                break;
            }
    const int hand = HandIndex(throws);
    ++games[std::size_t(hand)];
    // The limit is on places, not on batters counted: if one of the first nine entries is not of
    // type B, eight players get a start and the tenth entry does not move up.
    for (std::size_t k = 0; k < side.GameBatters.size() && k < StartingLines; ++k)
        if (side.GameBatters[k].PlayerType == TextCode("B"))
            ++batters[side.GameBatters[k].PlayerID][std::size_t(hand)];
}

StartsByHand ReadStartsByHand(Database& season, const QString& teamID, std::int32_t teamIdx, const LeagueRules& rules)
{
    return ReadStartsByHand(season, teamID, ReadClubSchedule(season, teamIdx, rules));
}

StartsByHand ReadStartsByHand(Database& season, const QString& teamID, const ClubSchedule& schedule)
{
    StartsByHand starts;
    // Set before the early return, so a club that has not played yet still gets its scheduled
    // figures.
    starts.scheduled = schedule.scheduled;
    const QHash<std::int32_t, bool>& withDH = schedule.playedWithDH;
    if (withDH.isEmpty())
        return starts; // no game played: nothing below would count

    // Holds the pitchers of all clubs, since the starters looked up below are the opponents'.
    QHash<std::int32_t, std::int32_t> throwsOf;
    auto pitchers = season.openRecordset(QStringLiteral("SELECT playerID, Throws FROM ZOLTPitchers"));
    for (; !pitchers.eof(); pitchers.moveNext())
        throwsOf.insert(std::int32_t(pitchers.field(0).toInt64()), std::int32_t(pitchers.field(1).toInt64()));
    QHash<std::int32_t, int> handOf; // by game: the hand of the other club's starter
    // The query returns other clubs' starters from all their games; the withDH lookup keeps those
    // of this club's played games. A second row for a game replaces the first.
    auto starters = season.openRecordset(QStringLiteral("SELECT GameID, PlayerID FROM ZOLTPitcherResultsLog WHERE "
                                                        "TeamID <> ? AND GS > 0 AND TourneyGame = 0"),
        {teamID});
    for (; !starters.eof(); starters.moveNext()) {
        const auto game = std::int32_t(starters.field(0).toInt64());
        if (withDH.contains(game))
            handOf.insert(game, HandIndex(throwsOf.value(std::int32_t(starters.field(1).toInt64()))));
    }

    QHash<std::int32_t, std::size_t> linesRead; // by game
    // The order by LogID matters: the first lines of each game are taken as its starters.
    auto lines = season.openRecordset(QStringLiteral("SELECT GameID, PlayerID FROM ZOLTBatterResultsLog WHERE "
                                                     "TeamID = ? AND TourneyGame = 0 ORDER BY LogID"),
        {teamID});
    for (; !lines.eof(); lines.moveNext()) {
        const auto game = std::int32_t(lines.field(0).toInt64());
        const auto hand = handOf.constFind(game);
        if (hand == handOf.cend())
            continue;
        std::size_t& read = linesRead[game];
        if (read == 0)
            ++starts.games[std::size_t(*hand)];
        // The pitcher's own line is in the pitchers' log: without the designated hitter he holds
        // one of the nine starting places.
        if (read++ < StartingLines - (withDH.value(game) ? 0 : 1))
            ++starts.batters[std::int32_t(lines.field(1).toInt64())][std::size_t(*hand)];
    }
    return starts;
}
