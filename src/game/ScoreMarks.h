// The score sheet's mark of each settled play.
#pragma once

class GameEngine;

// Writes the mark of the settled play into the batting grid of the side at bat, in the batter's
// row and the inning's column. The mark is worked out on its own: play.ResultCode stays as the play
// left it. For now it marks nothing.
void MarkScoreSheet(GameEngine& engine);
