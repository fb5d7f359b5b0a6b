// Dice from a seed.
#include "vocabulary/SeededDice.h"

// Each throw steps a 64-bit state and scrambles the old one into 32 bits, so the seed alone fixes
// the sequence.
SeededDice::SeededDice(std::uint64_t seed)
    : state_(seed + 0x853c49e6748fea9bULL)
{
    next();
}

float SeededDice::draw()
{
    // The top 24 bits fit a float exactly: the largest gives 16777215/16777216, below 1.
    return float(next() >> 8) * (1.0f / 16777216.0f);
}

std::uint32_t SeededDice::next()
{
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = std::uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}
