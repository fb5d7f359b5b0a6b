// The five throws, each one draw of the program's dice.
#include "game/data/DiceThrows.h"

#include "program/Program.h"

#include <algorithm>

int throwFromDraw(float u, int n)
{
    // In double precision the largest float below 1 still stays below n; the clamp keeps a
    // draw outside [0, 1) from a faulty source inside the range all the same.
    return std::clamp(int(double(u) * n) + 1, 1, n);
}

std::int16_t RandomRoll216(Program& program)
{
    return std::int16_t(throwFromDraw(program.dice().draw(), 216));
}

std::uint8_t RandomRoll36(Program& program)
{
    return std::uint8_t(throwFromDraw(program.dice().draw(), 36));
}

std::uint8_t RandomRoll100(Program& program)
{
    return std::uint8_t(throwFromDraw(program.dice().draw(), 100));
}

std::uint8_t RandomRoll50(Program& program)
{
    return std::uint8_t(throwFromDraw(program.dice().draw(), 50));
}

std::uint8_t RandomPercent(Program& program)
{
    return RandomRoll100(program);
}
