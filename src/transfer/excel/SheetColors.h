// The fill and font colours an import worksheet marks its cells with, as colour numbers
// (0x00BBGGRR), and the stored form of a sheet's colour.
#pragma once

#include "platform/ui/Palette.h"

#include <cstdint>

namespace sheetColor {
constexpr std::uint32_t Red = Palette::Red;
constexpr std::uint32_t Green = Palette::Green;
constexpr std::uint32_t Yellow = Palette::Yellow;
constexpr std::uint32_t Blue = Palette::Blue;
constexpr std::uint32_t White = Palette::White; // what a cell without fill reads
constexpr std::uint32_t PaleGreenA = 7469470;
constexpr std::uint32_t PaleGreenB = 13434828;
constexpr std::uint32_t PaleGreenC = 6881207;
constexpr std::uint32_t LightYellow = 13434879;
constexpr std::uint32_t OliveGreenFont = 52377;
constexpr std::uint32_t DarkGreenFont = 3381555;
} // namespace sheetColor

// The three pale greens become green and the light yellow becomes yellow; every other colour
// stays as it is.
std::uint32_t NormalizeSheetColor(std::uint32_t color);

// Green or one of the three pale greens.
bool isGreenShade(std::uint32_t color);
// Yellow or light yellow.
bool isYellowShade(std::uint32_t color);

// A bunt rating of "A" marked by a cell's colours: an olive, dark green or green font (a batter's
// run cell takes the pale green fonts too, a pitcher's steal cell does not) or a fill of green or
// the pale greens B and C (a pale green A fill does not count).
enum class PaleGreenFonts { Count, DoNotCount };
bool marksBuntA(std::uint32_t fontColor, std::uint32_t fillColor, PaleGreenFonts paleGreenFonts);
