// The bunt chart "Bt": one row of the bunt chart for the pending bunt, and the throw that settles
// the bunt.
#pragma once

#include "game/engine/Sheet.h"

class GameEngine;

// Puts the bunt chart's row BuntChartColumn in force for BuntType.
void PutBuntSheet(GameEngine& engine);
// Closes a resolved bunt (unless another machine's decision is awaited) and puts up the next sheet.
void CloseBuntPlay(GameEngine& engine);

class BuntSheet : public Sheet {
public:
    // Thrown at once in quick play and with 1-click results (on the machine holding control in
    // an internet game); a computer bunt thrown so halves that side's later bunt rolls in the
    // half-inning.
    void putInForce(GameEngine& engine) override;
    // Reads the cell (a missed bunt, a foul with two strikes, an out, a sacrifice or a hit),
    // resolves the bunt on the bases, narrates and closes the play, then puts up the next sheet:
    // the next batter's, the same batter's after a foul or a missed sacrifice, the bunt chart
    // again for another attempt, or the steal of home after a missed squeeze.
    void settle(GameEngine& engine) override;
};
