// Clearing the batting slots of a lineup before a window fills them anew.
#include "data/roster/LineupSlots.h"

#include "state/game/LineupDetails.h"

void ClearLineupSlots(LineupDetails& details)
{
    for (int slot = 1; slot <= 9; ++slot) {
        details.PlayerName[slot].clear();
        details.Position[slot] = QStringLiteral("  ");
        details.BuntRating[slot].clear();
        details.ErrorRating[slot] = QStringLiteral(" ");
        details.PositionRating[slot] = 0;
        details.RunRating[slot] = 0;
    }
    details.CatcherIRating = false;
    details.CatcherORating = false;
}
