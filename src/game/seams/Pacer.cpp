// Pauses on the program's waits.
#include "game/seams/Pacer.h"

#include "platform/ui/Waits.h"

void WaitsPacer::pause(double seconds, PauseKind)
{
    if (seconds > 0)
        waits_.wait(seconds, false);
}
