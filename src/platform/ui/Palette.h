// The program's colours as it stores them (0x00BBGGRR, red in the low byte): windows, charts and
// writers name a colour from here rather than spelling its number.
#pragma once

#include <cstdint>

namespace Palette {
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Red = 0x0000FF;
inline constexpr std::uint32_t Green = 0x00FF00;
inline constexpr std::uint32_t Blue = 0xFF0000;
inline constexpr std::uint32_t Yellow = 0x00FFFF;
inline constexpr std::uint32_t DarkBlue = 0x800000;
inline constexpr std::uint32_t DarkGreen = 0x004000;
inline constexpr std::uint32_t LightGreen = 0xC0FFC0;
inline constexpr std::uint32_t LightCyan = 0xFFFF80;
inline constexpr std::uint32_t DarkGrey = 0x404040;
inline constexpr std::uint32_t Grey = 0x808080;
inline constexpr std::uint32_t Silver = 0xC0C0C0;
inline constexpr std::uint32_t Orange = 0x0080FF;
inline constexpr std::uint32_t Brown = 0x003470;
inline constexpr std::uint32_t RoyalBlue = 0xC00000;
inline constexpr std::uint32_t MidGreen = 0x008C60;
// The background of the main window, the game screen's menu and the about box.
inline constexpr std::uint32_t MenuGreen = 0x003C20;
} // namespace Palette
