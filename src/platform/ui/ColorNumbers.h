// Colour numbers as the program stores them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

// The number of an RGB colour.
constexpr std::uint32_t rgbNumber(int red, int green, int blue)
{
    return std::uint32_t(red & 0xff) | (std::uint32_t(green & 0xff) << 8) | (std::uint32_t(blue & 0xff) << 16);
}
