// The presentation's random stream.
#include "game/seams/PresentationRandom.h"

#include "game/seams/GameRandom.h"
#include "vocabulary/DiceThrows.h"

// Maps one generator draw to each throw, starting from a clock seed when none is given.
SeededPresentationRandom::SeededPresentationRandom()
    : pcg_(clockSeed())
{
}

int SeededPresentationRandom::roll(int range)
{
    return throwFromDraw(pcg_.draw(), range);
}
