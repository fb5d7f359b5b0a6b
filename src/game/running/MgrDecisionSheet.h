// The manager-decision chart: the sheet "M" that settles an extra-base attempt with one throw.
#pragma once

#include "game/engine/Sheet.h"

#include <QString>

#include <cstdint>
#include <optional>

class GameEngine;
struct GameState;

// Puts the manager-decision chart in force: the row play.MgrDecColumn (1..6, the running runner's
// run rating + 1; any other value raises std::out_of_range), with its run rating in column 31. In
// an internet game the machine holding control sends "GMD". The throw is made at once in quick
// play or with "Use 1-Click Results", else it waits for the play button.
void SetMDSheet(GameEngine& engine);

// The outcome of a manager-decision cell: "Safe", "Safe*", "SafeErr" for green cells (empty, "*",
// "E"), "Out", "Out*" for red ones (empty, "*"); "E" of another colour is "Err", or "Out" when the
// fielder's error rating cancels the error. Empty for any other cell.
QString mgrDecisionOutcome(const QString& cellText, std::uint32_t colour);

// The runner a manager-decision play is about, by the base he stands on before the throw, and
// the base he runs to: on "(1+)" the runner on first, to third; on "(1)" or an "ED" error the
// runner on second, home, when there is one, else the runner on first, to third; on "(SF)" the
// runner on second, to third, when there is one, else the runner on first, to second; on "(2)"
// the runner on first and on "(F)" the runner on third, home. Nothing for any other play.
struct MDRunner {
    int base = 0; // 1..3
    std::uint8_t targetBase = 0; // 2, 3 or 4 (home)
};
std::optional<MDRunner> mdRunner(const GameState& game);

// The base the lead runner runs to (play.MDRunnerTargetBase), as mdRunner says; unchanged for
// any other play.
void SetMDRunnerTargetBase(GameEngine& engine);

// The fielder charged with an error on the throw (play.ErrorFielderPos): with PlayPercent5 of 50
// or less the fielder of the play, else the one at the runner's target base; unchanged for a play
// that names none.
void SetMDThrowTarget(GameEngine& engine);

// Resolves the manager-decision throw whose outcome is set: the target base, the animation, the
// narrative, then the batting side's runners (MoveMgrDecisionRunners).
void ResolveMgrDecisionPlay(GameEngine& engine);
// Closes the manager-decision play once no runner's choice is left open, and puts up the next sheet.
void CloseMgrDecisionPlay(GameEngine& engine);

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
