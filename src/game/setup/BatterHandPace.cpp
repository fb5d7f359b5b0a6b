// A batter's starts against the opposing starter's hand.
#include "game/setup/BatterHandPace.h"

#include "game/setup/ActualUsageRule.h"
#include "state/game/GameSide.h"

#include <algorithm>
#include <cmath>

std::optional<BatterHandPace> BatterHandPace::of(
    const GameSide& side, const StartsByHand& played, std::int32_t opposingThrows)
{
    // The lines count every starting place of the club's games in the game log; their shares by
    // hand are the club's shares of its games against each hand. The game log is the season's
    // schedule, which may hold fewer games than the club's real season (one league's games).
    std::array<qint64, 2> places{};
    for (const ActualBattingUsage& line : side.ActualStats)
        for (std::size_t h = 0; h < 2; ++h)
            places[h] += std::max<int>(line.Starts[h], 0);
    const int games = played.scheduled > 0 ? played.scheduled : side.ActualTeamGames;
    if (places[0] + places[1] <= 0 || games <= 0)
        return std::nullopt;
    const int hand = HandIndex(opposingThrows);
    const double share = double(places[std::size_t(hand)]) / double(places[0] + places[1]);
    return BatterHandPace(side, played, hand, int(std::lround(share * games)));
}

BatterHandPace::BatterHandPace(const GameSide& side, const StartsByHand& played, int hand, int clubReal)
    : side_(side)
    , played_(played)
    , hand_(hand)
    , clubReal_(clubReal)
{
}

bool BatterHandPace::atPace(const BatterRecord& batter) const
{
    const ActualBattingUsage* line = RealBattingLine(side_, batter);
    const auto h = std::size_t(hand_);
    return line && AtPace(played_.startsOf(batter.playerID)[h], line->Starts[h], played_.games[h], clubReal_);
}

double BatterHandPace::startsShort(const BatterRecord& batter) const
{
    const ActualBattingUsage* line = RealBattingLine(side_, batter);
    if (!line || clubReal_ <= 0)
        return 0;
    const auto h = std::size_t(hand_);
    return double(line->Starts[h]) * (played_.games[h] + 1) / clubReal_ - played_.startsOf(batter.playerID)[h];
}

bool BatterHandPace::designatedHitterOnly(const BatterRecord& batter) const
{
    const ActualBattingUsage* line = RealBattingLine(side_, batter);
    return line && line->Starts[std::size_t(hand_)] > 0
        && std::all_of(line->FieldingPOS.begin(), line->FieldingPOS.end(),
            [](const QString& position) { return position.trimmed().isEmpty(); });
}
