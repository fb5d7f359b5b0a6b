// What the field animation and the game's sounds keep from one play to the next.
#pragma once

struct AnimationMemory {
    // The step count of the last movement; a few movements start from it.
    int StepCount = 0;
    // The last presentation throw made for a sound (1..50); the pickoff's lead reads it.
    int WorkRoll = 0;
    // The batter's speed factors, kept when a batter's run rating is outside 0..5.
    double BatterFastFactor = 0.91;
    double BatterSlowFactor = 1.6;
    // The last animation's crowd has cheered its runs already.
    bool CrowdSoundPlayed = false;
};
