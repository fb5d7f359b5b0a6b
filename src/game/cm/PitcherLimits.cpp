// The limits on a side's current pitcher.
#include "game/cm/PitcherLimits.h"

#include "game/cm/PositionCheck.h"
#include "game/cm/Relief.h"
#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/tiring/LastResortReplacement.h"
#include "program/Program.h"
#include "state/game/PitchersGames.h"

namespace {

// A pitcher back on the mound is reminded by his outs of the whole game, once.
void remindOfRest(GameEngine& engine, Side side, UsedPitcherSlot& line)
{
    GameState& game = engine.game();
    const Program& program = engine.program();
    if (line.PitcherType != TextCode("S") && line.PitcherType != TextCode("R"))
        return;
    if (game.Roles.side(side).Subs || game.Modes.QuickPlayActive || game.LineupScreenOpen || game.Modes.SpectatorMode)
        return;
    const LeagueRules& rules = program.rules;
    const std::vector<UsedPitcherSlot>& turns = game.side(side).UsedPitchers;
    const int outs = OutsOfWholeGame(turns, line);
    for (int k = 0; k < rules.PitcherRestSettingCount && k < int(rules.PitcherRestRows.size()); ++k) {
        const PitcherRestRow& band = rules.PitcherRestRows[std::size_t(k)];
        if (band.pitcherType != line.PitcherType || band.IPOutsTo != outs + 1 || band.IPOutsFrom > outs)
            continue;
        if (program.settings.PitcherRestWarning != 0 && !RestReminderShownInGame(turns, line)) {
            game.ReminderText = QStringLiteral("Reminder to manager: ") + line.PitcherName
                + QStringLiteral(" is one out away from requiring an additional day of pitcher rest.");
            game.PitcherRestReminderPending = true;
            line.RestReminderShown = true;
        }
        return;
    }
}

} // namespace

void CheckPitcherLimit(GameEngine& engine, Side side, ComputerMayChange mayChange)
{
    GameState& game = engine.game();
    GameSide& team = game.side(side);
    if (team.UsedPitchers.size() <= 1)
        return;
    remindOfRest(engine, side, team.UsedPitchers.back());
    UsedPitcherSlot& line = team.UsedPitchers.back();
    const int maxOuts = engine.program().rules.RelieverMaxIPOuts > 0 ? engine.program().rules.RelieverMaxIPOuts
                                                                     : DefaultRelieverMaxIPOuts;
    if (line.PitcherType == TextCode("S") || OutsOfWholeGame(team.UsedPitchers, line) < maxOuts)
        return;
    if (line.StarterRecordIdx > 0 && line.StarterRecordIdx <= team.Pitchers.size()) {
        team.LineupDetails.PitcherID = team.Pitchers[line.StarterRecordIdx - 1].playerID;
        return;
    }
    if (game.Roles.side(side).Subs && mayChange == ComputerMayChange::Yes) {
        team.CloserSituation = false;
        NewPitcher(engine, side, NextChart::LeftToCaller, ReliefNeed::Needed);
        return;
    }
    if (game.LineupScreenOpen)
        return;
    // Nobody the lineup window could offer (every pitcher of the staff has been in the game, or
    // those left are hurt, inactive or past their appearance limit): he pitches on rather than hold the game at a
    // change that cannot be made.
    if (!AnyoneToOffer(team, QStringLiteral("P "), OfferRulesOf(engine.program())))
        return;
    if (engine.seams().net->manages(side)) {
        // The box stands over the scoreboard of the out that brought it.
        engine.seams().view->scoreboardChanged();
        engine.seams().prompter->inform(Prompt{QStringLiteral("PitcherFatigue"),
            side == Side::Visitor
                ? QStringLiteral("Visitors Pitcher has thrown Max Allowed Innings - Must be replaced.")
                : QStringLiteral("Home Pitcher has thrown Max Allowed Innings - Must be replaced."),
            QStringLiteral("Pitcher Fatigue"), PromptButtons::OK, PromptTone::GameWarning});
    }
    line.MustBeReplaced = true;
    RequireLineupChange(engine, side, LineupChangeReason::PitcherLimit);
}
