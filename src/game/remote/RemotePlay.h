// What the other machine of an internet game sends, applied to this machine's game. Each entry
// point is called by the link's remote handler between the engine's steps; a throw it starts is a
// play control that the engine makes once the handler has returned, never inside it.
//
// An entry point checks that the message fits the game before it changes anything: one that does
// not raises RemoteMismatch and leaves the game as it was.
#pragma once

#include "state/game/Play.h"
#include "state/game/Side.h"

#include <QString>

#include <stdexcept>

class GameEngine;

class RemoteMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The other machine's throw: its chart number, the sheet it was read on, the play dice and the
// chart modifier in force there.
struct RemoteThrow {
    int chartRoll = 10;
    ChartSheet sheet = ChartSheet::None;
    PlayDice dice;
    QString modifier;
};

// The other machine's state of the game (its synchronisation).
struct RemoteState {
    ChartSheet sheet = ChartSheet::None;
    Side halfInning = Side::Visitor;
    int inning = 1;
    int outs = 0;
    int batterUp = 1; // the batting side's
    int runnerOnFirst = 0, runnerOnSecond = 0, runnerOnThird = 0;
    bool pitcherTired = false, pitcherNearlyTired = false; // the fielding side's
    int halfInningRuns = 0;
    int visitorRuns = 0, visitorHits = 0, visitorErrors = 0;
    int homeRuns = 0, homeHits = 0, homeErrors = 0;
};

// A sheet the other machine put in force, with the row or choice it carries: the bunt chart
// (column 1..4, "S" or "Z"), the stolen-base chart (column 1..18, "2", "3" or "H"), the
// manager-decision chart (column 1..6, runner "", "1", "2" or "B"), the pitcher's chart (asked
// for: the sheet and result are emptied first), the Yellow X charts, the batter's chart.
struct RemoteSheet {
    ChartSheet sheet = ChartSheet::None;
    int column = 0;
    QString choice;
};

// Settles the other machine's throw here: its dice take the place of this machine's, the sheet it
// names is put in force when another is, and the throw is made with its chart number.
void ReplayPlay(GameEngine& engine, const RemoteThrow& thrown);
// Takes over the other machine's state, ends the half-inning at three outs and puts the sheet in
// force again.
void AdoptState(GameEngine& engine, const RemoteState& state);
// The fielding side's decision made on the other machine (the result "G" or "DP" it was asked on,
// and whether the run was let score), then the close of the play that waited for it.
void ApplyRemoteDefensiveDecision(GameEngine& engine, Side batting, const QString& result, bool allow);
// The batting side's runners after the other machine's manager said No to the extra base, then the
// close of the play that waited for it.
void ApplyBaseRunners(GameEngine& engine, int onThird, int onSecond, int onFirst);
// The intentional walk the other machine ordered, settled as a throw with no dice of its own.
void ApplyIntentionalWalk(GameEngine& engine);
// A sheet the other machine put in force, put in force here too.
void PutSheetInForce(GameEngine& engine, const RemoteSheet& request);
