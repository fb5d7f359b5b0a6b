// What the lineup window shows of a side beside its lineup: whether the user may edit it, and
// the opposing starter.
#pragma once

#include "state/game/Side.h"

#include <QString>

struct GameState;
struct SideRoles;

// Whether the user edits the side's lineup: before a game not when the computer sets it, nor
// when the computer makes the side's substitutions without showing its changes. During play the
// window is open for a change a person makes (the Lineup button is offered only where he may
// change the side, and a change the game asks of him must be made), so he always may.
bool LineupEditable(const SideRoles& roles, bool displayCompMgrChanges, bool inGameChange);

// "vs Smith (R)" for the other side's pitcher ("(L)" unless he throws right-handed); empty
// while the other side has none.
QString OpposingPitcherText(const GameState& game, Side side);
