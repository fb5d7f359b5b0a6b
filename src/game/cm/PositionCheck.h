// The check that a side about to take the field holds every position.
#pragma once

#include "game/cm/CmChange.h"
#include "game/cm/Relief.h"
#include "game/seams/GameView.h"
#include "state/game/Side.h"

class GameEngine;

// Clears ReplacementRequired, then checks `side`'s nine slots (PositionsComplete). A side whose
// substitutions the computer makes and that lacks its pitcher gets one (NewPitcher; the closer
// first from the 9th when the margin is behind or a lead of at most 3). A side a person manages,
// the computer's with ComputerMayChange::No, and the computer's that still lacks a fielder set
// ReplacementRequired, are told "... Team Lineup positions are Incomplete", and unless the lineup
// window is open already it is opened for the side. Answers whether the lineup is complete or was
// completed.
bool ValidatePositions(GameEngine& engine, Side side, ComputerMayChange mayChange = ComputerMayChange::Yes);

// Whether `side` has nobody at P (under the DH: no pitcher at all).
bool PitcherMissing(GameEngine& engine, Side side);
// The computer's new pitcher for a side that has none (the closer first from the 9th when the
// margin is behind or a lead of at most 3), confirmed as NewPitcher confirms him; false when none
// came in.
bool BringInMissingPitcher(GameEngine& engine, Side side, NextChart next);

// Opens the lineup window for a change of `side` during play that the game requires: the side's
// backups are taken, the window marked open, a stamina throw left waiting under the stamina rule,
// and the engine waits for the window.
void RequireLineupChange(GameEngine& engine, Side side, LineupChangeReason reason);
