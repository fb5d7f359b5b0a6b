// The reminder that a side's pitcher is due to bat, prepared when the side's batting order is
// shown and given at the next pitcher's sheet or change of sides.
#pragma once

#include "state/game/Side.h"

struct GameSettings;
struct GameState;

// From the 6th inning on, with the pitcher-batting warning on, when the batter up of `side` is
// its pitcher ("P ", or "P" outside quick play and spectator mode) and the side's current
// pitcher has had no reminder for this turn at bat: sets ReminderText ("Reminder to manager:
// Your pitcher, <name>, is due to bat next.", or "Computer Manager - pitcher  <name>, ..." when
// the computer makes the side's substitutions, which then also needs the changes shown and no
// defensive change of the side pending; for the home side no pinch substitution either),
// PitcherBattingReminderPending and the pitcher's BattingReminderShown. Nothing for a side this
// machine does not manage.
void PrepareBattingReminder(GameState& game, Side side, const GameSettings& settings, bool managedHere);
