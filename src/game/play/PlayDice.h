// The throws of a play beyond its chart number: the play dice thrown before each throw is
// settled, the error column, and the faces the three dice show for a chart number.
#pragma once

#include "state/game/Play.h"

#include <QString>

class GameRandom;

// The error column of a throw of 1..36 (two six-sided dice): 1 for 1..12, 2 for 13..23, 3 for
// 24..32, 4 for 33..35, 5 for 36.
std::uint8_t errorColumnForThrow(int thrown);

// Throws the play dice in the order the game draws them: PlayPercent1..3, FieldingRoll,
// OutErrorRoll, ErrorColumn, PlayPercent4..6, FielderChoicePercent, ErrorTypeRoll. The fielding
// side's `outErrorScale` (its era's) scales the chance that OutErrorRoll makes an out an error
// chance.
void RollPlayDice(GameRandom& random, PlayDice& dice, double outErrorScale = 1);

// Whether an out becomes an error chance on this OutErrorRoll: chart numbers 17 and 19, 4 of 216.
bool isOutErrorChance(int outErrorRoll);

// The OutErrorRoll of a throw of 1..216 under an era's scale of the out-error chance. The roll
// is the throw's chart number, except that round(4 x scale) of the 216 throws are error chances:
// those of 17 and 19 first, then the throws next to them; an error chance that the chart number
// is not becomes 17, and one that the scale took away 18. The copy that throws the dice sends
// the roll to the other, which reads it by isOutErrorChance alone.
std::uint8_t outErrorRollForThrow(int thrown, double outErrorScale);

// The three dice of a chart number: the tens die ("1".."3") and two unit dice ("0".."5") whose
// faces add up to its units digit, the pair picked by a presentation throw of 1..216. Empty
// texts for a chart number outside 10..39.
struct DiceFaces {
    QString tens, die1, die2;
};
DiceFaces diceFacesFor(int chartRoll, int facesThrow);
