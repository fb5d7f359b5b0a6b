// Dice from a seed: the same seed throws the same numbers, so a run can be repeated.
#pragma once

#include "vocabulary/Dice.h"

#include <cstdint>

// A PCG generator from a seed.
class SeededDice : public Dice {
public:
    explicit SeededDice(std::uint64_t seed);
    float draw() override;

private:
    std::uint32_t next();

    std::uint64_t state_;
};
