// The bench test and the pitcher test.
#include "game/cm/PlayerAvailability.h"

#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/setup/ActualUsageRule.h"
#include "program/Program.h"
#include "state/game/OneMansLine.h"
#include "state/roster/OnePlayer.h"
#include "vocabulary/SameText.h"

#include <algorithm>

namespace {

// Whether the game holds a line of `type` of the man under his record of the other table: a man
// who both pitches and plays the field for the club. The names tell nearly every line apart first.
bool otherTableLineInGame(const GameSide& team, TextCode type, QStringView lahmanID, const QString& name)
{
    const QStringView trimmed = trimmedText(name);
    return std::any_of(team.GameBatters.begin(), team.GameBatters.end(), [&](const GameBatterEntry& line) {
        return line.PlayerType == type && sameText(trimmedText(line.PlayerName), trimmed)
            && LineIsPlayers(line, team.Batters, team.Pitchers, lahmanID, name, team.PitchersTold);
    });
}

constexpr double RealSeasonGames = 154;
constexpr int GamesBeforeUsageCounts = 3;
constexpr double OverworkedShare = 0.65;

// The roll at or below which a player over his real-life usage is refused, by tendency 1..3; any
// other tendency refuses nobody.
bool refusedByRoll(GameEngine& engine, int tendency)
{
    if (tendency < 1 || tendency > 3)
        return false;
    const int refusedUpTo = 40 + 10 * tendency;
    return RandomPercent(*engine.seams().random) <= refusedUpTo;
}

bool actualUsageInForce(GameEngine& engine)
{
    return ActualUsageInForce(engine.game(), engine.program().rules);
}

// Whether `count` per team game exceeds the real-life `actual` / 154 after the first three games.
bool overActualUsage(int count, int actual, int teamGames)
{
    const double rate = actual / RealSeasonGames;
    return rate > 0 && teamGames > GamesBeforeUsageCounts && double(count) / teamGames > rate;
}

} // namespace

Unavailable CheckBenchPlayer(GameEngine& engine, Side side, std::int32_t playerID, AvailabilityTest test)
{
    const GameSide& team = engine.game().side(side);
    // A pitcher's batting line may carry the same number as a batter: only batters' lines count.
    if (std::any_of(team.GameBatters.begin(), team.GameBatters.end(), [playerID](const GameBatterEntry& line) {
            return line.PlayerType == TextCode("B") && line.PlayerID == playerID;
        }))
        return Unavailable::AlreadyUsed;
    const auto batter = std::find_if(team.Batters.begin(), team.Batters.end(),
        [playerID](const BatterRecord& record) { return record.playerID == playerID; });
    if (batter == team.Batters.end())
        return Unavailable::NotOnRoster;
    if (batter->InjuredDaysRemaining > 0)
        return Unavailable::Injured;
    if (batter->Inactive != 0)
        return Unavailable::Inactive;
    if (batter->NoLongerWithTeam != 0)
        return Unavailable::NoLongerWithTeam;
    // A man traded to a club that holds another record of his is in the game once either bats.
    if (team.mayHoldManInTwoBatterRecords()
        && std::any_of(team.GameBatters.begin(), team.GameBatters.end(), [&](const GameBatterEntry& line) {
               return line.PlayerType == TextCode("B")
                   && LineIsPlayers(line, team.Batters, team.Pitchers, batter->LahmanPlayerID, batter->playerName,
                       team.PitchersTold);
           }))
        return Unavailable::AlreadyUsed;
    // A man who also pitches for the club is in the game once his pitcher's record is.
    if (team.mayHoldManInBothTables()
        && otherTableLineInGame(team, TextCode("P"), batter->LahmanPlayerID, batter->playerName))
        return Unavailable::AlreadyUsed;
    if (test == AvailabilityTest::Relaxed || !actualUsageInForce(engine))
        return Unavailable::None;
    if (BatterPastClubShare(team, *batter))
        return Unavailable::OverActualUsage;
    const auto actual = std::find_if(team.ActualStats.begin(), team.ActualStats.end(),
        [&](const ActualBattingUsage& line) { return sameText(line.playerID, batter->LahmanPlayerID); });
    const int actualAB = actual == team.ActualStats.end() ? 0 : actual->AB;
    if (overActualUsage(batter->AB, actualAB, team.GamesPlayed) && refusedByRoll(engine, team.Tendencies.PinchHitting))
        return Unavailable::OverActualUsage;
    return Unavailable::None;
}

Unavailable CheckPitcherAvailable(GameEngine& engine, Side side, std::int32_t playerID, AvailabilityTest test)
{
    const GameSide& team = engine.game().side(side);
    const auto pitcher = std::find_if(team.Pitchers.begin(), team.Pitchers.end(),
        [playerID](const PitcherRecord& record) { return record.playerID == playerID; });
    if (pitcher == team.Pitchers.end())
        return Unavailable::NotOnRoster;
    if (std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(), [&](const UsedPitcherSlot& line) {
            return OnePitcher(team.Pitchers, line.PitcherID, line.PitcherName, *pitcher, team.PitchersTold);
        }))
        return Unavailable::AlreadyUsed;
    // A pitcher sent to the field for an injured player is in the game there.
    if (std::any_of(team.GameBatters.begin(), team.GameBatters.end(), [&](const GameBatterEntry& line) {
            return line.PlayerType == TextCode("P") && line.PlayerID == playerID && line.Position != TextCode("P ");
        }))
        return Unavailable::AlreadyUsed;
    const bool strict = test == AvailabilityTest::Strict;
    if (strict && std::any_of(team.Pitchers.begin(), team.Pitchers.end(), [&](const PitcherRecord& record) {
            return record.PitcherRestDays > 0 && OnePitcher(record, *pitcher, team.PitchersTold);
        }))
        return Unavailable::Resting;
    if (strict && team.GamesPlayed > GamesBeforeUsageCounts && pitcher->Games > OverworkedShare * team.GamesPlayed)
        return Unavailable::Overworked;
    if (pitcher->InjuredDaysRemaining > 0)
        return Unavailable::Injured;
    if (pitcher->Inactive != 0)
        return Unavailable::Inactive;
    if (pitcher->NoLongerWithTeam != 0)
        return Unavailable::NoLongerWithTeam;
    // So is a man who also plays the field for the club, once his batter's record is.
    if (team.mayHoldManInBothTables()
        && otherTableLineInGame(team, TextCode("B"), pitcher->LahmanPlayerID, pitcher->playerName))
        return Unavailable::AlreadyUsed;
    if (strict && actualUsageInForce(engine) && PitcherPastClubShare(team, *pitcher, false))
        return Unavailable::OverActualUsage;
    if (!strict || team.LineupDetails.PitcherActualOutsPerGame == 0 || !actualUsageInForce(engine))
        return Unavailable::None;
    const auto actual = std::find_if(team.ActualPitchingStats.begin(), team.ActualPitchingStats.end(),
        [&](const ActualPitchingUsage& line) { return sameText(line.playerID, pitcher->LahmanPlayerID); });
    const int actualGames = actual == team.ActualPitchingStats.end() ? 0 : actual->G;
    if (overActualUsage(pitcher->Games, actualGames, team.GamesPlayed)
        && refusedByRoll(engine, team.Tendencies.RelieverUsage))
        return Unavailable::OverActualUsage;
    return Unavailable::None;
}
