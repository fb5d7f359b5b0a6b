// The limits on a side's current pitcher while he pitches: the rest reminder for a person
// managing him, and the most outs a reliever may record.
#pragma once

#include "game/cm/CmChange.h"
#include "state/game/Side.h"

class GameEngine;

// The reliever limit when the league rules set none: five innings.
constexpr int DefaultRelieverMaxIPOuts = 15;

// For `side`'s current pitcher, unless he is the side's first of the game:
// - a person managing the side's substitutions (not in quick play, spectator mode or with the
//   lineup window open) and wanting rest warnings is reminded once per pitcher when his outs are
//   one short of the end of a band of the pitcher-rest table: "Reminder to manager: <name> is one
//   out away from requiring an additional day of pitcher rest." (PitcherRestReminderPending);
// - a reliever ("R") at the league's RelieverMaxIPOuts comes out: one who holds a starter's
//   record of his name stays in on that record; the computer manager brings in a reliever
//   (NewPitcher, the chart left to the caller); a person is told ("Visitors Pitcher has thrown Max
//   Allowed Innings - Must be replaced.") and the lineup window is opened for the side, the
//   pitcher marked MustBeReplaced. With ComputerMayChange::No the computer's side is handed to
//   the lineup window as a person's would be. A person's reliever pitches on when the lineup
//   window has no pitcher to offer (AnyoneToOffer), for nobody could relieve him.
void CheckPitcherLimit(GameEngine& engine, Side side, ComputerMayChange mayChange = ComputerMayChange::Yes);
