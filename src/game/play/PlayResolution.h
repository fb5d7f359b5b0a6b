// Play resolution on a game engine: the sheets that settle a plate appearance and the frame every
// throw starts with.
#pragma once

class GameEngine;

// Registers the pitcher's chart "P", the batter's chart "B", the walk/strikeout sub-chart "BBSO"
// and the manager-decision chart "M", the throw frame (the play dice, the resets, the intentional
// walk) and the step that applies a lineup change made during play (ApplyLineupChange). Call once
// per engine before start() or resume().
void registerPlayResolution(GameEngine& engine);
