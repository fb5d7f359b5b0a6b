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
// OutErrorRoll, ErrorColumn, PlayPercent4..6, FielderChoicePercent, ErrorTypeRoll.
void RollPlayDice(GameRandom& random, PlayDice& dice);

// The three dice of a chart number: the tens die ("1".."3") and two unit dice ("0".."5") whose
// faces add up to its units digit, the pair picked by a presentation throw of 1..216. Empty
// texts for a chart number outside 10..39.
struct DiceFaces {
    QString tens, die1, die2;
};
DiceFaces diceFacesFor(int chartRoll, int facesThrow);
