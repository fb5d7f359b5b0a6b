// What one side's posting reads before it writes, and what it makes of the game.
#pragma once

#include "game/posting/HeldRows.h"
#include "game/posting/SeasonRows.h"
#include "game/posting/TeamRowPosting.h"
#include "state/game/GameOverState.h"
#include "state/game/PostedLines.h"

#include <cstdint>
#include <vector>

struct SidePostingData {
    // Read by the check before anything is written.
    TeamSeasonRow team;
    std::vector<BatterSeasonRow> batters; // one per roster record, in roster order
    std::vector<PitcherSeasonRow> pitchers;
    // Made by the posting.
    std::vector<PostedBatterLine> batterLines;
    std::vector<PostedPitcherLine> pitcherLines; // pitchers' batting lines, then the pitching lines
    std::vector<WrittenPlayerRow> writtenBatters;
    std::vector<WrittenPlayerRow> writtenPitchers;
    HeldFielding fielding; // in a batch: the club's fielding rows as the posting leaves them
    std::int16_t seriesWins = 0;
    GameResult result = GameResult::Tied;
};
