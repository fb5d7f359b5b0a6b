// Lineup changes during play, recorded in the score sheet and the box score.
#pragma once

#include "state/game/Side.h"

struct GameSide;
struct GameState;

// Records one lineup change of `side` at batting slot `slot` (10: the pitcher under the DH
// rule), made after the entering player was put into the side's lineup and its lineup details
// rebuilt. Whoever made it (the computer manager, the lineup window once per changed slot, the
// other machine) calls this. On the score sheet a batter who entered takes the slot's row (ID,
// position and rating, and unless the slot already holds his name alone, his run rating and his
// name after the others with the inning he came in: "Smith, Jones(7)"); a new pitcher gets his
// row in the pitching grid and his place in the slot's row (row 11 under the DH rule). Then the
// box score (ChangeBoxScore). `catcherORatingRule`: the league rule that adds a catcher's O
// rating to his "DR" cell. A slot outside 1..9 (or 10 under the DH rule) changes nothing and
// answers false.
bool AppendScoreSheet(GameState& game, Side side, int slot, bool useDH, bool catcherORatingRule);

// The box score's half of a lineup change: at a pitching change the starter's early win (15
// outs, his side ahead), every save mark of the side cleared, a new pitcher line from the lineup
// details with a save mark in a save situation, and for a reliever his starter's record; then the
// slot's active batting and fielding lines become inactive and new active lines are appended for
// whoever now holds it, except that a man who only changes position keeps his batting line (it
// takes the new position). The lists grow as needed; a slot without an active line only gains one.
void ChangeBoxScore(GameState& game, Side side, int slot, bool useDH);

// Whether a change at `slot` brings in a pitcher: slot 10 under the DH rule, or a slot whose
// player is a pitcher ("P") at the pitcher's position.
bool IsPitchingChange(const GameSide& side, int slot, bool useDH);

// Points the side's current pitcher line at the first starter's record ("S") of the same name,
// for the reliever's limit; 0 when there is none.
void FindStarterSlot(GameSide& side);
