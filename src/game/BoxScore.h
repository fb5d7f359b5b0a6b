// Setting up both sides' box scores at the start of a game.
#pragma once

struct GameState;

// For the visitors and then the home team, from their lineup details: batting and fielding
// lines for slots 1..9 (and line 10, the pitcher at "P " in slot 10, when useDH is on), all
// active, and pitcher line 1 with the starting pitcher. Replaces whatever lines the sides held.
void SetupBoxScore(GameState& game, bool useDH);

class GameEngine;

// Records the settled play in the box score. A stand-in until the box score is kept play by play:
// it counts the batting side's hits and the fielding side's errors for the line score, charges the
// error to the fielding line at the charged position (widened: "C" is the catcher's "C "; a
// position nobody holds charges nobody), and gives the fielding side's current pitcher the runners
// now on base (left on base at three outs).
void UpdateBoxScore(GameEngine& engine);
