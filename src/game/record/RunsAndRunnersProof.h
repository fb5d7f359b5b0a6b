// Whether a game's runs and runners agree with one another.
#pragma once

#include <QStringList>

struct GameState;

// The faults of a game's runs and runners once a play has been closed (or the game is over), one
// text each; none when they agree. For each side:
// - its runs in the line score equal its runs by innings, the R of its batting lines and the runs
//   charged to the other side's pitchers, and each of those pitchers has between 0 and his runs
//   earned;
// - each base holds 0 or a batting slot 1..9 whose batting line is active, and no slot stands on
//   two bases;
// - while the game goes on, the runners the other side's pitchers answer for are its runners on
//   base (a walk-off leaves its runners where they stood).
QStringList RunsAndRunnersFaults(const GameState& game);
