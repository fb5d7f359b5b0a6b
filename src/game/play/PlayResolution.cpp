// The sheets of play resolution, registered on an engine.
#include "game/play/PlayResolution.h"

#include "game/bunt/BuntDecision.h"
#include "game/bunt/BuntSheet.h"
#include "game/cm/CmMoves.h"
#include "game/engine/GameEngine.h"
#include "game/lineup/InGameChange.h"
#include "game/play/BatterSheet.h"
#include "game/play/PitcherSheet.h"
#include "game/play/ResultFrame.h"
#include "game/running/MgrDecisionSheet.h"
#include "game/steal/StealDecision.h"
#include "game/steal/StealSheet.h"
#include "game/tiring/Stamina.h"
#include "game/tiring/YellowX.h"
#include "program/Program.h"

// The engine receives each sheet through a unique_ptr and from then on calls it by its sheet code;
// the steps set afterwards are the callbacks it runs around those sheets.
void registerPlayResolution(GameEngine& engine)
{
    engine.registerSheet(ChartSheet::Pitcher, std::make_unique<PitcherSheet>());
    engine.registerSheet(ChartSheet::Batter, std::make_unique<BatterSheet>());
    // The walk/strikeout sub-chart runs the same class as the batter's chart but as its own
    // object, so members of one are not shared with the other.
    engine.registerSheet(ChartSheet::WalkStrikeout, std::make_unique<BatterSheet>());
    engine.registerSheet(ChartSheet::MgrDecision, std::make_unique<MgrDecisionSheet>());
    engine.registerSheet(ChartSheet::PitcherStamina, std::make_unique<StaminaSheet>());
    engine.registerSheet(ChartSheet::YellowX, std::make_unique<YellowXBasicSheet>());
    engine.registerSheet(ChartSheet::YellowXInjury, std::make_unique<YellowXInjurySheet>());
    engine.registerSheet(ChartSheet::Steal, std::make_unique<StealSheet>());
    engine.registerSheet(ChartSheet::Bunt, std::make_unique<BuntSheet>());
    // Handles the button presses; a kind other than Steal or Bunt does nothing. The pressed flag
    // is set before the decision runs, so the decision can see it.
    engine.setDecisionStep([](GameEngine& e, PlayControl::Kind kind) {
        if (kind == PlayControl::Kind::Steal) {
            e.game().play.StealButtonPressed = true;
            StealDecision(e, true);
        } else if (kind == PlayControl::Kind::Bunt) {
            // The Bunt button is there before a pitch with a runner on and fewer than two out.
            GameState& game = e.game();
            // A press on another sheet or with two out returns before the flag is set and leaves
            // the play as it was.
            if (game.play.SheetCode != ChartSheet::Pitcher || game.Outs >= 2)
                return;
            game.play.BuntButtonPressed = true;
            BuntDecision(e, true);
        }
    });
    // Before each pitch: the computer managers' moves, then the offence's steal and bunt.
    engine.addPrePitchDecision([](GameEngine& e) { return ComputerMgrMoves(e); });
    // The order of registration matters: a decision that puts a sheet in force ends the pitcher's
    // chart set-up there, before later ones are asked.
    engine.addPrePitchDecision(StealBeforePitch);
    engine.addPrePitchDecision(BuntBeforePitch);
    engine.setThrowFrame(BeginThrow);
    engine.setLineupChangeStep(ApplyLineupChange);
}
