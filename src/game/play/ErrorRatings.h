// Errors and automatic outs: the kind of error, an out that becomes an error, the charged
// fielder's error rating, the error label, and the defence's automatic outs.
#pragma once

#include <QString>

class GameEngine;

// The kind of error for an ErrorTypeRoll of 10..39: "E" unless the special error rule is on, then
// "E+" (24, 34), "E++" (12, 18, 39), "ED" (23, 25, 33, 35) or "E".
QString errorKindFor(int errorTypeRoll, bool specialErrorRule);
// The row of the error-rating chart for a rating letter: A..H 1..8, J..N 9..13, P 14, R..Z
// 15..23; any other text (no letter, "I", "O", "Q") the row of "V", 19.
int errorRatingRow(const QString& letter);

// play.ErrorCode from play.Dice.ErrorTypeRoll and the league's special error rule.
void SetErrorRating(GameEngine& engine);
// Whether the out in play.ResultCode becomes an error: only with error ratings in use, outs that
// may become errors, and an OutErrorRoll of 17 or 19; then the fielder of the play is found and
// his rating decides. On return ErrorFielderPos names the fielder charged, or is empty.
void CheckOutBecomesError(GameEngine& engine);
// Whether the error charged to ErrorFielderPos stands: with error ratings in use, the fielding
// side's player at that position in the batting order is looked up (nobody there, as a pitcher who
// does not bat under the designated hitter, is rated by the row of V), and a green cell of his
// letter's row in the play's ErrorColumn empties ErrorFielderPos.
void ApplyFielderErrorRating(GameEngine& engine);
// Writes play.ErrorResult: the error charged ("E" in black on white, or the special kind in blue
// on yellow), or the out that stood on red.
void ShowErrorResult(GameEngine& engine);
// Settles a defence cell "D" of the pitcher's chart: play.ResultCode "G" (or "F" when automatic
// outs may go to an outfielder and one fields it) when the chart number is one of the fielding
// side's automatic outs (10..15), else " ".
void CheckAutoOut(GameEngine& engine);
