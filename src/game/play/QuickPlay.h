// Quick play within a game: the computer plays both sides through a chosen inning or to the end,
// hidden behind its progress or, in spectator mode, in view.
#pragma once

#include "game/seams/Prompter.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class GameEngine;

struct QuickPlayOption {
    QString text; // "Quick Play thru 5th Inning", "Quick Play remainder of game"
    std::uint8_t stopInning = 0; // 0: to the end of the game
};

// The options from inning `inning` on: through the 3rd to the 8th inning for each not yet
// passed, then the remainder of the game.
std::vector<QuickPlayOption> QuickPlayOptions(int inning);

// Starts quick play with the chosen option's stop inning: the six roles kept in SavedRoles and
// all given to the computer, both sides' tendencies read again, quick play (or spectator mode)
// on, and the pitcher's chart put in force, which plays on by itself. Without a choice nothing
// changes and the answer is the refusal to show.
[[nodiscard]] std::optional<Prompt> StartQuickPlay(
    GameEngine& engine, std::optional<std::uint8_t> stopInning, bool spectator);
