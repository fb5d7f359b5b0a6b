// Counting a game into stored totals: the sums keep to the width of the field they are stored in.
#pragma once

#include <cstdint>

enum class FieldWidth { Byte, Integer, Long };

// Raises DbError(Overflow) when `value` does not fit a field of that width.
void requireFits(std::int64_t value, FieldWidth width, const char* field);

// Adds `amount` to a total kept in a 16-bit field. Raises DbError(Overflow) when the sum leaves
// the field's range, so that a posting stops before anything wrong is stored. Inline: a posting
// adds about a thousand counts a game.
inline void addCount(std::int16_t& total, int amount)
{
    const std::int64_t sum = std::int64_t(total) + amount;
    if (sum < INT16_MIN || sum > INT16_MAX) [[unlikely]]
        requireFits(sum, FieldWidth::Integer, "a counter");
    total = std::int16_t(sum);
}
