// The playing time's split.
#include "game/gameover/GameTime.h"

#include <cmath>

// Rounds once, then splits the whole seconds, with negative time taken as zero: 3661.5 gives
// 1:01:02.
PlayTime SplitGameTime(double gameSeconds)
{
    const long long whole = std::llrint(std::nearbyint(gameSeconds < 0 ? 0.0 : gameSeconds));
    PlayTime time;
    time.hours = int(whole / 3600);
    time.minutes = int(whole % 3600 / 60);
    time.seconds = int(whole % 60);
    return time;
}
