// The state a report window shows itself in: the saved one, maximised on a narrow screen.
#pragma once

#include <cstdint>

// Screens narrower than this show the report windows maximised.
inline constexpr int NarrowReportScreenWidth = 1152;

// What a narrow screen does to a minimised window: most windows stay minimised, one is
// maximised whatever its state.
enum class NarrowScreenRule { MaximiseUnlessMinimised, MaximiseAlways };

// The state (0 normal, 1 minimised, 2 maximised) a window in `state` takes on a screen of that
// width.
std::uint8_t settledReportState(std::uint8_t state, int screenWidth, NarrowScreenRule rule);
