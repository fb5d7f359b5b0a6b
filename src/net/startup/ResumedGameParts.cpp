/*
 * Puts a resumed game together on the guest in two stages: the state record sizes empty lists for
 * the lines to be filled in, and once all has come the whole is copied into the game. Until then
 * the game itself is untouched by these parts.
 */
#include "net/startup/ResumedGameParts.h"

// Makes every line exist beforehand with default values, so that each later record can be stored
// at its own place.
void ResumedGameParts::sizeFrom(const ResumedGameMessage& received)
{
    state = received;
    for (std::size_t s = 0; s < 2; ++s) {
        batting[s].assign(std::size_t(received.sides[s].batterLines), GameBatterEntry{});
        fielding[s].assign(std::size_t(received.sides[s].fielderLines), GameFielderEntry{});
        pitching[s].assign(std::size_t(received.sides[s].pitcherLines), UsedPitcherSlot{});
    }
}

void applyResumedGame(GameState& game, const ResumedGameParts& parts)
{
    for (Side side : BothSides) {
        const std::size_t s = side == Side::Visitor ? 0 : 1;
        const ResumedSide& from = parts.state.sides[s];
        GameSide& to = game.side(side);
        // The index counts from 1: index 3 with two saved lineups makes the list three long, the
        // third one empty.
        to.LineupIdx = from.lineupIdx;
        // An index past the saved lineups names an empty one, as in the saved game.
        if (std::size_t(to.LineupIdx) > to.Lineups.size())
            to.Lineups.edit().resize(std::size_t(to.LineupIdx));
        // The lineup in use when the game was saved also counts as the starting one.
        to.StartLineupIdx = to.LineupIdx;
        LineupDetails& d = to.LineupDetails;
        d.BatterUp = from.batterUp;
        d.RunnerOnFirst = from.runnerOnFirst;
        d.RunnerOnSecond = from.runnerOnSecond;
        d.RunnerOnThird = from.runnerOnThird;
        to.Runs = from.runs;
        to.Hits = from.hits;
        to.Errors = from.errors;
        to.LOB = from.lob;
        to.GameBatters = parts.batting[s];
        to.GameFielders = parts.fielding[s];
        to.UsedPitchers = parts.pitching[s];
        to.RestingPitchers = parts.state.resting[s];
        to.RunsByInning.assign(from.runsByInning.begin(), from.runsByInning.end());
    }
    game.Inning = parts.state.inning;
    game.Outs = parts.state.outs;
    game.HalfInningRuns = parts.state.halfInningRuns;
    game.HalfInning = parts.state.halfInning;
    PutSavedScoreSheet(game.scoreSheet, parts.sheet);
    // After the grids: the score sheet's looks are among the lines.
    const GameStateLinesRead read = ReadGameStateLines(parts.state.stateLines, game);
    // State lines without a chart leave the active chart as it is.
    if (read.chart)
        PutSavedChart(game.activeChart, *read.chart);
}
