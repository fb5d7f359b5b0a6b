// The colours of chart cells.
#pragma once

#include <cstdint>

// Cell colours of the charts, compared by these exact values.
namespace ChartColour {
inline constexpr std::uint32_t Green = 65280; // hit, swing, safe
inline constexpr std::uint32_t Blue = 16711680; // strikeout, no event
inline constexpr std::uint32_t Red = 255; // an out that may become an error
inline constexpr std::uint32_t Yellow = 65535; // walk, hit by pitch, wild pitch, passed ball, Yellow X
inline constexpr std::uint32_t White = 16777215;
inline constexpr std::uint32_t RolledHeader = 16744576; // the header cell of the rolled chart number
} // namespace ChartColour
