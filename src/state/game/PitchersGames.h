// A side's pitchers' games: a man who pitched, went to another position and came back to the
// mound pitched one game, whose turns on the mound make one line.
#pragma once

#include "state/game/BoxScoreLines.h"

#include <optional>
#include <vector>

struct PitchersGame {
    const UsedPitcherSlot* first = nullptr; // his first turn, one of the side's lines
    // His turns' counters summed, the marks and rest reminder any of them holds, the type he
    // first entered on and the injury of his last turn that holds one; only when he came back.
    std::optional<UsedPitcherSlot> summed;
    bool started = false; // his first turn began the game

    const UsedPitcherSlot& line() const { return summed ? *summed : *first; }
};

// One game for each man of the side's pitching lines, in the order they first took the mound.
std::vector<PitchersGame> PitchersGames(const std::vector<UsedPitcherSlot>& turns);

// The whole game of the man of `turn`, one of `turns`.
UsedPitcherSlot WholeGameOf(const std::vector<UsedPitcherSlot>& turns, const UsedPitcherSlot& turn);

// The outs the man of `turn` (one of `turns`) pitched over all his turns, and whether any turn
// showed his rest reminder: what the reliever's limits read after every play, copying no line.
int OutsOfWholeGame(const std::vector<UsedPitcherSlot>& turns, const UsedPitcherSlot& turn);
bool RestReminderShownInGame(const std::vector<UsedPitcherSlot>& turns, const UsedPitcherSlot& turn);
