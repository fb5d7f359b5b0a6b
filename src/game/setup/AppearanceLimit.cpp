// The limit on a pitcher's appearances.
#include "game/setup/AppearanceLimit.h"

#include "state/game/GameSide.h"

namespace {

// Compares a pitcher's appearances with a share of the team's games; the overload taking a side
// only supplies that side's two game counts.
constexpr double AppearanceShare = 0.65;
constexpr int GamesBeforeTheLimit = 3;

} // namespace

bool PastAppearanceLimit(
    const PitcherRecord& pitcher, int teamGames, int teamTourneyGames, bool tourneyMode, bool exhibition)
{
    // After 10 games the bound is 6.5, so 7 appearances are past it and 6 are not.
    if (tourneyMode)
        return pitcher.TourneyGames > AppearanceShare * teamTourneyGames && teamTourneyGames > GamesBeforeTheLimit;
    return !exhibition && pitcher.Games > AppearanceShare * teamGames && teamGames > GamesBeforeTheLimit;
}

bool PastAppearanceLimit(const PitcherRecord& pitcher, const GameSide& team, bool tourneyMode, bool exhibition)
{
    return PastAppearanceLimit(pitcher, team.SeasonGamesPlayed, team.TourneyGamesPlayed, tourneyMode, exhibition);
}
