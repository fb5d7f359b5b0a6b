// The computer manager's pitching-change rules.
#include "game/cm/PitchingChange.h"

#include "game/cm/PitcherPace.h"
#include "game/engine/GameEngine.h"
#include "game/play/WhoDecides.h"
#include "game/setup/ActualUsageRule.h"
#include "program/Program.h"

#include <algorithm>

namespace {

constexpr int RunsAlwaysChanged = 7;
constexpr int OutsAlwaysChanged = 36;
constexpr int StarterOutsForTendencyOne = 30;
constexpr int SaveInning = 8;
constexpr int SaveByPaceInning = 9;
constexpr int GeneralRuleOuts = 18;
constexpr int OutsPerInning = 3;

struct UsageFactors {
    double starter, reliever;
};
constexpr UsageFactors ActualUsage[3] = {{1.5, 1.75}, {1.3, 1.6}, {1.2, 1.4}};

struct BadOutingFactors {
    double tired, intermediate, reliever;
    int threshold;
};
constexpr BadOutingFactors BadOuting[3] = {{1.7, 1.5, 1.25, 66}, {1.5, 1.33, 1.15, 77}, {1.33, 1.2, 1.08, 88}};
// Pitchers used 6, 7, 8, 9.
constexpr double ManyPitchersFactor[4] = {0.9, 0.8, 0.7, 0.6};

struct SaveFactors {
    bool keepStarterWithoutRun;
    double noOutEighth, noOutNinth;
    double closerInGood; // 0: keep
    double tired, intermediate;
    int threshold;
};
constexpr SaveFactors Save[3] = {
    {false, 0.6, 1.4, 0.3, 1.7, 1.5, 20}, {true, 0.5, 1.25, 0.175, 1.5, 1.33, 40}, {true, 0.4, 1.1, 0, 1.33, 1.2, 60}};

struct GeneralFactors {
    double byRuns[6]; // 0, 1, 2, 3, 4, more runs allowed
    double tired, intermediate;
    int threshold;
};
constexpr GeneralFactors General[3] = {{{0.33, 0.65, 1.1, 1.5, 1.5, 1.5}, 1.7, 1.5, 60},
    {{0.2, 0.33, 0.65, 1, 1.2, 1.2}, 1.5, 1.33, 70}, {{0.1, 0.2, 0.33, 0.65, 0.9, 1.2}, 1.33, 1.2, 80}};

bool badOuting(const UsedPitcherSlot& p, bool relieverIn)
{
    return (relieverIn && p.OppRuns >= 3 && p.IPOuts < 4) || (p.OppRuns >= 4 && p.IPOuts < 6)
        || (p.OppRuns >= 5 && p.IPOuts < 9) || p.OppRuns >= 6;
}

bool saveSituation(const GameState& game, int lead)
{
    return game.Inning >= SaveInning && lead >= 1 && lead <= 3;
}

// The real outing, with actual usage: a tired pitcher who has lasted his real outing is done, so
// that the staff works its real share of the innings: a starter once he has faced his real batters
// per start (without real starts, gone past his real outs per game), a reliever once he has gone
// past his real outs or faced his real batters per game, or pitched an inning when another
// starts. In a save situation, and for the closer brought in for one while his side leads, the
// save rule and the rules after it decide instead.
bool pastRealOuting(const GameState& game, const GameSide& team, const UsedPitcherSlot& pitcher, int opponentRuns,
    const LineupDetails& bases)
{
    const LineupDetails& own = team.LineupDetails;
    if (!own.PitcherTired || saveSituation(game, team.Runs - opponentRuns)
        || (team.CloserIn && team.Runs > opponentRuns))
        return false;
    if (team.UsedPitchers.size() <= 1) {
        const PitcherRecord* starter = FindPitcher(team, pitcher.PitcherID);
        const std::optional<int> perStart = starter ? RealBattersPerStart(team, *starter) : std::nullopt;
        return perStart ? pitcher.BF >= *perStart : pitcher.IPOuts > own.PitcherActualOutsPerGame;
    }
    const bool inningStarts = game.Outs == 0 && game.HalfInningRuns == 0 && bases.RunnerOnFirst == 0
        && bases.RunnerOnSecond == 0 && bases.RunnerOnThird == 0;
    return pitcher.IPOuts > own.PitcherActualOutsPerGame
        || (own.PitcherActualBFPerGame > 0 && pitcher.BF >= own.PitcherActualBFPerGame)
        || (inningStarts && pitcher.IPOuts >= OutsPerInning);
}

} // namespace

PitchingDecision DecidePitchingChange(GameEngine& engine, Side side)
{
    const GameState& game = engine.game();
    const Program& program = engine.program();
    const GameSide& team = game.side(side);
    const GameSide& opponent = game.side(opposite(side));
    const UsedPitcherSlot* pitcher = team.currentPitcher();
    if (pitcher == nullptr || pitcher->BF == 0)
        return PitchingDecision::Keep;
    const LineupDetails& bases = opponent.LineupDetails;
    const bool battedLastHalf
        = side == Side::Home ? team.PitcherBattedInning == game.Inning - 1 : team.PitcherBattedInning == game.Inning;
    if (battedLastHalf) {
        const bool baseTaken = bases.RunnerOnFirst != 0 || bases.RunnerOnSecond != 0 || bases.RunnerOnThird != 0;
        if (!((game.Outs > 0 || baseTaken) && game.HalfInningRuns > 0))
            return PitchingDecision::Keep;
    }
    const int ru = team.Tendencies.RelieverUsage;
    const bool knownTendency = ru >= 1 && ru <= 3;
    const bool starterIn = team.UsedPitchers.size() == 1;
    const LineupDetails& own = team.LineupDetails;
    const bool actualUsage = own.PitcherActualOutsPerGame > 0 && ActualUsageInForce(game, program.rules);
    int roll = RandomPercent(*engine.seams().random);
    if (knownTendency && actualUsage && pitcher->IPOuts > own.PitcherActualOutsPerGame)
        roll = ScaledRoll(roll, starterIn ? ActualUsage[ru - 1].starter : ActualUsage[ru - 1].reliever);

    if (pitcher->OppRuns >= RunsAlwaysChanged || pitcher->IPOuts >= OutsAlwaysChanged)
        return PitchingDecision::Change;
    // The real outing (pastRealOuting): a pitcher who has lasted his real outing goes, so that
    // pitchers work their real share of the innings; late innings are the save rule's.
    if (actualUsage && pastRealOuting(game, team, *pitcher, opponent.Runs, bases))
        return PitchingDecision::Change;
    if (starterIn && pitcher->IPOuts >= StarterOutsForTendencyOne)
        return ru == 1 ? PitchingDecision::Change : PitchingDecision::Keep;

    if (badOuting(*pitcher, !starterIn)) {
        if (!knownTendency)
            return PitchingDecision::Keep;
        const BadOutingFactors& f = BadOuting[ru - 1];
        const int used = int(team.UsedPitchers.size());
        if (used >= 6 && used <= 9)
            roll = ScaledRoll(roll, ManyPitchersFactor[used - 6]);
        if (own.PitcherTired)
            roll = ScaledRoll(roll, f.tired);
        if (own.PitcherIntermediateTired)
            roll = ScaledRoll(roll, f.intermediate);
        if (!starterIn)
            roll = ScaledRoll(roll, f.reliever);
        return roll > f.threshold ? PitchingDecision::Change : PitchingDecision::Keep;
    }

    const int lead = team.Runs - opponent.Runs;
    if (saveSituation(game, lead)) {
        // With actual usage the club's saves follow its real ones: from the 9th the closer comes
        // in while they are below their pace. The call is made once: a pitcher who came in on it
        // when no closer could is left to the save rule, not changed again at every batter.
        if (game.Inning >= SaveByPaceInning && !team.CloserIn && !team.CloserSituation
            && ActualUsageInForce(game, program.rules) && BelowSavesPace(team))
            return PitchingDecision::ChangeForSave;
        const bool clean = pitcher->OppRuns == 0 && pitcher->OppHits == 0;
        if (team.CloserIn && clean)
            return PitchingDecision::Keep;
        if (starterIn && clean)
            roll = ScaledRoll(roll, 0.1);
        else if (pitcher->OppRuns == 0)
            roll = ScaledRoll(roll, 0.5);
        if (!knownTendency)
            return PitchingDecision::Keep;
        const SaveFactors& f = Save[ru - 1];
        if (f.keepStarterWithoutRun && starterIn && pitcher->OppRuns == 0)
            return PitchingDecision::Keep;
        if (game.Outs == 0 && game.Inning == 8)
            roll = ScaledRoll(roll, f.noOutEighth);
        if (game.Outs == 0 && game.Inning == 9)
            roll = ScaledRoll(roll, f.noOutNinth);
        if (team.CloserIn && pitcher->OppRuns <= 1 && pitcher->OppHits <= 2) {
            if (f.closerInGood == 0)
                return PitchingDecision::Keep;
            roll = ScaledRoll(roll, f.closerInGood);
        }
        if (own.PitcherTired)
            roll = ScaledRoll(roll, f.tired);
        if (own.PitcherIntermediateTired)
            roll = ScaledRoll(roll, f.intermediate);
        return roll > f.threshold ? PitchingDecision::ChangeForSave : PitchingDecision::Keep;
    }

    if (pitcher->IPOuts < GeneralRuleOuts || !knownTendency)
        return PitchingDecision::Keep;
    const GeneralFactors& f = General[ru - 1];
    roll = ScaledRoll(roll, f.byRuns[std::min<int>(pitcher->OppRuns, 5)]);
    if (own.PitcherTired)
        roll = ScaledRoll(roll, f.tired);
    if (own.PitcherIntermediateTired)
        roll = ScaledRoll(roll, f.intermediate);
    return roll > f.threshold ? PitchingDecision::Change : PitchingDecision::Keep;
}
