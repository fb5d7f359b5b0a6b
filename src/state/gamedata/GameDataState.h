// The game data of one running program: what the game-data loaders fill for a game and the
// windows read. One set for the whole program; each load overwrites its part.
#pragma once

#include "state/gamedata/BallparkData.h"
#include "state/gamedata/BaselineAverages.h"
#include "state/gamedata/CommonCharts.h"
#include "state/gamedata/DefensiveEraData.h"
#include "state/gamedata/GameSounds.h"
#include "state/gamedata/LeagueLeadersData.h"
#include "state/gamedata/YearEffectData.h"

struct GameDataState : CommonCharts,
                       BallparkData,
                       BaselineAverages,
                       YearEffectData,
                       DefensiveEraData,
                       GameSounds,
                       LeagueLeadersData { };
