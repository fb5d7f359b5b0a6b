// The five throws, each one draw of the program's dice.
#include "vocabulary/DiceThrows.h"

#include "vocabulary/Dice.h"

#include <algorithm>

int throwFromDraw(float u, int n)
{
    // In double precision the largest float below 1 still stays below n; the clamp keeps a
    // draw outside [0, 1) from a faulty source inside the range all the same.
    return std::clamp(int(double(u) * n) + 1, 1, n);
}

std::int16_t RandomRoll216(Dice& dice)
{
    return std::int16_t(throwFromDraw(dice.draw(), 216));
}

std::uint8_t RandomRoll36(Dice& dice)
{
    return std::uint8_t(throwFromDraw(dice.draw(), 36));
}

std::uint8_t RandomRoll100(Dice& dice)
{
    return std::uint8_t(throwFromDraw(dice.draw(), 100));
}

std::uint8_t RandomRoll50(Dice& dice)
{
    return std::uint8_t(throwFromDraw(dice.draw(), 50));
}

std::uint8_t RandomPercent(Dice& dice)
{
    return RandomRoll100(dice);
}
