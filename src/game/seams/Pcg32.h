// A small PCG generator for the game's random streams: seeded once, then never reseeded.
#pragma once

#include <bit>
#include <cstdint>

class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed)
        : state_(seed + Increment)
    {
        next();
    }

    std::uint32_t next()
    {
        const std::uint64_t old = state_;
        state_ = old * Multiplier + Increment;
        const auto xorShifted = std::uint32_t(((old >> 18) ^ old) >> 27);
        return std::rotr(xorShifted, int(old >> 59));
    }

    // A number u with 0 <= u < 1 in single precision, as the dice draw it.
    float draw() { return float(next() >> 8) * (1.0f / 16777216.0f); }

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t Increment = 1442695040888963407ULL;
    std::uint64_t state_;
};

// Spreads the bits of a value over the whole word, so that close seeds give unrelated streams.
constexpr std::uint64_t splitMix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}
