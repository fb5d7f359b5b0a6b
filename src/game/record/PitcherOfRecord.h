// The pitchers of record for the win and the loss, and the save, as runs score.
#pragma once

struct GameState;

// Moves the win, loss and save marks after the side at bat scored `runsOnPlay` runs (already in
// the line score and charged to the pitchers). A lead taken makes the batting side's current
// pitcher the pitcher of record for the win (its starter only after 15 outs; a starter keeps no
// loss once his side is ahead) and the fielding side's pitcher who let in the runs the lead needed
// the one for the loss; earlier pitchers of both sides lose their marks. A tie clears both current
// pitchers. A save mark of the batting side's current pitcher stays only while his side leads.
void PitcherOfRecord(GameState& game, int runsOnPlay);
