// The computer managers' moves before a plate appearance.
#include "game/cm/CmMoves.h"

#include "game/cm/PinchHitRun.h"
#include "game/cm/PitchingChange.h"
#include "game/cm/PositionCheck.h"
#include "game/cm/Relief.h"
#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/play/WhoDecides.h"
#include "game/setup/ActualUsageRule.h"
#include "program/Program.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Decides before a plate appearance whether a computer-run side changes a player, and hands the
// change itself to the pitching and pinch-hitting code. The fielding side is asked first, and a
// move by it ends the pass. For the batting side a rule checks the situation, draws a percent
// roll, scales it by factors picked by the manager's tendency (1 to 3) and compares it with a
// threshold. The rules change nothing in the game state except by drawing rolls; the dispatchers
// set flags and start the moves.
constexpr int LateInning = 7;
constexpr int PinchRunnerThreshold[3] = {50, 65, 80};

// One tendency's row for the pitcher's turn at bat: multipliers for the roll, the runs a starter
// may have allowed before `strong` applies in a tied game, and the threshold the scaled roll must
// exceed.
struct PitcherSlotFactors {
    double usageStarter, usageReliever, tired, intermediate, strong;
    int starterRunLimit;
    double tiedLate, leadingLate;
    int threshold;
};
// Indexed by RelieverUsage - 1. A roll of 30 for a tired pitcher becomes about 49 with tendency 1
// and passes 40; with tendency 3 it becomes about 46 and falls short of 60.
constexpr PitcherSlotFactors PitcherSlot[3] = {{1.375, 1.75, 1.63, 1.42, 2.5, 2, 1.75, 1.75, 40},
    {1.25, 1.5, 1.55, 1.4, 2.1, 3, 1.5, 1.55, 50}, {1.125, 1.25, 1.55, 1.35, 1.7, 3, 1.35, 1.4, 60}};

constexpr double OverUsedBatterFactor[3] = {1.4, 1.25, 1.125};
// Multiplies the roll down for a league leader: with tendency 3 a roll of 100 drops to 50, well
// short of 96.
constexpr double LeaderFactor[3] = {0.75, 0.625, 0.5};
constexpr int PositionPlayerThreshold[3] = {64, 80, 96};

// Runs the side trails by (negative when it leads).
int trailsBy(const GameState& game, Side side)
{
    return game.side(opposite(side)).Runs - game.side(side).Runs;
}

bool pinchRunnerWanted(GameEngine& engine, Side side)
{
    const GameState& game = engine.game();
    const LineupDetails& lineup = game.side(side).LineupDetails;
    const int behind = trailsBy(game, side);
    if (game.Inning < LateInning || behind < 1 || behind > 2)
        return false;
    if (lineup.RunnerOnFirst == 0 && lineup.RunnerOnSecond == 0)
        return false;
    // The runner fields hold batting slots, 0 for an empty base. One runner rated above 1 on
    // either base is enough to call the move off.
    for (int slot : {lineup.RunnerOnFirst, lineup.RunnerOnSecond})
        if (slot != 0 && lineup.RunRating[slot] > 1)
            return false;
    const int roll = RandomPercent(*engine.seams().random);
    const int tendency = game.side(side).Tendencies.PinchRunning;
    return tendency >= 1 && tendency <= 3 && roll > PinchRunnerThreshold[tendency - 1];
}

bool actualUsageInForce(GameEngine& engine)
{
    return ActualUsageInForce(engine.game(), engine.program().rules);
}

// Must be called with a current pitcher, which PinchHitterWanted checks beforehand, as the pointer
// is dereferenced at once.
bool pitcherSlotRule(GameEngine& engine, Side side)
{
    const GameState& game = engine.game();
    const GameSide& team = game.side(side);
    const UsedPitcherSlot& pitcher = *team.currentPitcher();
    const LineupDetails& own = team.LineupDetails;
    const int ru = team.Tendencies.RelieverUsage;
    const bool starterIn = team.UsedPitchers.size() == 1;
    const int behind = trailsBy(game, side);
    // These cases send a hitter without drawing a roll: 36 outs (twelve innings), a starter at 27
    // outs with tendency 1, or trailing by 1 to 4 from the 8th.
    if (pitcher.IPOuts >= 36 || (starterIn && pitcher.IPOuts >= 27 && ru == 1)
        || (game.Inning >= 8 && behind >= 1 && behind <= 4))
        return true;
    int roll = RandomPercent(*engine.seams().random);
    if (behind > 0)
        roll = ScaledRoll(roll, game.Inning >= 6 || pitcher.OppRuns >= 4 ? 1.33 : 1.1);
    else if (behind < 0)
        roll = ScaledRoll(roll, 0.67);
    if (ru < 1 || ru > 3)
        return false;
    const PitcherSlotFactors& f = PitcherSlot[ru - 1];
    if (own.PitcherActualOutsPerGame > 0 && actualUsageInForce(engine) && pitcher.IPOuts > own.PitcherActualOutsPerGame)
        roll = ScaledRoll(roll, starterIn ? f.usageStarter : f.usageReliever);
    // Not exclusive: with both tired flags set, both factors multiply the roll.
    if (own.PitcherTired)
        roll = ScaledRoll(roll, f.tired);
    if (own.PitcherIntermediateTired)
        roll = ScaledRoll(roll, f.intermediate);
    const bool tied = behind == 0;
    // At most one of these three factors applies, the first that fits. With tendency 1, a starter
    // tied in the 7th gets 2.5 after allowing 3 runs (over the limit of 2) but 1.75 after allowing
    // 2.
    if (game.Inning >= 6
        && ((behind >= 1 && behind <= 4) || (tied && !starterIn) || (tied && pitcher.OppRuns > f.starterRunLimit)))
        roll = ScaledRoll(roll, f.strong);
    else if (game.Inning >= LateInning && tied
        && ((starterIn && pitcher.OppRuns >= 2) || (!starterIn && pitcher.IPOuts >= 6)))
        roll = ScaledRoll(roll, f.tiedLate);
    else if (game.Inning >= LateInning && (behind == -1 || behind == -2) && (!starterIn || pitcher.OppRuns >= 3))
        roll = ScaledRoll(roll, f.leadingLate);
    return roll > f.threshold;
}

bool positionPlayerRule(GameEngine& engine, Side side)
{
    const GameState& game = engine.game();
    const Program& program = engine.program();
    const GameSide& team = game.side(side);
    const LineupDetails& lineup = team.LineupDetails;
    const int pht = team.Tendencies.PinchHitting;
    int roll = RandomPercent(*engine.seams().random);
    // A margin of six or more either way makes a change likelier, so a side far ahead also rests
    // its regulars.
    if (std::abs(trailsBy(game, side)) >= 6)
        roll = ScaledRoll(roll, 1.25);
    if (pht < 1 || pht > 3)
        return false;
    const int slot = lineup.BatterUp;
    if (actualUsageInForce(engine)) {
        const auto line = FindGameBatter(team, slot);
        const int actual = lineup.ActualABPerGame[slot];
        if (line && team.GameBatters[*line].AB > actual && actual < 4)
            roll = ScaledRoll(roll, OverUsedBatterFactor[pht - 1]);
    }
    // Being a leader only lowers the roll: one already short of the threshold needs no search.
    if (roll < PositionPlayerThreshold[pht - 1])
        return false;
    const std::int32_t id = lineup.PlayerID[slot];
    // Only the first `count` places of a list name leaders. The lists hold batters' numbers: a
    // pitcher playing the field may carry one and leads nothing.
    const bool batter = lineup.PlayerType[slot] == TextCode("B");
    // The clamp keeps the search inside the list when the count is negative or larger than the
    // list.
    const auto leads = [id, batter](const std::vector<std::int32_t>& leaders, std::int32_t count) {
        const auto end = leaders.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ptrdiff_t(leaders.size()));
        return batter && std::find(leaders.begin(), end, id) != end;
    };
    const GameDataState& data = program.gameData;
    // Leading several lists lowers the roll only once.
    if (leads(data.AvgLeaders, data.AvgLeaderCount) || leads(data.SlgLeaders, data.SlgLeaderCount)
        || leads(data.HRLeaders, data.HRLeaderCount))
        roll = ScaledRoll(roll, LeaderFactor[pht - 1]);
    return roll >= PositionPlayerThreshold[pht - 1];
}

} // namespace

bool PinchHitterWanted(GameEngine& engine, Side side)
{
    const GameState& game = engine.game();
    const GameSide& team = game.side(side);
    const LineupDetails& lineup = team.LineupDetails;
    const UsedPitcherSlot* pitcher = team.currentPitcher();
    // Guards the pitcher pointer and the slot index, on which both rules rely.
    if (pitcher == nullptr || lineup.BatterUp < 1 || lineup.BatterUp > 9)
        return false;
    const QString& position = lineup.Position[lineup.BatterUp];
    const bool pitcherUp = position == TextCode("P ");
    const bool starterIn = team.UsedPitchers.size() == 1;
    if (!pitcherUp && game.Inning < LateInning)
        return false;
    // The pitcher bats for himself through 15 outs when his side is not trailing, and a starter
    // through 21 outs with no runs allowed or 12 outs with at most three.
    if (pitcherUp
        && ((pitcher->IPOuts <= 15 && trailsBy(game, side) <= 0)
            || (starterIn && pitcher->OppRuns == 0 && pitcher->IPOuts <= 21)
            || (starterIn && pitcher->OppRuns <= 3 && pitcher->IPOuts <= 12)))
        return false;
    // A man already batting as PH is not hit for in turn.
    if (position == TextCode("PH"))
        return false;
    return pitcherUp ? pitcherSlotRule(engine, side) : positionPlayerRule(engine, side);
}

bool ComputerMgrMoves(GameEngine& engine, Side side)
{
    GameState& game = engine.game();
    if (game.GameIsOver) {
        if (side == Side::Home)
            game.InGameLineupChange = false;
        return false;
    }
    if (game.LineupScreenOpen)
        return false;
    if (game.battingSide() != side) {
        // A side that took the field with P still open (its new pitcher declined, the lineup
        // window's Play leaving the choice to the computer) has no pitcher to throw the pitch.
        // Only a person can leave it so: a run of unattended games is spared the look.
        if (!engine.program().pregame.PlayToActive && PitcherMissing(engine, side))
            return BringInMissingPitcher(engine, side, NextChart::Put);
        const PitchingDecision decision = DecidePitchingChange(engine, side);
        if (decision == PitchingDecision::Keep)
            return false;
        // Set before NewPitcher runs and overwritten at each change made here, so an earlier save
        // situation does not linger.
        game.side(side).CloserSituation = decision == PitchingDecision::ChangeForSave;
        return NewPitcher(engine, side, NextChart::Put);
    }
    // Once this rule passes, PinchRunner's answer is final: if it finds nobody, no pinch hitter is
    // tried.
    if (pinchRunnerWanted(engine, side))
        return PinchRunner(engine, side);
    return PinchHitterWanted(engine, side) && PinchHitter(engine, side);
}

bool ComputerMgrMoves(GameEngine& engine)
{
    GameState& game = engine.game();
    if (game.Modes.QuickPlayStopReached)
        return false;
    const Side fielding = game.fieldingSide();
    const Side batting = game.battingSide();
    if (game.Roles.side(fielding).Subs && ComputerMgrMoves(engine, fielding))
        return true;
    // CompMgrSubstitutionMade holds back only the batting side. Without it, the chart put up after
    // a pinch hitter or runner could bring on another for the same plate appearance.
    return game.Roles.side(batting).Subs && !game.CompMgrSubstitutionMade && ComputerMgrMoves(engine, batting);
}
