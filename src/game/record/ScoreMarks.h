// The score sheet's marks of each settled play and of the runners.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <cstdint>

class ScoreSheet;
struct GameSide;
struct GameState;
struct Play;

// Writes the settled play into the score sheet, after the box score has recorded it: the mark
// in the batter's cell of the inning (after a mark already there with a comma; "HR^" when the
// cell holds only his run), one "#" per run batted in (1 to 4), and the fielding side's pitchers'
// figures. The mark is worked out on its own ("DP" for the squeeze double-up, the error's kind
// under the special error rule, `specialErrorRule`): play.ResultCode stays as the play left it.
// Clears play.RbiForScoreSheet. Does nothing once the game is over or while quick play waits at
// its stop.
void MarkScoreSheet(GameState& game, bool specialErrorRule);

// Writes the fielding side's pitchers' figures alone, for a play between pitches that leaves no
// mark (a steal, a balk): a run it scores is on the pitcher's line at once, even when it ends the
// game. Does nothing when MarkScoreSheet would do nothing.
void WriteScoreSheetPitching(GameState& game);

// The mark of the settled play: its result code, "DP" for the squeeze double-up, and the error
// chart's code for "E" under the special error rule.
QString scoreSheetMark(const Play& play, bool specialErrorRule);

// Appends a runner's mark ("^" scored, "s" stole, "c" caught stealing) to the batting grid of
// `batting`, in the cell of `inning` on the row (1..9) of the player `playerID`, his batting `slot`
// when that row holds him; nothing when no row holds him.
void AppendRunnerMark(
    ScoreSheet& sheet, Side batting, int inning, int slot, std::int32_t playerID, const QString& mark);

// Writes the innings pitched of the side's pitcher `number` (1 for its starter) into its row.
void WriteInningsPitched(ScoreSheet& sheet, Side side, const GameSide& team, int number);
