// The colours of chart cells.
#pragma once

#include "platform/ui/Palette.h"

#include <cstdint>

// Cell colours of the charts, compared by these exact values.
namespace ChartColour {
inline constexpr std::uint32_t Green = Palette::Green; // hit, swing, safe
inline constexpr std::uint32_t Blue = Palette::Blue; // strikeout, no event
inline constexpr std::uint32_t Red = Palette::Red; // an out that may become an error
inline constexpr std::uint32_t Yellow = Palette::Yellow; // walk, hit by pitch, wild pitch, passed ball, Yellow X
inline constexpr std::uint32_t White = Palette::White;
inline constexpr std::uint32_t RolledHeader = 16744576; // the header cell of the rolled chart number
} // namespace ChartColour
