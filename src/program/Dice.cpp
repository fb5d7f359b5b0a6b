// The real dice: a PCG generator mixed with the time of day at every draw.
#include "program/Dice.h"

#include <QTime>

#include <bit>
#include <chrono>

namespace {

constexpr std::uint64_t PcgMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t PcgIncrement = 1442695040888963407ULL;

// Spreads the bits of a value over the whole word, so that close clock readings differ widely.
std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The time of day in seconds since midnight, fraction included, as a single-precision number.
float secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace

ClockDice::ClockDice()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    state_ = splitMix(std::uint64_t(now)) ^ splitMix(std::uint64_t(steady) + 1);
    next();
}

std::uint32_t ClockDice::next()
{
    const std::uint64_t old = state_;
    state_ = old * PcgMultiplier + PcgIncrement;
    const auto xorShifted = std::uint32_t(((old >> 18) ^ old) >> 27);
    const auto rotation = unsigned(old >> 59);
    return std::rotr(xorShifted, int(rotation));
}

float ClockDice::draw()
{
    // The clock is folded into the state, not put in its place: a reading that has not changed
    // since the last draw moves the generator on instead of repeating it.
    state_ ^= splitMix(std::bit_cast<std::uint32_t>(secondsSinceMidnight()));
    // The top 24 bits make a float in [0, 1) exactly.
    return float(next() >> 8) * (1.0f / 16777216.0f);
}
