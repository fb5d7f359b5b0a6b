// Games full of decisions for the base runners, for seeded whole-game tests.
#pragma once

struct GameState;

// Daring managers (base-running tendency 1) and quick runners (run rating 4) on both sides, and
// the batters' league-average chart cells that become plays with a choice for the runners: after
// the computer lineups are made, this sends many runners.
void giveRunnersChoices(GameState& game);
