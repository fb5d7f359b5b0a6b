// The play-by-play narrative: the keys are named by the play; the wording is still to come.
#include "game/Narrative.h"

#include "game/engine/GameEngine.h"
#include "game/state/GameState.h"

void PlayByPlayResults(GameEngine& /*engine*/) { }

void Narrate(GameEngine& engine, const char* key)
{
    engine.game().pbp.PlayByPlayEvent = QLatin1String(key);
    PlayByPlayResults(engine);
}
