// The end of a play, of a half-inning and of the game.
#pragma once

class GameEngine;

// After every settled play: the line score of the inning; the win mark of a relief pitcher whose
// side has gone ahead; the end of the game (the home team ahead in the 9th inning or later at
// once, a walk-off to be acknowledged unless in quick play; the visitors ahead after the home
// half of the 9th or later; the home team ahead after the top of the 9th, its half not played);
// and at three outs the change of sides: the starter's win mark after 15 outs, runners left on
// base, the next batter (not after a runner caught stealing or picked off), the new half-inning's
// state, a pending reminder, and the stamina throw due. Extra innings go on without limit.
void CheckEndOfInning(GameEngine& engine);

// Moves the batting side on to its next batter, 9 wrapping to 1; not in the play that changed
// sides, not once the game is over, and not when quick play has just stopped.
void AdvanceBattingOrder(GameEngine& engine);

// Ends a decided game: its playing time, the losing side's save mark taken away, and after a
// walk-off the announcement that waits for the next play control. The game is over from here on.
void EndGame(GameEngine& engine);

// Clears the save mark of the first pitcher holding it on a side that lost after using more than
// one pitcher.
void ClearLosingSaveMark(GameEngine& engine);
