// The source of every random number of the program: a seam that tests replace with a script.
#pragma once

class Dice {
public:
    virtual ~Dice() = default;
    // One number u, uniform with 0 <= u < 1, in single precision.
    virtual float draw() = 0;
};
