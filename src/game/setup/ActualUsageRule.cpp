// The actual-usage rule.
#include "game/setup/ActualUsageRule.h"

#include "game/codes/TextCode.h"
#include "state/game/GameState.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"
#include "state/season/LeagueRules.h"
#include "vocabulary/SameText.h"

#include <QHash>

#include <algorithm>

bool ActualUsageInForce(const GameState& game, const LeagueRules& rules)
{
    return game.ActualTeamAB > 0 && game.ActualTeamIPOuts > 0 && rules.FactorActualUsage != 0;
}

// Compares used / clubPlayed-plus-one with real / clubReal, multiplied out so that nothing is
// divided or rounded, and in 64 bits so that the products fit. The added 1 counts one game beyond
// those the club has played. For 81 real games of a club's 162, with 99 played, the right side is
// 8100: 50 games used give 8100 and are at pace, 49 give 7938 and are not. A real count of 0 is at
// pace from the start.
bool AtPace(int used, int real, int clubPlayed, int clubReal)
{
    if (clubReal <= 0 || real < 0)
        return false;
    return qint64(used) * clubReal >= qint64(real) * (clubPlayed + 1);
}

// Equality counts as past, as in AtPace, and a side without real-life games is never past.
bool PastClubShare(const GameSide& side, int used, int real)
{
    return AtPace(used, real, side.SeasonGamesPlayed, side.ActualTeamGames);
}

namespace {

// The player's first line; null without one.
template <typename Line> const Line* firstLine(const std::vector<Line>& lines, const QString& lahmanPlayerID)
{
    // A blank ID stands for no real-life player, so it must not be matched with a line whose own
    // playerID is blank. The pointer answered points into the side's list and lasts only while
    // that list is unchanged.
    if (lahmanPlayerID.isEmpty())
        return nullptr;
    for (const Line& line : lines)
        if (sameText(line.playerID, lahmanPlayerID))
            return &line;
    return nullptr;
}

// The player's first line when it marks him as a player of two clubs.
template <typename Line> const Line* twoClubLine(const std::vector<Line>& lines, const QString& lahmanPlayerID)
{
    // Only the first line decides: if it is not marked OtherClub, a later marked line of the same
    // player is not looked for.
    const Line* line = firstLine(lines, lahmanPlayerID);
    return line && line->OtherClub ? line : nullptr;
}

} // namespace

const ActualBattingUsage* TwoClubBattingLine(const GameSide& side, const QString& lahmanPlayerID)
{
    return twoClubLine(side.ActualStats, lahmanPlayerID);
}

const ActualPitchingUsage* TwoClubPitchingLine(const GameSide& side, const QString& lahmanPlayerID)
{
    return twoClubLine(side.ActualPitchingStats, lahmanPlayerID);
}

// False for a batter without a two-club line, so players of one club are never held back by this
// test.
bool BatterPastClubShare(const GameSide& side, const BatterRecord& batter)
{
    const ActualBattingUsage* line = TwoClubBattingLine(side, batter.LahmanPlayerID);
    return line && PastClubShare(side, batter.G, line->G);
}

// A pitcher can have several records on a side, and his use is their sum: records of 3 games with
// 3 starts and 10 games with none give 13 games and 3 starts. Without a real-life ID nothing ties
// records together, so the one passed in counts alone.
PitcherGames PitcherGamesOf(const GameSide& side, const PitcherRecord& pitcher)
{
    if (pitcher.LahmanPlayerID.isEmpty())
        return {pitcher.Games, pitcher.GS};
    PitcherGames used;
    for (const PitcherRecord& record : side.Pitchers)
        if (SameLahmanPlayer(record.LahmanPlayerID, pitcher.LahmanPlayerID)) {
            used.games += record.Games;
            used.starts += record.GS;
        }
    return used;
}

const ActualPitchingUsage* RealPitchingLine(const GameSide& side, const PitcherRecord& pitcher)
{
    return firstLine(side.ActualPitchingStats, pitcher.LahmanPlayerID);
}

const ActualBattingUsage* RealBattingLine(const GameSide& side, const BatterRecord& batter)
{
    return firstLine(side.ActualStats, batter.LahmanPlayerID);
}

// True for a type R pitcher whose real-life line has starts, provided no type S record on the side
// carries his ID. A blank ID finds no line and ends at the check below, before the records are
// compared.
bool ReliefStarterByRealStarts(const GameSide& side, const PitcherRecord& pitcher)
{
    if (pitcher.pitcherType != TextCode("R"))
        return false;
    const ActualPitchingUsage* line = RealPitchingLine(side, pitcher);
    if (!line || line->GS <= 0)
        return false;
    return std::none_of(side.Pitchers.begin(), side.Pitchers.end(), [&](const PitcherRecord& record) {
        return record.pitcherType == TextCode("S") && record.LahmanPlayerID == pitcher.LahmanPlayerID;
    });
}

bool BatterBelowClubShare(const GameSide& side, const BatterRecord& batter)
{
    const ActualBattingUsage* line = TwoClubBattingLine(side, batter.LahmanPlayerID);
    // The club's real-life games are tested here because PastClubShare answers false without them,
    // and the negation would then call every two-club batter below his share. This is no plain
    // opposite of BatterPastClubShare: both are false for a batter without a two-club line.
    return line && side.ActualTeamGames > 0 && !PastClubShare(side, batter.G, line->G);
}

bool PitcherPastClubShare(const GameSide& side, const PitcherRecord& pitcher, bool asStarter)
{
    const ActualPitchingUsage* line = TwoClubPitchingLine(side, pitcher.LahmanPlayerID);
    if (!line)
        return false;
    const PitcherGames used = PitcherGamesOf(side, pitcher);
    // Starts are measured against real starts and games against real games, so a pitcher can be
    // past his share in one role and not in the other.
    return asStarter ? PastClubShare(side, used.starts, line->GS) : PastClubShare(side, used.games, line->G);
}

void CountStealUsage(GameSide& side)
{
    // Cleared first because the loop below only adds; a second call for the same side would
    // otherwise count everything twice.
    side.ActualStealAttempts = 0;
    side.ActualTimesOnFirst.fill(0);
    // Each real-life player's first batter.
    QHash<QString, const BatterRecord*> batters;
    batters.reserve(qsizetype(side.Batters.size()));
    for (const BatterRecord& b : side.Batters)
        if (!b.LahmanPlayerID.isEmpty())
            if (!batters.contains(b.LahmanPlayerID))
                batters.insert(b.LahmanPlayerID, &b);
    for (const ActualBattingUsage& line : side.ActualStats) {
        const auto found = batters.constFind(line.playerID);
        // A real-life player with no batter on the side has no run rating to be filed under, so
        // his attempts are left out along with his times on first.
        if (found == batters.cend())
            continue;
        const BatterRecord* batter = *found;
        // Singles plus walks plus hit batsmen: 150 hits with 30 doubles, 5 triples and 20 homers
        // leave 95 singles, and 60 walks and 5 hit by pitch make 160. A line whose extra-base hits
        // exceed its hits can go below zero, and is added as 0.
        const int onFirst = line.H - line.Doubles - line.Triples - line.HR + line.BB + line.HBP;
        side.ActualStealAttempts += line.SB + line.CS;
        side.ActualTimesOnFirst[std::min<int>(batter->runRating, side.ActualTimesOnFirst.size() - 1) + 1]
            += std::max(onFirst, 0);
    }
}
