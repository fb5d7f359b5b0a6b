// Setting up both sides' box scores at the start of a game.
#pragma once

struct GameState;

// For the visitors and then the home team, from their lineup details: batting and fielding
// lines for slots 1..9 (and line 10, the pitcher at "P " in slot 10, when useDH is on), all
// active, and pitcher line 1 with the starting pitcher. Replaces whatever lines the sides held.
void SetupBoxScore(GameState& game, bool useDH);
