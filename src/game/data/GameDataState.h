// The game data of one running program: what the game-data loaders fill for a game and the
// windows read. One set for the whole program; each load overwrites its part.
#pragma once

#include "game/data/CommonCharts.h"

struct GameDataState : CommonCharts { };
