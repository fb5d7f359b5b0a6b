// The sheets of play resolution, registered on an engine.
#include "game/play/PlayResolution.h"

#include "game/MgrDecision.h"
#include "game/engine/GameEngine.h"
#include "game/lineup/InGameChange.h"
#include "game/play/BatterSheet.h"
#include "game/play/PitcherSheet.h"
#include "game/play/ResultFrame.h"

void registerPlayResolution(GameEngine& engine)
{
    engine.registerSheet(QStringLiteral("P"), std::make_unique<PitcherSheet>());
    engine.registerSheet(QStringLiteral("B"), std::make_unique<BatterSheet>());
    engine.registerSheet(QStringLiteral("BBSO"), std::make_unique<BatterSheet>());
    engine.registerSheet(QStringLiteral("M"), std::make_unique<MgrDecisionSheet>());
    engine.setThrowFrame(BeginThrow);
    engine.setLineupChangeStep(ApplyLineupChange);
}
