// The five throws behind every random decision of the program.
#pragma once

#include <cstdint>

class Dice;

// A throw of 1..n from one draw u of the program's dice: the integer part of u x n, plus 1.
int throwFromDraw(float u, int n);

// 1..216: a plate appearance and every chart put in force, read as a chart number.
std::int16_t RandomRoll216(Dice& dice);
// 1..36: the error column (two six-sided dice).
std::uint8_t RandomRoll36(Dice& dice);
// 1..100: the percentage throws of a play and of chart generation.
std::uint8_t RandomRoll100(Dice& dice);
// 1..50: which variant of a sound plays.
std::uint8_t RandomRoll50(Dice& dice);
// 1..100: the computer manager's decisions; the same throw as RandomRoll100.
std::uint8_t RandomPercent(Dice& dice);
