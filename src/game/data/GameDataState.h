// The game data of one running program: what the game-data loaders fill for a game and the
// windows read. One set for the whole program; each load overwrites its part.
#pragma once

#include "game/data/BallparkData.h"
#include "game/data/BaselineAverages.h"
#include "game/data/CommonCharts.h"
#include "game/data/DefensiveEraData.h"
#include "game/data/GameSounds.h"
#include "game/data/LeagueLeadersData.h"
#include "game/data/YearEffectData.h"

struct GameDataState : CommonCharts,
                       BallparkData,
                       BaselineAverages,
                       YearEffectData,
                       DefensiveEraData,
                       GameSounds,
                       LeagueLeadersData { };
