// Whether a game's box score proves: its lines agree with one another and with the line score.
#pragma once

#include <QStringList>

struct GameState;

// The faults of a game's box score once a play has been closed (or the game is over), one text
// each; none when it proves. For each side at bat against the other side's pitchers:
// - every plate appearance is accounted for: AB + BB + HBP + SH + SF of its batting lines equals
//   its runs, plus its runners left on base, plus the runners the pitchers still answer for
//   (still on base, or on base when a walk-off ended the game), plus the pitchers' outs;
// - the pitchers' batters faced are those plate appearances;
// - hits, home runs, walks, strikeouts and hit batsmen of its lines are those of the pitchers,
//   and its hits those of the line score;
// - the other side's errors in the line score are those of its fielding lines;
// - every batting line's man in its slot has fielding lines (one a position he played there) and
//   every fielding line a batting line, one active line of each in every slot;
// - its runs and runners agree (RunsAndRunnersFaults).
// A fielding credit that found nobody at its position is a fault too.
QStringList BoxScoreFaults(const GameState& game);

// The faults of a finished game: those above, and its decision: the game is over and won, one
// pitcher of the winners holds the win mark and one of the losers the loss mark, nobody else holds
// either, and at most one save mark is held, by a winner other than the winning pitcher.
QStringList FinishedGameFaults(const GameState& game);
