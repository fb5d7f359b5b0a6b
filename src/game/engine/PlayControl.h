// What a person (or the other machine) asks of the game, and what the game waits for next.
#pragma once

#include "game/seams/GameView.h"
#include "state/game/Side.h"

#include <QString>

// A press of one of the play controls.
struct PlayControl {
    enum class Kind {
        Roll, // throw the dice
        Manual, // a chart number chosen by hand
        ChartClick, // a column of the active chart clicked
        IntentionalWalk,
        Bunt,
        Steal,
        Remote, // the other machine's throw: chartNumber, the play dice already in place
    };
    Kind kind = Kind::Roll;
    int chartNumber = 0; // Manual, Remote: 10..39
    int column = 0; // ChartClick: 1..30

    static PlayControl roll() { return {Kind::Roll}; }
    static PlayControl manual(int chartNumber) { return {Kind::Manual, chartNumber}; }
    static PlayControl chartClick(int column) { return {Kind::ChartClick, 0, column}; }
    static PlayControl remote(int chartNumber) { return {Kind::Remote, chartNumber}; }
};

// What the game needs before it can go on.
struct NextInput {
    enum class Kind {
        Throw, // a play control on the sheet in force
        LineupChange, // the lineup window, for `side` because of `reason`
        RemoteDecision, // the other machine's decision
        GameOverPending, // the walk-off to be acknowledged by the next play control
        GameOver,
    };
    Kind kind = Kind::Throw;
    ChartSheet sheet = ChartSheet::None; // Throw: the sheet in force
    Side side = Side::Visitor;
    LineupChangeReason reason = LineupChangeReason::LineupButton;
};
