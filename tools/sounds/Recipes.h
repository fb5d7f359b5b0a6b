// The program's sounds, each made from the signal models of Synth.h, and the list of the files
// they are written to.
#pragma once

#include "Synth.h"

#include <vector>

namespace sounds {

using synth::Samples;

// Dice: a throw onto the table, or shaken in a cup first.
enum class DiceThrow { OnTable, FromCup };
Samples dice(DiceThrow how);

// Bat on ball, from a foul tick to the solid hits, each louder and lower than the one before.
enum class BatContact { Tip, Hit, Solid1, Solid2, Solid3 };
Samples batOnBall(BatContact contact);
// The bat alone, before the peak level and the echo: for the sounds that add a crowd.
Samples batCrack(BatContact contact, synth::Noise& noise);

// The ball in a fielder's glove (1 to 3) and in the catcher's mitt (1, 2).
Samples gloveCatch(int variant);
Samples catcherMitt(int variant);

Samples swing();
Samples slide();
Samples thunk();

// Crowds: cheers by size, the cheer with a horn, the home run's crack and cheer, a base hit with
// the crowd rising, boos and the groan of a crowd let down.
enum class CheerSize { Medium, Cheering, Large };
Samples cheer(CheerSize size);
Samples cheerWithHorn();
Samples hitCrowdCheer();
Samples baseHit();
Samples boos();
Samples crowdDown();

// Tones: the game beep, the chat chime and the intro's organ phrase.
Samples gameBeep();
Samples chatBeep();
Samples intro();

struct Recipe {
    const char* file;
    Samples (*make)();
};
// Every file the program ships in "Sound Files", with what makes it.
const std::vector<Recipe>& recipes();

} // namespace sounds
