// The throws that decide a game, drawn in the order the rules draw them, from one stream per
// game; dice faces and sounds draw from PresentationRandom instead, so they never change a game.
#pragma once

#include "game/seams/Pcg32.h"

#include <cstdint>
#include <optional>

// Where a seeded stream stands: its seed and the draws made from it. A saved game keeps it, so
// that the resumed game throws on as the unbroken game would have.
struct GameRandomPosition {
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;
    bool operator==(const GameRandomPosition&) const = default;
};

class GameRandom {
public:
    virtual ~GameRandom() = default;
    // One throw of 1..range (216, 100, 50 or 36).
    virtual int roll(int range) = 0;
    // The stream's position; nothing for a stream that cannot be resumed (a scripted one).
    virtual std::optional<GameRandomPosition> position() const { return std::nullopt; }
};

inline std::int16_t RandomRoll216(GameRandom& random)
{
    return std::int16_t(random.roll(216));
}
inline std::uint8_t RandomRoll36(GameRandom& random)
{
    return std::uint8_t(random.roll(36));
}
inline std::uint8_t RandomRoll100(GameRandom& random)
{
    return std::uint8_t(random.roll(100));
}
inline std::uint8_t RandomRoll50(GameRandom& random)
{
    return std::uint8_t(random.roll(50));
}
// The computer manager's decisions: the same throw as RandomRoll100.
inline std::uint8_t RandomPercent(GameRandom& random)
{
    return RandomRoll100(random);
}

// A game's seed from the seed of a run of games and the game's GameID: the same run seed plays
// every game of the run the same way, and one game can be replayed alone from the run seed.
std::uint64_t gameSeed(std::uint64_t runSeed, std::int32_t gameId);
// A run seed from the clock, for games nobody asked to repeat.
std::uint64_t clockSeed();

// Seeded once; each throw is one draw turned into 1..range as the program's dice turn theirs.
class SeededGameRandom : public GameRandom {
public:
    explicit SeededGameRandom(std::uint64_t seed)
        : pcg_(seed)
        , seed_(seed)
    {
    }
    // The stream of a saved position: seeded, then moved on by its draws.
    explicit SeededGameRandom(const GameRandomPosition& at);
    int roll(int range) override;
    std::uint64_t seed() const { return seed_; }
    std::optional<GameRandomPosition> position() const override { return GameRandomPosition{seed_, draws_}; }

private:
    Pcg32 pcg_;
    std::uint64_t seed_;
    std::uint64_t draws_ = 0;
};
