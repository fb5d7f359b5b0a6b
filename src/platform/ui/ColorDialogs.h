// Choosing a colour; a seam that tests replace with scripted choices.
#pragma once

#include <cstdint>
#include <optional>

class ColorDialogs {
public:
    virtual ~ColorDialogs() = default;
    // The colour dialog opened on `current`; the colour chosen, or nothing when the user cancels.
    // Colours are colour numbers (0x00BBGGRR).
    virtual std::optional<std::uint32_t> chooseColor(std::uint32_t current) = 0;
};
