// The check of a side's positions before it takes the field.
#include "game/cm/PositionCheck.h"

#include "game/cm/Relief.h"
#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/lineup/InGameChange.h"
#include "program/Program.h"

namespace {

constexpr int LastRegularInning = 9;
constexpr int SaveMargin = 3;

bool pitcherMissing(const LineupDetails& lineup, bool useDH)
{
    if (useDH)
        return lineup.PitcherID == 0;
    for (int slot = 1; slot <= 9; ++slot)
        if (lineup.Position[slot] == TextCode("P "))
            return false;
    return true;
}

} // namespace

bool ValidatePositions(GameEngine& engine, Side side, ComputerMayChange mayChange)
{
    GameState& game = engine.game();
    GameSide& team = game.side(side);
    const bool useDH = engine.program().pregame.UseDH;
    game.ReplacementRequired = false;
    if (PositionsComplete(team.LineupDetails, useDH))
        return true;
    if (game.Roles.side(side).Subs && mayChange == ComputerMayChange::Yes
        && pitcherMissing(team.LineupDetails, useDH)) {
        if (!BringInMissingPitcher(engine, side, NextChart::LeftToCaller))
            return false;
        if (PositionsComplete(team.LineupDetails, useDH))
            return true;
    }
    // The computer brings in only a pitcher. A fielder's position left open is a person's doing (a
    // change made before quick play or the computer took the side over), and a person fills it:
    // played on, the plays at that position would credit nobody.
    game.ReplacementRequired = true;
    // In an internet game only the machine that manages the side is told; the other waits for
    // its lineup message.
    if (engine.seams().net->manages(side))
        engine.seams().prompter->inform(PositionsIncompletePrompt(side));
    if (!game.LineupScreenOpen)
        RequireLineupChange(engine, side, LineupChangeReason::Positions);
    return false;
}

bool PitcherMissing(GameEngine& engine, Side side)
{
    return pitcherMissing(engine.game().side(side).LineupDetails, engine.program().pregame.UseDH);
}

bool BringInMissingPitcher(GameEngine& engine, Side side, NextChart next)
{
    GameState& game = engine.game();
    GameSide& team = game.side(side);
    const int margin = team.Runs - game.side(opposite(side)).Runs;
    team.CloserSituation = game.Inning >= LastRegularInning && margin != 0 && margin <= SaveMargin;
    return NewPitcher(engine, side, next, ReliefNeed::Missing);
}

void RequireLineupChange(GameEngine& engine, Side side, LineupChangeReason reason)
{
    GameState& game = engine.game();
    engine.seams().net->lineupChangeDemanded(side);
    BeginLineupChange(game, side);
    if (engine.program().rules.PitcherStamina != 0) {
        game.StaminaCheckDue = true;
        game.side(side).StaminaCheckPending = true;
    }
    engine.requestLineupChange(side, reason);
}
