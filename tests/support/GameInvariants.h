// The facts every game keeps while it is played and when it ends, for tests that play whole games:
// on top of the box score's proof, the bounds of the game's state and the outs the pitchers answer
// for.
#pragma once

#include "state/game/ChartSheet.h"

#include <QStringList>

struct GameState;

// After a settled play: the inning, half, outs, batter up, runners and chart number in range;
// every out of the game recorded by a pitcher of the side in the field and put out by one of its
// fielders; and the box score's proof.
QStringList PlayInvariantFaults(const GameState& game);

// A sheet just put in force: a known sheet, and fewer than three outs while the game goes on.
QStringList SheetInvariantFaults(const GameState& game, ChartSheet sheet);

// The finished game: over, won by the side with more runs, the decision marks of a finished game,
// and the home ninth left out only when the home team led after the top of the ninth.
QStringList EndOfGameFaults(const GameState& game);
