// The end of a play, of a half-inning and of the game.
#pragma once

#include <cstdint>
#include <limits>

class GameEngine;

// Charts and league rules can leave a side no way to score, or the fielders no way to make an
// out. Rather than go on for ever, or past what its counts hold, a game stops undecided (see
// GameState::GameCannotGoOn) when it is still tied after the last inning it counts (a byte), or
// once a side has come to the plate as often as its box score counts (16 bits).
constexpr int LastCountedInning = std::numeric_limits<std::uint8_t>::max();
constexpr int MostCountedPlateAppearances = std::numeric_limits<std::int16_t>::max();

// After every settled play: the line score of the inning; the win mark of a relief pitcher whose
// side has gone ahead; the end of the game (the home team ahead in the 9th inning or later at
// once, a walk-off to be acknowledged unless in quick play; the visitors ahead after the home
// half of the 9th or later; the home team ahead after the top of the 9th, its half not played);
// and at three outs the change of sides: the starter's win mark after 15 outs, runners left on
// base, the next batter (not after a runner caught stealing or picked off), the new half-inning's
// state, a pending reminder, and the stamina throw due. Past the limits above the game cannot go
// on.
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
