// The other machine's throws, decisions, sheets and state applied to this machine's game.
#include "game/remote/RemotePlay.h"

#include "game/bunt/BuntSheet.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/play/BatterChartResult.h"
#include "game/play/FieldingPlay.h"
#include "game/play/InningEnd.h"
#include "game/play/PitcherChartResult.h"
#include "game/play/ResultFrame.h"
#include "game/running/Bases.h"
#include "game/running/DefensiveDecision.h"
#include "game/running/ExtraBase.h"
#include "game/running/MgrDecisionSheet.h"
#include "program/Program.h"

#include <array>
#include <vector>

namespace {

void require(bool holds, const char* what)
{
    if (!holds)
        throw RemoteMismatch(what);
}

bool waitsFor(const GameEngine& engine, NextInput::Kind kind)
{
    return engine.nextInput().kind == kind;
}

void requireKnownSheet(const GameEngine& engine, ChartSheet code)
{
    require(engine.hasSheet(code), "a sheet this game does not have");
}

// The play that waited for the other machine's decision is closed as the deciding machine closed
// it: the rest of the settle of the sheet it was thrown on.
void closeDeferredPlay(GameEngine& engine)
{
    const ChartSheet sheet = engine.game().play.SheetCode;
    if (sheet == ChartSheet::Pitcher || sheet == ChartSheet::YellowX || sheet == ChartSheet::YellowXInjury)
        ClosePitcherChartPlay(engine);
    else if (sheet == ChartSheet::Batter || sheet == ChartSheet::WalkStrikeout)
        CloseBatterChartPlay(engine, ResultNarratives{});
    else if (sheet == ChartSheet::Bunt)
        CloseBuntPlay(engine);
    else if (sheet == ChartSheet::MgrDecision)
        CloseMgrDecisionPlay(engine);
    else if (ClosePlay(engine))
        PutNextSheet(engine);
}

void endRemoteWait(GameEngine& engine)
{
    engine.game().play.AwaitingRemoteDecision = false;
    engine.awaitRemoteDecision(false);
}

// Puts a sheet in force again by its code, as after the other machine's synchronisation; the
// stamina sheet and the walk/strikeout sub-chart are not put up again.
void putSheetAgain(GameEngine& engine, ChartSheet code)
{
    if (code == ChartSheet::PitcherStamina || code == ChartSheet::WalkStrikeout || code == ChartSheet::None)
        return;
    engine.putSheet(code);
}

// One base of a side: its runner's batting slot (0 for empty), whether he reached on an error,
// and the pitcher who answers for him.
struct BaseRunner {
    std::uint8_t slot = 0;
    bool reachedOnError = false;
    std::uint8_t pitcher = 0;
};

std::array<BaseRunner, 3> basesOf(const LineupDetails& details)
{
    return {BaseRunner{details.RunnerOnFirst, details.RunnerOnFirstReachedOnError, details.RunnerOnFirstPitcher},
        BaseRunner{details.RunnerOnSecond, details.RunnerOnSecondReachedOnError, details.RunnerOnSecondPitcher},
        BaseRunner{details.RunnerOnThird, details.RunnerOnThirdReachedOnError, details.RunnerOnThirdPitcher}};
}

void setBases(LineupDetails& details, const std::array<BaseRunner, 3>& bases)
{
    details.RunnerOnFirst = bases[0].slot;
    details.RunnerOnFirstReachedOnError = bases[0].reachedOnError;
    details.RunnerOnFirstPitcher = bases[0].pitcher;
    details.RunnerOnSecond = bases[1].slot;
    details.RunnerOnSecondReachedOnError = bases[1].reachedOnError;
    details.RunnerOnSecondPitcher = bases[1].pitcher;
    details.RunnerOnThird = bases[2].slot;
    details.RunnerOnThirdReachedOnError = bases[2].reachedOnError;
    details.RunnerOnThirdPitcher = bases[2].pitcher;
}

// The runners on the bases, the lead runner first.
std::vector<std::uint8_t> leadRunnerFirst(const std::array<BaseRunner, 3>& bases)
{
    std::vector<std::uint8_t> onBase;
    for (auto base = bases.rbegin(); base != bases.rend(); ++base)
        if (base->slot != 0)
            onBase.push_back(base->slot);
    return onBase;
}

// Both hold the same runners in the same order: none on two bases, and none ahead of a runner
// who was ahead of him (the rule's bases keep the order the runners stood in before the play,
// the batter last).
bool sameRunnersInOrder(const std::array<BaseRunner, 3>& held, const std::array<BaseRunner, 3>& sent)
{
    return leadRunnerFirst(sent) == leadRunnerFirst(held);
}

// The runner in `slot` with the marks he held on his base; no marks when he was on none.
BaseRunner heldRunner(const std::array<BaseRunner, 3>& bases, std::uint8_t slot)
{
    if (slot != 0)
        for (const BaseRunner& base : bases)
            if (base.slot == slot)
                return base;
    return BaseRunner{slot};
}

} // namespace

void ReplayPlay(GameEngine& engine, const RemoteThrow& thrown)
{
    GameState& game = engine.game();
    Play& play = game.play;
    require(waitsFor(engine, NextInput::Kind::Throw), "a play while the game does not wait for a throw");
    requireKnownSheet(engine, thrown.sheet);
    // A play kept open past its decision is closed only by the throw on the chart that carried
    // the decision on; a throw on another would replay over it half settled.
    const ChartSheet openOn = engine.openRemotePlaySheet();
    require(openOn == ChartSheet::None || thrown.sheet == openOn, "a play on another sheet while a play is open");
    engine.holdRemotePlayOpen(ChartSheet::None);
    play.Dice = thrown.dice;
    play.PitcherModifier = thrown.modifier;
    // Both machines reach the same sheet by the same settle; putting it in force twice would make
    // its decisions and reminders twice, so only another sheet is put up.
    if (thrown.sheet != play.SheetCode) {
        if (thrown.sheet == ChartSheet::WalkStrikeout) {
            play.BBSOThreshold = 0;
            engine.putSheet(ChartSheet::Batter);
        } else {
            engine.putSheet(thrown.sheet);
        }
    }
    engine.playControl(PlayControl::remote(thrown.chartRoll));
}

void AdoptState(GameEngine& engine, const RemoteState& state)
{
    GameState& game = engine.game();
    require(state.sheet == ChartSheet::None || engine.hasSheet(state.sheet), "a sheet this game does not have");
    require(state.outs >= 0 && state.outs <= 3 && state.inning >= 1, "outs or inning");
    game.play.SheetCode = state.sheet;
    game.HalfInning = state.halfInning;
    game.Inning = std::uint8_t(state.inning);
    game.Outs = std::uint8_t(state.outs);
    LineupDetails& batting = game.side(game.battingSide()).LineupDetails;
    batting.BatterUp = std::uint8_t(state.batterUp);
    const std::array<BaseRunner, 3> held = basesOf(batting);
    batting.RunnerOnFirst = std::uint8_t(state.runnerOnFirst);
    batting.RunnerOnSecond = std::uint8_t(state.runnerOnSecond);
    batting.RunnerOnThird = std::uint8_t(state.runnerOnThird);
    // A runner keeps the pitcher of the base he held; one this machine did not hold has none.
    batting.RunnerOnFirstPitcher = heldRunner(held, batting.RunnerOnFirst).pitcher;
    batting.RunnerOnSecondPitcher = heldRunner(held, batting.RunnerOnSecond).pitcher;
    batting.RunnerOnThirdPitcher = heldRunner(held, batting.RunnerOnThird).pitcher;
    LineupDetails& fielding = game.side(game.fieldingSide()).LineupDetails;
    fielding.PitcherTired = state.pitcherTired;
    fielding.PitcherIntermediateTired = state.pitcherNearlyTired;
    game.HalfInningRuns = std::int16_t(state.halfInningRuns);
    game.Visitor.Runs = std::int16_t(state.visitorRuns);
    game.Visitor.Hits = std::int16_t(state.visitorHits);
    game.Visitor.Errors = std::int16_t(state.visitorErrors);
    game.Home.Runs = std::int16_t(state.homeRuns);
    game.Home.Hits = std::int16_t(state.homeHits);
    game.Home.Errors = std::int16_t(state.homeErrors);
    engine.seams().view->scoreboardChanged();
    // Only the third out ends anything; below it the check would write the inning in progress
    // into the line score, which the other machine has not written.
    if (game.Outs >= 3)
        CheckEndOfInning(engine);
    if (game.GameIsOver) {
        game.InGameLineupChange = false;
        return;
    }
    putSheetAgain(engine, game.play.SheetCode);
}

void ApplyRemoteDefensiveDecision(GameEngine& engine, Side batting, const QString& result, bool allow)
{
    GameState& game = engine.game();
    Play& play = game.play;
    require(waitsFor(engine, NextInput::Kind::RemoteDecision) && play.AwaitingRemoteDecision,
        "a defensive decision nobody waits for");
    require(batting == game.battingSide(), "a defensive decision of the other half-inning");
    const Bases bases(engine, batting);
    const DefensiveSituation situation = defensiveSituation(result, bases.on(1), bases.on(2), bases.on(3));
    require(situation != DefensiveSituation::None, "a defensive decision on bases that leave none");
    endRemoteWait(engine);
    play.PitchShown = false;
    play.ResultCode = ResultCode::FieldersChoice;
    ApplyDefensiveDecision(engine, situation, allow);
    closeDeferredPlay(engine);
}

void ApplyBaseRunners(GameEngine& engine, int onThird, int onSecond, int onFirst)
{
    GameState& game = engine.game();
    Play& play = game.play;
    require(waitsFor(engine, NextInput::Kind::RemoteDecision) && play.AwaitingRemoteDecision,
        "base runners nobody waits for");
    for (int slot : {onThird, onSecond, onFirst})
        require(slot >= 0 && slot <= 9, "a runner's batting slot");
    const Side batting = game.battingSide();
    LineupDetails& details = game.side(batting).LineupDetails;
    const LineupDetails before = details;
    const QString runnerChoice = play.RunnerChoice;
    HoldExtraBaseRunners(engine, batting);
    // The other machine's bases stand where they differ from the rule's, but they hold the same
    // runners (those the pitchers answer for), each on one base and none passing another; a runner
    // keeps his marks (reached on an error, his pitcher) on the base he is put on.
    const std::array<BaseRunner, 3> held = basesOf(details);
    std::array<BaseRunner, 3> sent
        = {BaseRunner{std::uint8_t(onFirst)}, BaseRunner{std::uint8_t(onSecond)}, BaseRunner{std::uint8_t(onThird)}};
    if (!sameRunnersInOrder(held, sent)) {
        details = before;
        play.RunnerChoice = runnerChoice;
        throw RemoteMismatch("base runners that do not follow from the play");
    }
    endRemoteWait(engine);
    for (BaseRunner& runner : sent)
        runner = heldRunner(held, runner.slot);
    setBases(details, sent);
    closeDeferredPlay(engine);
}

void ApplyIntentionalWalk(GameEngine& engine)
{
    Play& play = engine.game().play;
    require(waitsFor(engine, NextInput::Kind::Throw) && play.SheetCode == ChartSheet::Pitcher,
        "an intentional walk away from the pitcher's chart");
    play.IntentionalWalkPending = true;
    const int chartRoll = play.ChartRoll >= 10 && play.ChartRoll <= 39 ? play.ChartRoll : 10;
    engine.playControl(PlayControl::remote(chartRoll));
}

void PutSheetInForce(GameEngine& engine, const RemoteSheet& request)
{
    GameState& game = engine.game();
    Play& play = game.play;
    require(!game.GameIsOver, "a sheet after the game");
    requireKnownSheet(engine, request.sheet);
    // A play that waits for the other copy's decision has counted part of its result: only the
    // charts that carry that decision on ("B", "M") may follow, and the play stays open on them
    // until their throw; any other would drop the play half settled and the box score would no
    // longer add up.
    const bool playOpen
        = waitsFor(engine, NextInput::Kind::RemoteDecision) || engine.openRemotePlaySheet() != ChartSheet::None;
    const bool carriesDecision = request.sheet == ChartSheet::Batter || request.sheet == ChartSheet::MgrDecision;
    require(!playOpen || carriesDecision, "a sheet while a play waits for a decision");
    if (request.sheet == ChartSheet::Bunt) {
        require(request.column >= 1 && request.column <= 4, "a bunt chart row");
        play.BuntChartColumn = std::uint8_t(request.column);
        play.BuntType = request.choice;
    } else if (request.sheet == ChartSheet::Steal) {
        require(request.column >= 1 && request.column <= 18, "a stolen-base chart row");
        play.StealChartColumn = std::uint8_t(request.column);
        play.StealTarget = request.choice;
    } else if (request.sheet == ChartSheet::MgrDecision) {
        require(request.column >= 1 && request.column <= 6, "a manager-decision chart row");
        play.MgrDecColumn = std::uint8_t(request.column);
        play.RunnerChoice = request.choice;
    } else if (request.sheet == ChartSheet::Pitcher) {
        play.SheetCode = ChartSheet::None;
        play.ResultCode.clear();
    }
    endRemoteWait(engine);
    engine.holdRemotePlayOpen(playOpen ? request.sheet : ChartSheet::None);
    engine.putSheet(request.sheet);
}
