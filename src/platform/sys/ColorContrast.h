// How well one colour reads on another, for colour numbers 0x00BBGGRR: the contrast ratio of
// text and background as the eye sees it, a text colour chosen for a background, and a dimmed
// text colour.
#pragma once

#include <cstdint>

// The relative luminance of a colour: 0 for black to 1 for white.
double relativeLuminance(std::uint32_t color);

// The contrast ratio of two colours: 1 for the same colour, 21 for black on white.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// `preferred` when it reads on `back` at least at the `minimum` ratio; else black or white,
// whichever reads better there. A system colour (top bit set) is taken as it is.
std::uint32_t readableTextColor(std::uint32_t back, std::uint32_t preferred, double minimum);

// The colour `share` (0 to 1) of the way from `back` to `fore`: text that stands out from its
// background less than `fore` does.
std::uint32_t blendedColor(std::uint32_t back, std::uint32_t fore, double share);
