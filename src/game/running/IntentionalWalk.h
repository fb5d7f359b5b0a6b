// The intentional walk the fielding side's manager may give the batter up.
#pragma once

class GameEngine;
struct GameSettings;
struct GameState;
struct Prompt;

// The question before the walk. It names the fielding team when its computer manager's
// strategies are being confirmed.
Prompt intentionalWalkQuestion(const GameState& game, const GameSettings& settings);

// Asks whether to walk the batter up. On Yes the caller issues the walk as a play control (it is
// settled as "BB" without reading a chart); on No nothing changes.
bool ConfirmIntentionalWalk(GameEngine& engine);

// The walk is announced to the other machine of an internet game by the machine that holds game
// control, before it is settled; nothing otherwise.
void SendIntentionalWalk(GameEngine& engine);
