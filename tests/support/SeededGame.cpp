/*
 * Resets the game state that a fixture reuses, makes the lineups from a random stream of their
 * own, and builds the score sheet last, from the game as it then stands.
 */
#include "support/SeededGame.h"

#include "game/data/GameRosters.h"
#include "game/seams/GameRandom.h"
#include "game/setup/GameSetup.h"
#include "program/Program.h"
#include "state/game/ScoreSheet.h"
#include "support/RunnerChoices.h"

bool readySeededGame(Program& program, std::uint64_t seed, RunnerChoices choices)
{
    GameState& game = program.game;
    ClearGameRosters(game);
    game.ErrorInHalfInning = game.HomeNinthNotPlayed = false;
    for (Side side : BothSides) {
        LineupDetails& bases = game.side(side).LineupDetails;
        bases.RunnerOnFirst = bases.RunnerOnSecond = bases.RunnerOnThird = 0;
    }
    SeededGameRandom setupRandom(seed);
    // On failure the old rosters and bases are already cleared and no score sheet is built.
    if (!SetupUnattendedLineups(program, setupRandom, [] {}).ready)
        return false;
    if (choices == RunnerChoices::Given)
        giveRunnersChoices(game);
    BuildScoreSheetGrids(game.scoreSheet, game, program.pregame.UseDH, false);
    return true;
}
