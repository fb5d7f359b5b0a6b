// The game's random stream.
#include "game/seams/GameRandom.h"

#include "game/data/DiceThrows.h"

#include <chrono>

std::uint64_t gameSeed(std::uint64_t runSeed, std::int32_t gameId)
{
    return splitMix64(splitMix64(runSeed) ^ std::uint64_t(std::uint32_t(gameId)));
}

std::uint64_t clockSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return splitMix64(std::uint64_t(wall)) ^ splitMix64(std::uint64_t(steady) + 1);
}

int SeededGameRandom::roll(int range)
{
    return throwFromDraw(pcg_.draw(), range);
}
