// The two throws of chart generation, drawn from the program's dice.
#pragma once

class Dice;

class GenerationThrows {
public:
    explicit GenerationThrows(Dice& dice)
        : dice_(dice)
    {
    }

    // 1..100: which scan order a placement takes (the game's RandomRoll100).
    int percent();
    // 1..216: which of two symbols a cell gets (the game's RandomRoll216).
    int chart216();

private:
    Dice& dice_;
};
