// What the guest gathers of a resumed game before it puts any of it into its game: the state
// record, the box-score lines of each side and the five score-sheet grids.
#pragma once

#include "net/startup/records/ResumedGameRecords.h"

#include <array>
#include <vector>

struct ResumedGameParts {
    ResumedGameMessage state;
    // Visitors first; sized by the state record's counts.
    std::array<std::vector<GameBatterEntry>, 2> batting;
    std::array<std::vector<GameFielderEntry>, 2> fielding;
    std::array<std::vector<UsedPitcherSlot>, 2> pitching;
    std::array<SavedScoreGrid, 5> sheet;

    // Sizes the lines as the state record counts them.
    void sizeFrom(const ResumedGameMessage& received);
};

// Puts a complete resumed game into the game the guest received: where it stands, its box-score
// lines, its score sheet, its state by name and the chart in force, as resuming the saved game
// puts them on the host.
void applyResumedGame(GameState& game, const ResumedGameParts& parts);
