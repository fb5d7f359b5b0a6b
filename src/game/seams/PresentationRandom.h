// The random choices that only change what is seen and heard: dice faces, crowd and hit sounds,
// the sound between innings. A stream of its own, so that a seeded game plays the same with or
// without windows, sound or animation.
#pragma once

#include "game/seams/Pcg32.h"

class PresentationRandom {
public:
    virtual ~PresentationRandom() = default;
    // One choice of 1..range.
    virtual int roll(int range) = 0;
};

// Seeded once, from the clock unless a seed is given.
class SeededPresentationRandom : public PresentationRandom {
public:
    SeededPresentationRandom();
    explicit SeededPresentationRandom(std::uint64_t seed)
        : pcg_(seed)
    {
    }
    int roll(int range) override;

private:
    Pcg32 pcg_;
};
