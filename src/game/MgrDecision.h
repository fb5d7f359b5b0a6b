// The manager-decision chart: the sheet "M" that settles an extra-base attempt with one throw.
#pragma once

#include "game/engine/Sheet.h"

#include <QString>

class GameEngine;

// Puts the manager-decision chart in force: the row play.MgrDecColumn (1..6, the running runner's
// run rating + 1; any other value raises std::out_of_range), with its run rating in column 31. In
// an internet game the machine holding control sends "GMD". The throw is made at once in quick
// play or with "Use 1-Click Results", else it waits for the play button.
void SetMDSheet(GameEngine& engine);

// The outcome of a manager-decision cell: "Safe", "Safe*", "SafeErr" for green cells (empty, "*",
// "E"), "Out", "Out*" for red ones (empty, "*"); "E" of another colour is "Err", or "Out" when the
// fielder's error rating cancels the error. Empty for any other cell.
QString mgrDecisionOutcome(const QString& cellText, std::uint32_t colour);

// The base the lead runner runs to (play.MDRunnerTargetBase): on "(1+)" third; on "(1)" or an "ED"
// error home when a runner stands on second, else third; on "(SF)" third when a runner stands on
// second, else second; on "(2)" and "(F)" home. Unchanged for any other play.
void SetMDRunnerTargetBase(GameEngine& engine);

// The fielder charged with an error on the throw (play.ErrorFielderPos): with PlayPercent5 of 50
// or less the fielder of the play, else the one at the runner's target base; unchanged for a play
// that names none.
void SetMDThrowTarget(GameEngine& engine);

// Resolves the manager-decision throw whose outcome is set: the target base, the animation, the
// narrative, then the batting side's runners (MoveMgrDecisionRunners).
void ResolveMgrDecisionPlay(GameEngine& engine);

// The sheet "M".
class MgrDecisionSheet : public Sheet {
public:
    void putInForce(GameEngine& engine) override;
    // Reads the outcome of the rolled cell (an out counts at once), shows and pauses on it,
    // resolves it, and, unless another decision follows (RunnerChoice not empty), closes the play
    // and puts the next batter's sheet in force; RunnerChoice is then "Done". An error play keeps
    // its own error's fielder for the box score.
    void settle(GameEngine& engine) override;
    // The throw settles the attempt of the play whose runners are moving.
    bool extendsPlay() const override { return true; }
};
