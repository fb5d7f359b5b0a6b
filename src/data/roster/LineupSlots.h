// Clearing the batting slots of a lineup before a window fills them anew.
#pragma once

struct LineupDetails;

// For slots 1..9: PlayerName and BuntRating empty, Position and ErrorRating blank,
// PositionRating and RunRating 0; both catcher flags false. The slots' players, batting sides
// and the record's other fields stay.
void ClearLineupSlots(LineupDetails& details);
