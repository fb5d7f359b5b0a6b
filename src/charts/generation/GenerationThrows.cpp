// The two throws of chart generation, drawn from the program's dice.
#include "charts/generation/GenerationThrows.h"

#include "program/Dice.h"
#include "vocabulary/DiceThrows.h"

int GenerationThrows::percent()
{
    return throwFromDraw(dice_.draw(), 100);
}

int GenerationThrows::chart216()
{
    return throwFromDraw(dice_.draw(), 216);
}
