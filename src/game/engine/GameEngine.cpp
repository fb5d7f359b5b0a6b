// The driver loop: one throw at a time, automatic throws as a flag the loop acts on.
#include "game/engine/GameEngine.h"

#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"

#include <stdexcept>

namespace {

constexpr int ChartColumns = 30;

// Sets a flag for the life of a scope, also when the scope is left by an exception.
class FlagScope {
public:
    FlagScope(bool& flag)
        : flag_(flag)
    {
        flag_ = true;
    }
    ~FlagScope() { flag_ = false; }

private:
    bool& flag_;
};

// The game about to be played is not the one posted last, even when it bears its number: that
// one may have been a game of another season, or of this one before it was put back.
void forgetPostedGame(GameOver& over)
{
    over.Visitor.PostedGameID = over.Home.PostedGameID = 0;
}

} // namespace

GameEngine::GameEngine(Program& program, GameSeams seams)
    : program_(program)
    , game_(program.game)
    , seams_(std::move(seams))
{
}

void GameEngine::registerSheet(ChartSheet code, std::unique_ptr<Sheet> sheet)
{
    sheets_[code] = std::move(sheet);
}

void GameEngine::setThrowFrame(std::function<bool(GameEngine&)> frame)
{
    throwFrame_ = std::move(frame);
}

Sheet& GameEngine::sheet(ChartSheet code)
{
    const auto found = sheets_.find(code);
    if (found == sheets_.end())
        throw std::logic_error(("no sheet for code \"" + sheetCode(code) + "\"").toStdString());
    return *found->second;
}

bool GameEngine::presentationShown() const
{
    return !game().Modes.QuickPlayActive;
}

void GameEngine::start(ChartSheet firstSheet)
{
    GameState& g = game();
    g.HalfInning = Side::Visitor;
    g.Visitor.LineupDetails.BatterUp = 1;
    g.Home.LineupDetails.BatterUp = 1;
    g.Inning = 1;
    g.Outs = 0;
    g.HalfInningRuns = 0;
    g.ErrorInHalfInning = false;
    g.GameIsOver = false;
    g.GameOverPending = false;
    g.GameCannotGoOn.clear();
    g.AutoThrowDue = false;
    // Nothing of the last game's steal, bunt or injury carries into this one: a game that ends
    // with its last half-inning leaves that half's computer bunt marked.
    g.play.CompStealChosen = false;
    g.CompBuntedThisHalf = false;
    g.play.StealTarget.clear();
    g.play.StealError.clear();
    g.play.InjuryCheckPending = false;
    g.play.InjuredRole.clear();
    g.CompMgrSubstitutionMade = false;
    forgetPostedGame(program().gameOver);
    for (Side s : BothSides) {
        GameSide& side = g.side(s);
        side.PitcherBattedInning = 0;
        side.CloserIn = side.CloserSituation = false;
        side.DefenseChanged = side.StaminaCheckPending = false;
    }
    // A new game has no playing time before this start; only resume() carries a saved game's.
    g.CarriedGameSeconds = 0;
    g.GameTimeSeconds = 0;
    g.GameStartClock = seams_.clock->seconds();
    queued_.clear();
    waiting_.reset();
    openRemotePlaySheet_ = ChartSheet::None;
    throwsMade_ = 0;
    g.GameLoading = true;
    putFirstSheet(firstSheet);
    g.GameLoading = false;
    run(std::nullopt);
}

void GameEngine::resume(bool chartInForce)
{
    GameState& g = game();
    forgetPostedGame(program().gameOver);
    g.GameStartClock = seams_.clock->seconds();
    queued_.clear();
    waiting_.reset();
    openRemotePlaySheet_ = ChartSheet::None;
    g.GameLoading = true;
    if (chartInForce)
        seams_.view->sheetChanged(g.play.SheetCode);
    else
        putFirstSheet(g.play.SheetCode);
    g.GameLoading = false;
    run(std::nullopt);
}

void GameEngine::putFirstSheet(ChartSheet sheet)
{
    // The sheet may pause before the first throw (the stamina check an internet game's copy throws
    // at once): the engine is at work in it, so nothing ends the game under it.
    FlagScope busy(game().EngineBusy);
    putSheet(sheet);
}

void GameEngine::playControl(const PlayControl& control)
{
    if (game().EngineBusy) {
        queued_.push_back(control);
        return;
    }
    run(control);
}

bool GameEngine::lineupChangeDone(Side side, const std::vector<int>& changedSlots)
{
    if (lineupChangeStep_ && !lineupChangeStep_(*this, side, changedSlots))
        return false;
    if (waiting_ && waiting_->kind == NextInput::Kind::LineupChange)
        waiting_.reset();
    if (!game().EngineBusy)
        run(std::nullopt);
    return true;
}

void GameEngine::lineupChangeCancelled()
{
    if (waiting_ && waiting_->kind == NextInput::Kind::LineupChange)
        waiting_.reset();
}

void GameEngine::setLineupChangeStep(std::function<bool(GameEngine&, Side, const std::vector<int>&)> step)
{
    lineupChangeStep_ = std::move(step);
}

void GameEngine::setDecisionStep(std::function<void(GameEngine&, PlayControl::Kind)> step)
{
    decisionStep_ = std::move(step);
}

void GameEngine::addPrePitchDecision(std::function<bool(GameEngine&)> decision)
{
    prePitchDecisions_.push_back(std::move(decision));
}

bool GameEngine::makePrePitchDecisions()
{
    for (const auto& decision : prePitchDecisions_)
        if (decision(*this))
            return true;
    return false;
}

void GameEngine::runPending()
{
    if (!game().EngineBusy)
        run(std::nullopt);
}

void GameEngine::setBetweenPlays(std::function<bool()> stopHere)
{
    betweenPlays_ = std::move(stopHere);
}

void GameEngine::setRemoteHandler(std::function<void(GameEngine&, const QString&)> handler)
{
    remoteHandler_ = std::move(handler);
}

void GameEngine::pollNetwork()
{
    if (game().EngineBusy)
        return;
    {
        FlagScope busy(game().EngineBusy);
        while (auto message = seams_.net->receive())
            if (remoteHandler_)
                remoteHandler_(*this, *message);
    }
    run(std::nullopt);
}

NextInput GameEngine::nextInput() const
{
    const GameState& g = game();
    // A walk-off is over already, but waits for its acknowledgement.
    if (g.GameOverPending)
        return {NextInput::Kind::GameOverPending};
    if (g.GameIsOver)
        return {NextInput::Kind::GameOver};
    if (waiting_)
        return *waiting_;
    return {NextInput::Kind::Throw, g.play.SheetCode};
}

void GameEngine::run(std::optional<PlayControl> input)
{
    GameState& g = game();
    FlagScope busy(g.EngineBusy);
    bool thrown = false;
    for (;;) {
        if (input && g.GameOverPending) {
            // The play control that follows a walk-off acknowledges it.
            g.GameOverPending = false;
            endGame();
            input.reset();
        }
        if (g.GameIsOver || !g.GameCannotGoOn.isEmpty()) {
            queued_.clear();
            break;
        }
        if (input) {
            if (!waiting_) {
                makeThrow(*input, false);
                thrown = true;
            }
            input.reset();
        } else if (g.AutoThrowDue && !waiting_ && !g.GameOverPending) {
            if (thrown && g.play.SheetCode == ChartSheet::Pitcher && betweenPlays_ && betweenPlays_())
                break;
            g.AutoThrowDue = false;
            makeThrow(PlayControl::roll(), true);
            thrown = true;
        } else if (!queued_.empty() && !waiting_) {
            input = queued_.front();
            queued_.pop_front();
        } else {
            break;
        }
    }
}

void GameEngine::makeThrow(const PlayControl& control, bool automatic)
{
    GameState& g = game();
    Play& play = g.play;
    const bool fromPeer = control.kind == PlayControl::Kind::Remote;
    // In an internet game only the machine that holds control throws; the other one settles the
    // throws it is sent.
    if (seams_.net->live() && !fromPeer && !seams_.net->holdsControl() && control.kind != PlayControl::Kind::Bunt
        && control.kind != PlayControl::Kind::Steal)
        return;
    switch (control.kind) {
    case PlayControl::Kind::Remote:
        if (control.chartNumber < FirstChartNumber || control.chartNumber > LastChartNumber)
            return;
        play.ChartRoll = std::int16_t(control.chartNumber);
        break;
    case PlayControl::Kind::Manual:
        if (control.chartNumber < FirstChartNumber || control.chartNumber > LastChartNumber)
            return;
        play.ChartRoll = std::int16_t(control.chartNumber);
        break;
    case PlayControl::Kind::ChartClick:
        if (control.column < 1 || control.column > ChartColumns)
            return;
        play.ChartRoll = std::int16_t(control.column + FirstChartNumber - 1);
        break;
    case PlayControl::Kind::IntentionalWalk:
        play.IntentionalWalkPending = true;
        [[fallthrough]];
    case PlayControl::Kind::Roll:
        play.DiceThrow = RandomRoll216(*seams_.random);
        play.ChartRoll = chartNumberForThrow(play.DiceThrow);
        break;
    case PlayControl::Kind::Bunt:
    case PlayControl::Kind::Steal:
        // Decisions that put their sheet in force; no throw of their own.
        if (decisionStep_)
            decisionStep_(*this, control.kind);
        return;
    }
    ++throwsMade_;
    play.AutoThrown = automatic;
    if (const auto inForce = sheets_.find(play.SheetCode); inForce == sheets_.end() || !inForce->second->extendsPlay())
        play.ResultCode.clear();
    g.activeChart.showRolledColumn(play.ChartRoll);
    if (presentationShown())
        seams_.view->rolled(play.ChartRoll, seams_.presentation->roll(216));
    throwFromPeer_ = fromPeer;
    try {
        determineResult();
    } catch (...) {
        throwFromPeer_ = false;
        throw;
    }
    throwFromPeer_ = false;
    while (!trailingSteps_.empty()) {
        auto step = std::move(trailingSteps_.front());
        trailingSteps_.pop_front();
        step();
    }
}

void GameEngine::determineResult()
{
    if (settleDepth_ != 0)
        throw std::logic_error("a throw was settled inside the settling of another");
    ++settleDepth_;
    try {
        if (!throwFrame_ || throwFrame_(*this))
            sheet(game().play.SheetCode).settle(*this);
    } catch (...) {
        --settleDepth_;
        throw;
    }
    --settleDepth_;
    seams_.view->scoreboardChanged();
}

void GameEngine::putSheet(ChartSheet code)
{
    Sheet& next = sheet(code);
    game().play.SheetCode = code;
    seams_.net->sheetPut(code);
    next.putInForce(*this);
    // A decision made while the sheet was put in force may have put another sheet in force (a
    // steal or bunt before the pitch); that one was reported already.
    if (game().play.SheetCode == code)
        seams_.view->sheetChanged(code);
}

void GameEngine::keepPreviousChart()
{
    GameState& g = game();
    g.activeChart.savePrevious(g.pbp.PlayByPlayText, g.GameLoading);
}

void GameEngine::requestAutoThrow()
{
    game().AutoThrowDue = true;
}

bool GameEngine::throwsAtOnce() const
{
    const NetLink& net = *seams_.net;
    const bool oneClick = program_.settings.ComputerMgrAutoClick != 0;
    if (!net.live())
        return game_.Modes.QuickPlayActive || oneClick;
    return oneClick && net.holdsControl();
}

void GameEngine::afterThrow(std::function<void()> step)
{
    trailingSteps_.push_back(std::move(step));
}

void GameEngine::requestLineupChange(Side side, LineupChangeReason reason)
{
    waiting_ = NextInput{NextInput::Kind::LineupChange, ChartSheet::None, side, reason};
    seams_.view->openLineupScreen(side, reason);
}

void GameEngine::awaitRemoteDecision(bool awaiting)
{
    if (awaiting)
        waiting_ = NextInput{NextInput::Kind::RemoteDecision};
    else if (waiting_ && waiting_->kind == NextInput::Kind::RemoteDecision)
        waiting_.reset();
}

void GameEngine::endGame()
{
    game().GameIsOver = true;
    game().AutoThrowDue = false;
}
