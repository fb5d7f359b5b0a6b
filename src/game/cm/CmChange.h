// What every change the computer manager makes during play shares: the question put to a person
// watching, and the lineup change recorded once the player is in the lineup.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <cstdint>

class GameEngine;
struct GameSide;
struct LineupRecord;

// Whether a check may have the computer manager make the change it finds wanting. After a person
// declined the computer's proposal the change is handed to the lineup window instead, so that the
// same proposal is not put again and again.
enum class ComputerMayChange { Yes, No };

// Whether the computer manager's move goes ahead. With the moves shown (DisplayCompMgrChanges)
// and neither quick play nor spectator mode, a person confirms it: "The computer managed <team>
// are bringing in <name> (R) as a pinch hitter." and so on; `handMark` is " (L) ", " (S) " or
// " (R) " and `role` what follows it. Otherwise it goes ahead unasked.
bool ConfirmComputerMove(
    GameEngine& engine, Side side, const QString& name, const QString& handMark, const QString& role);

// The hand mark of a batter (bats 255 left, 65535 both) or a pitcher (Throws 255 left).
QString BatterHandMark(std::int32_t bats);
QString PitcherHandMark(std::int32_t throws);

// The change of `side` at batting slot `slot` (10: the pitcher under the DH rule), already made
// in its lineup in use: the lineup details rebuilt from it, the score sheet and box score told,
// and with `tellView` the screen's panels and labels (a change made while a play closes leaves
// them to the close of the play, when the line score has caught up).
void RecordComputerChange(GameEngine& engine, Side side, int slot, bool tellView = true);

// Puts the next chart in force after a change made before a pitch: under the stamina rule, with a
// stamina check due after a change of defence, CheckPitcherStamina (the stamina chart when the new
// pitcher needs a throw); else the pitcher's chart.
void PutChartAfterChange(GameEngine& engine, Side side);

// The lineup the side plays with (its saved lineup at LineupIdx), or nullptr.
LineupRecord* LineupInUse(GameSide& side);
// The first of the side's saved lineups of type `type` ("C", "R", "D"), and for a depth chart the
// one for `depthType`; nullptr when there is none.
const LineupRecord* FirstLineupOfType(const GameSide& side, const QString& type, const QString& depthType = {});

// The side's closer list and relief list: the first of its saved lineups of type "C" and of type
// "R", as FirstLineupOfType finds them, in one pass over its lineups.
struct PitcherLists {
    const LineupRecord* closers = nullptr;
    const LineupRecord* relievers = nullptr;
};
PitcherLists FirstPitcherLists(const GameSide& side);
