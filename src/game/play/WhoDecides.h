// What the managers' decisions during play share: who decides, the computer manager's scaled
// rolls, and the notice and hand-over of an internet game.
#pragma once

#include "game/seams/GameView.h"
#include "state/game/Side.h"

class GameEngine;

// Whether the computer manager makes `side`'s decisions during play. An internet game has every
// role human (hosting sets them so), so a computer decision there is a fault of the caller and
// raises std::logic_error: nothing the computer decides is ever owed to the other machine.
bool ComputerDecides(GameEngine& engine, Side side);

// Nobody watches the game: quick play, play-to or spectator mode. Nothing is put to a person for
// confirmation then.
bool PlayUnattended(GameEngine& engine);

// The computer manager's roll times a situation factor, to the nearest whole number (a half to
// the even neighbour).
int ScaledRoll(int roll, double factor);

// In an internet game the decision of `side` belongs to the machine that manages it. On the other
// machine the play waits for the opponent's message: AwaitingRemoteDecision (and PitchShown when
// `pitchShown`) are set, the engine waits, and true is returned. Otherwise both are cleared and
// false is returned.
bool LeftToOpponent(GameEngine& engine, Side side, bool pitchShown);

// In an internet game, the chat-line notice `text` between the two pauses that let the other
// machine see it; nothing outside one.
void NoticeToOpponent(GameEngine& engine, const char* text);

// In an internet game, the notice that this machine's manager is at the lineup screen for
// `reason` ("Opponent is viewing the Game Play Lineups screen." for the Lineup button and an
// injury, "Opponent pending Lineup Change" for empty positions and a pitcher who must go), then
// the pause after it; nothing outside one.
void LineupNoticeToOpponent(GameEngine& engine, LineupChangeReason reason);
