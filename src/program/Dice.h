// The source of every random number of the program: a seam that tests replace with a script.
#pragma once

#include <cstdint>

class Dice {
public:
    virtual ~Dice() = default;
    // One number u, uniform with 0 <= u < 1, in single precision.
    virtual float draw() = 0;
};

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
