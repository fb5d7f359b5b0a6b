// The fielding side's choice on a ground ball with a runner on third: concede the run and play
// on the trailing runners, or stop the lead runner.
#pragma once

#include <QString>

class GameEngine;

// The situations the defence chooses in; None for any other result and base state.
enum class DefensiveSituation {
    None,
    GroundBallFirstAndThird, // "G", runners on first and third
    DoublePlayLoaded, // "DP", bases loaded
    DoublePlayFirstAndThird, // "DP", runners on first and third
};
DefensiveSituation defensiveSituation(const QString& resultCode, bool first, bool second, bool third);

// The decision, on a "G" or "DP" whose runners have not moved. The fielding side decides: its
// computer manager by a percentile throw (allowing the run only above 90, the throw raised by half
// from the 5th inning on with a margin of 5 runs or more), confirmed by a person who watches before
// a run is conceded on a "G" or a loaded "DP"; or a person through a Yes/No question. In an internet
// game the machine that manages the fielding side decides and sends "GDV" or "GDH"; the other one
// waits for it. Then the runners, outs, runs and ResultCode ("FC" or "DP") are settled.
void DefensiveDecision(GameEngine& engine);

// Settles the decided play for the bases as they stand: `allow` lets the runners advance and the
// run score, otherwise the play is made on the lead runner. Runners carry their reached-on-error
// marks; the batter put on first is not marked. Used by the receiver of the other machine's answer.
void ApplyDefensiveDecision(GameEngine& engine, DefensiveSituation situation, bool allow);
