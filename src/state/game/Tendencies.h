// The computer manager's seven tendencies of one side, as the team's ComputerManager row holds
// them: 1 makes a move most likely, 3 least likely.
#pragma once

#include <cstdint>

struct Tendencies {
    std::uint8_t Bunting = 0;
    std::uint8_t BaseStealing = 0;
    std::uint8_t BaseRunning = 0;
    std::uint8_t PinchHitting = 0;
    std::uint8_t PinchRunning = 0;
    std::uint8_t RelieverUsage = 0;
    std::uint8_t DefensiveSubs = 0; // read and kept; no rule uses it
    bool operator==(const Tendencies&) const = default;
};
