// The program's real dice.
#pragma once

#include "vocabulary/Dice.h"

#include <cstdint>

// A PCG generator seeded from the clock once; before each draw the time of day is mixed into
// its state, so draws within one clock reading still differ.
class ClockDice : public Dice {
public:
    ClockDice();
    float draw() override;

private:
    std::uint32_t next();

    std::uint64_t state_;
};
