// Play resolution on a game engine: the sheets that settle a plate appearance and the frame every
// throw starts with.
#pragma once

class GameEngine;

// Registers the pitcher's chart "P", the batter's chart "B", the walk/strikeout sub-chart "BBSO",
// the manager-decision chart "M", the stamina chart "PS", the Yellow X charts "X" and "XI", the
// stolen-base chart "S" and the bunt chart "Bt"; the decisions made before each pitch (the
// computer managers' moves, the offence's steal and bunt) and those of the Bunt and Steal
// buttons; the throw frame (the play dice, the resets, the intentional walk) and the step that
// applies a lineup change made during play (ApplyLineupChange). Call once per engine before
// start() or resume().
void registerPlayResolution(GameEngine& engine);
