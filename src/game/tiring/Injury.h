// An injury the Yellow X injury chart settled: recorded on the player, then his replacement made
// by the computer manager or handed to the person managing his side in the lineup window.
#pragma once

#include "state/game/Side.h"

class GameEngine;

// Takes the player of Play::InjuredRole ("Batter" for the hit batter at InjuredBatterSlot, else
// the fielding position the chart named) out for Play::InjuryNumber + 1 days. A side whose
// substitutions the computer makes gets its replacement at once (InjuryReplacement); otherwise
// the player's slot is emptied, the person is told (only on the machine holding control in an
// internet game), the narrative "InjuryResult" is written and the game waits for the lineup
// window (LineupChange for the side, reason Injury) with a replacement required. With nobody left
// who could replace him (for the computer of a game nobody watches LastResortFielder and
// LastResortPitcher, else AnyoneToOffer) he stays in the game, hurt.
void HandleInjury(GameEngine& engine);

// The computer manager's replacement for the injured player of `side`: a fielder from the
// position's depth chart, then from the bench; a pitcher from the relief order, then from the
// staff. A refused player (injured, inactive, used, released, resting) never comes in: when the
// usual tests leave nobody, the search is made again without the rules of rest and usage, and
// then the last resort brings in whom is left (in a game a person watches, only whom the lineup
// window would offer: OfferedFielder, OfferedPitcher), a pitcher into the field if need be. The
// change is recorded and play goes on. Answers false, changing nothing, when nobody can come in
// or the person declined the computer's move; the caller then hands the change to the lineup
// window.
bool InjuryReplacement(GameEngine& engine, Side side);
