// Pitchers and saves against their real usage.
#include "game/cm/PitcherPace.h"

#include "game/setup/ActualUsageRule.h"
#include "state/game/GameSide.h"

#include <algorithm>
#include <cmath>

// Sets a club's pitching so far against its real pitching lines. ReliefPaceOf and BelowSavesPace
// total the side's pitcher rows and hand them with the real counts to AtPace, while
// RealBattersPerStart works from the real lines alone. The side is only read, so the calls need no
// order.
ReliefPace ReliefPaceOf(const GameSide& side, const PitcherRecord& pitcher)
{
    const ActualPitchingUsage* line = RealPitchingLine(side, pitcher);
    if (!line)
        return {};
    // His games, starts and saves over all his records.
    int games = 0;
    int starts = 0;
    int saves = 0;
    for (const PitcherRecord& record : side.Pitchers)
        if (SameLahmanPlayer(record.LahmanPlayerID, pitcher.LahmanPlayerID)) {
            games += record.Games;
            starts += record.GS;
            saves += record.SV;
        }
    const int relief = games - starts;
    // The G > 0 test keeps an empty real line from counting as starts only.
    return {AtPace(relief, line->G - line->GS, side.SeasonGamesPlayed, side.ActualTeamGames),
        AtPace(
            relief - saves, std::max(line->G - line->GS - line->SV, 0), side.SeasonGamesPlayed, side.ActualTeamGames),
        line->G > 0 && line->G <= line->GS};
}

bool BelowSavesPace(const GameSide& side)
{
    int real = 0;
    for (const ActualPitchingUsage& line : side.ActualPitchingStats)
        real += std::max<int>(line.SV, 0);
    int saves = 0;
    for (const PitcherRecord& pitcher : side.Pitchers)
        saves += pitcher.SV;
    return side.ActualTeamGames > 0 && !AtPace(saves, real, side.SeasonGamesPlayed, side.ActualTeamGames);
}

std::optional<int> RealBattersPerStart(const GameSide& side, const PitcherRecord& pitcher)
{
    const ActualPitchingUsage* line = RealPitchingLine(side, pitcher);
    if (!line || line->GS <= 0 || line->BFP <= 0)
        return std::nullopt;
    const int relief = std::max(line->G - line->GS, 0);
    double perRelief = 0;
    if (relief > 0) {
        int batters = 0;
        int games = 0;
        // A man with any start is left out, since his BFP mixes both roles.
        for (const ActualPitchingUsage& other : side.ActualPitchingStats)
            if (other.GS == 0 && other.G > 0) {
                batters += other.BFP;
                games += other.G;
            }
        perRelief = games > 0 ? double(batters) / games : 0;
    }
    const double perStart = (line->BFP - relief * perRelief) / line->GS;
    // The plain average per game is the floor, as the subtraction can go negative: 160 batters in
    // 40 games with 2 starts, at 5 per relief game, gives -15, so 4 is returned.
    return int(std::lround(std::max(perStart, double(line->BFP) / std::max<int>(line->G, 1))));
}

// The result points into side.Pitchers itself; ReliefSearch::paceOf subtracts data() from it to
// get the row's index.
const PitcherRecord* FindPitcher(const GameSide& side, std::int32_t playerID)
{
    for (const PitcherRecord& pitcher : side.Pitchers)
        if (pitcher.playerID == playerID)
            return &pitcher;
    return nullptr;
}
