// The game's random stream.
#include "game/seams/GameRandom.h"

#include "vocabulary/DiceThrows.h"

#include <chrono>

// Derives seeds by mixing and replays a stream to a saved position.
std::uint64_t gameSeed(std::uint64_t runSeed, std::int32_t gameId)
{
    // Through uint32, a GameID of -1 sets only the low 32 bits.
    return splitMix64(splitMix64(runSeed) ^ std::uint64_t(std::uint32_t(gameId)));
}

std::uint64_t clockSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return splitMix64(std::uint64_t(wall)) ^ splitMix64(std::uint64_t(steady) + 1);
}

SeededGameRandom::SeededGameRandom(const GameRandomPosition& at)
    : pcg_(at.seed)
    , seed_(at.seed)
    , draws_(at.draws)
{
    // Steps pcg_ directly because draws_ already holds these draws; roll would count them twice.
    for (std::uint64_t i = 0; i < at.draws; ++i)
        pcg_.next();
}

int SeededGameRandom::roll(int range)
{
    ++draws_;
    return throwFromDraw(pcg_.draw(), range);
}
