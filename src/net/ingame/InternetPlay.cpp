// The engine's link to the other copy of an internet game.
#include "net/ingame/InternetPlay.h"

#include "game/engine/GameEngine.h"
#include "game/remote/RemotePlay.h"
#include "game/remote/SecondBuntAnswer.h"
#include "net/ingame/InternetChat.h"
#include "net/protocol/InternetLogLines.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/NetSession.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <stdexcept>

namespace {

// The sheets put in force again by their own routines; the stamina sheet, the walk/strikeout
// sub-chart and no sheet are left as they are.
void putSheetAgain(GameEngine& engine, ChartSheet sheet)
{
    if (sheet != ChartSheet::PitcherStamina && sheet != ChartSheet::WalkStrikeout && sheet != ChartSheet::None)
        engine.putSheet(sheet);
}

} // namespace

InternetPlay::InternetPlay(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
}

InternetPlay::~InternetPlay()
{
    // Goes first: the completions of sends and the code after an open question hold weak pointers
    // to alive_, and once these expire they return before touching a member of this object.
    alive_.reset();
    detach();
}

void InternetPlay::detach()
{
    // engine_ doubles as the mark that the hooks are set, so a second detach, or one without an
    // attach, changes nothing.
    if (!engine_)
        return;
    engine_ = nullptr;
    NetSession::Hooks& hooks = session_.hooks;
    hooks.pollEngine = nullptr;
    hooks.engineReady = nullptr;
    hooks.engineInStep = nullptr;
    hooks.setPitcherSheet = nullptr;
    hooks.sendPitcherSheet = nullptr;
    hooks.sendSanityResult = nullptr;
    hooks.gameOver = nullptr;
    session_.setHandler(MessageCode::RCG, nullptr);
    session_.setHandler(MessageCode::GCY, nullptr);
    // What the game screen plugged in goes with it.
    controlChanged = nullptr;
    requestArrived = nullptr;
    noticeArrived = nullptr;
    gridShowsVisitor = nullptr;
    playCaptionIsPitcher = nullptr;
    resultSending = nullptr;
    replayChanged = nullptr;
    decisionSent = nullptr;
    messageShown = nullptr;
    messageApplied = nullptr;
}

void InternetPlay::attach(GameEngine& engine)
{
    // The engine is borrowed, not owned. The hooks below test the pointer on each call, because
    // detach sets it to null.
    engine_ = &engine;
    engine.setRemoteHandler([this](GameEngine& e, const QString& wire) { handle(e, wire); });
    NetSession::Hooks& hooks = session_.hooks;
    hooks.pollEngine = [this] { pollEngine(); };
    // Nothing is handed on inside a step, nor while the lineup window of a change is open.
    hooks.engineReady = [this] {
        return engine_ && engine_->game().EngineBusy == 0 && engine_->nextInput().kind != NextInput::Kind::LineupChange;
    };
    hooks.engineInStep = [this] { return engine_ && engine_->game().EngineBusy != 0; };
    hooks.setPitcherSheet = [this] {
        // After the end of the game the sheet is left as it is.
        if (engine_ && !engine_->game().GameIsOver)
            engine_->putSheet(ChartSheet::Pitcher);
    };
    hooks.sendPitcherSheet = [this] { sendPitcherSheet(); };
    hooks.sendSanityResult = [this] { sendSanityResult(); };
    hooks.gameOver = [this] {
        // A game that cannot go on counts as over whatever input comes next. Without an engine the
        // kind falls back to Throw, so the answer is then no.
        if (engine_ && !engine_->game().GameCannotGoOn.isEmpty())
            return true;
        const NextInput::Kind next = engine_ ? engine_->nextInput().kind : NextInput::Kind::Throw;
        return next == NextInput::Kind::GameOver || next == NextInput::Kind::GameOverPending;
    };
    session_.setHandler(MessageCode::RCG, [this](const Message&, const QByteArray&) { controlRequested(); });
    session_.setHandler(MessageCode::GCY, [this](const Message&, const QByteArray&) { controlGranted(); });
}

bool InternetPlay::live() const
{
    return program_.app.InternetHost || program_.app.InternetGuest;
}

bool InternetPlay::holdsControl() const
{
    return session_.holdsControl();
}

bool InternetPlay::manages(Side side) const
{
    const QString letter = side == Side::Visitor ? QStringLiteral("V") : QStringLiteral("H");
    const bool guestSide = letter == program_.net.GuestTeamSide;
    // Comparing the two truths covers both copies: with GuestTeamSide "V", asking for Visitor
    // gives true on the guest and false on the host, while asking for Home gives false on the
    // guest and true on the host.
    return guestSide == (program_.app.InternetGuest);
}

void InternetPlay::send(const QString& message)
{
    if (!live())
        return;
    // The engine's texts are read back as the other copy reads them, so nothing malformed leaves.
    auto decoded = decodeMessage(NetChannel::Main, message.toUtf8());
    // A text that does not decode is logged and dropped; the session goes on without it.
    if (!decoded) {
        WriteErrorLog(program_, QStringLiteral("Internet Play Send"),
            std::invalid_argument((message + QStringLiteral(": ") + decoded.error().describe()).toStdString()));
        return;
    }
    const MessageCode code = codeOf(decoded.value());
    // Quitting is the session's own procedure, so this code is turned into a call and not sent
    // from here.
    if (code == MessageCode::QG) {
        session_.quit();
        return;
    }
    session_.send(decoded.value());
    if ((code == MessageCode::GDV || code == MessageCode::GDH) && decisionSent)
        decisionSent();
}

void InternetPlay::close()
{
    // The same path as a person leaving; without a live internet game there is nothing to end.
    if (live())
        session_.endInternetSession(SessionEnd::UserLeft);
}

std::optional<QString> InternetPlay::receive()
{
    return session_.takeEngineMessage();
}

void InternetPlay::sheetPut(ChartSheet sheet)
{
    // While the opponent's play is replayed the pitcher's sheet leaves control alone; the end of
    // the replay decides it.
    if (replaying_ && sheet == ChartSheet::Pitcher)
        return;
    decide();
}

void InternetPlay::decide()
{
    // Collects the game's state, the network state and this copy's flags into one input, lets
    // decideControl judge it, then stores and publishes the result. Flags that the decision
    // depends on must therefore be set before the call.
    if (!live())
        return;
    const GameState& game = program_.game;
    NetState& net = program_.net;
    ControlInput input;
    input.sheet = game.play.SheetCode;
    input.resultCode = game.play.ResultCode;
    input.halfInning = game.HalfInning;
    input.guestTeamSide = net.GuestTeamSide;
    input.host = program_.app.InternetHost;
    input.currentControl = net.InternetControl;
    input.controlHandedOver = ControlHandedOver;
    input.lineupScreenOpen = game.LineupScreenOpen;
    input.lineupChangesSent = LineupChangesSent;
    input.replayingOpponentPlay = replaying_;
    input.waitingForOpponent = net.WaitingForOpponent;
    // ControlRequested stays set after a grant, so ReturnControlOffered is what tells a request
    // still waiting from one that was answered with control.
    input.requestWaiting = ControlRequested && !ReturnControlOffered;
    // With no game screen plugged in, the grid counts as showing the visitors and the caption is
    // derived from the sheet in force.
    input.gridShowsVisitor = gridShowsVisitor ? gridShowsVisitor() : true;
    input.playCaptionIsPitcher
        = playCaptionIsPitcher ? playCaptionIsPitcher() : game.play.SheetCode == ChartSheet::Pitcher;
    input.resumingSavedGame = program_.pregame.ResumingSavedGame;
    input.pauseSeconds = program_.settings.InternetPauseTime;
    // If both sides owe a change, the one that comes later in BothSides decides who is waited for.
    for (Side side : BothSides)
        if (changeDemanded(side))
            input.demandedChange = manages(side) ? DemandedChange::ThisCopy : DemandedChange::OtherCopy;
    decision_ = decideControl(input);
    // Stored before the callback, so a listener that asks who holds control gets the new answer.
    net.InternetControl = decision_.control;
    if (controlChanged)
        controlChanged(decision_);
}

void InternetPlay::lineupChangeDemanded(Side side)
{
    if (!live())
        return;
    // Slot 0 is the visitors' and slot 1 the home side's; lineupChangeMade must use the same
    // order.
    demanded_[side == Side::Home ? 1 : 0] = true;
    // Control granted on request does not outlast the change.
    ControlRequested = false;
    ReturnControlOffered = false;
    decide();
}

void InternetPlay::lineupChangeMade(Side side)
{
    // Only the mark is cleared. Control stays as decided until the next decide(), which then falls
    // back to the sheet's rule.
    demanded_[side == Side::Home ? 1 : 0] = false;
}

bool InternetPlay::aboutToSettle(const Play& play)
{
    // The result says whether the engine may settle the throw. Outside a live game, without
    // control or without an engine there is nothing to send, so the throw is settled locally.
    if (!live() || !holdsControl() || !engine_)
        return true;
    GameState& game = program_.game;
    NetState& net = program_.net;
    // A new throw ends what held before it: with these two flags cleared the next pitcher's sheet
    // gets its countdown and its controls again.
    ControlHandedOver = false;
    LineupChangesSent = false;
    // Control granted on request is spent by this throw: from here it passes by play, and a grant
    // handed back later is not taken for one this copy asked for. A request still waiting crossed
    // the play that gave this copy control: the other copy refuses it at once, and that refusal is
    // not the answer to a request made after this throw.
    if (ControlRequested && !ReturnControlOffered)
        ++refusalsOwed_;
    ControlRequested = false;
    ReturnControlOffered = false;
    requestAnswer_ = RequestAnswer::None;
    if (net.ReasonCode == QLatin1String("SR")) {
        // The last play result did not go out: the state goes instead, and the throw is not settled.
        net.ReasonCode.clear();
        putSheetAgain(*engine_, play.SheetCode);
        sendSanityResult();
        return false;
    }
    // Must be tested before lastSentPlay_ is overwritten below, or the play would be compared with
    // itself. A repeat is answered with the pitcher's sheet and the state, not with another play
    // result.
    if (repeatedStaminaCheck(lastSentPlay_, game)) {
        engine_->putSheet(ChartSheet::Pitcher);
        sendPitcherSheet();
        return false;
    }
    const PlayResult message = composePlayResult(game);
    lastSentPlay_ = lastSentPlayOf(game);
    const QString text = QString::fromUtf8(encodeMessage(message));
    // The same wire text as the last result delivered means the same play again: it is neither
    // sent nor settled, and its sheet is put in force once more.
    if (text == LastPlayResultSent) {
        putSheetAgain(*engine_, play.SheetCode);
        return false;
    }
    // The text is remembered only when the send completes, so a result that failed to go out is
    // not mistaken for a duplicate at the next try.
    sendResult(message, text, [this, text](bool completed) {
        if (completed)
            LastPlayResultSent = text;
    });
    return true;
}

void InternetPlay::sendResult(
    const Message& message, const QString& text, std::function<void(bool completed)> completed)
{
    // The screen is told true before the send and false from the completion, whether the send
    // succeeded or failed, so whatever it blocks in between is released in both cases.
    if (resultSending)
        resultSending(true);
    // The completion can come after this object is gone, hence the weak pointer, tested before
    // `this` is used. The caller's own completion runs ahead of the screen's callbacks, so
    // LastPlayResultSent is up to date when they are told.
    session_.send(
        message, [this, alive = std::weak_ptr<bool>(alive_), text, completed = std::move(completed)](bool done) {
            if (alive.expired())
                return;
            if (completed)
                completed(done);
            if (resultSending)
                resultSending(false);
            if (done && messageShown)
                messageShown(QStringLiteral("S:") + text);
        });
}

void InternetPlay::sendSanityResult()
{
    if (!live())
        return;
    const ChartSheet sheet = program_.game.play.SheetCode;
    // While one of these two decisions is open no state goes out; callers such as synchronize()
    // carry on without it.
    if (sheet == ChartSheet::Bunt || sheet == ChartSheet::MgrDecision)
        return;
    const SanityResult message = composeSanityResult(program_.game);
    sendResult(message, QString::fromUtf8(encodeMessage(message)));
}

void InternetPlay::sendPitcherSheet()
{
    if (!live())
        return;
    // The bare message goes ahead of the state: the other copy first puts its pitcher's sheet in
    // force, then adopts the state that follows.
    session_.send(BareMessage{MessageCode::SPS});
    sendSanityResult();
    decide();
}

void InternetPlay::requestPitcherSheet()
{
    // The receiving copy reads this message in two ways: as the second bunt given up if a play
    // waits for that answer, otherwise as a request to put the pitcher's sheet in force.
    if (live())
        session_.send(BareMessage{MessageCode::GPS});
}

void InternetPlay::synchronize()
{
    if (!live() || !engine_)
        return;
    Play& play = program_.game.play;
    // The sub-chart cannot be put again by itself, so the plate appearance goes back to the
    // batter's chart with its threshold cleared. The sheet is settled before the state is
    // composed, so that the state sent describes the sheet now in force.
    if (play.SheetCode == ChartSheet::WalkStrikeout) {
        play.BBSOThreshold = 0;
        engine_->putSheet(ChartSheet::Batter);
    } else {
        putSheetAgain(*engine_, play.SheetCode);
    }
    sendSanityResult();
    decide();
}

void InternetPlay::askToSynchronize()
{
    if (!live())
        return;
    // The question may stay open while the session ends or this object is destroyed, so a weak
    // pointer is taken beforehand.
    const std::weak_ptr<bool> alive = alive_;
    const MsgAnswer answer = session_.askYesNo(
        QStringLiteral("This function will synchronize the current Internet game status.  It will send the current "
                       "game scenario (inning, outs, score, batter up, base runners, pitcher status, etc.) from your "
                       "computer to your opponent.\nIt should only be used if it has been determined that the game "
                       "cannot continue without using this function.  \n\nClick Yes to synchronize the current game "
                       "status with your opponent, otherwise Click No."),
        QStringLiteral("Tarquel PC Baseball Internet Play"), false);
    // The alive test must come first, since live() already reads a member. A Yes given after the
    // session has ended does nothing.
    if (alive.expired() || !live() || answer != MsgAnswer::Yes)
        return;
    synchronize();
}

void InternetPlay::pressControlButton()
{
    if (!live())
        return;
    // One button serves two purposes: after a grant this copy asked for it hands control back,
    // otherwise it asks for control. Clearing both flags on the return makes the caption read
    // "Request" again.
    if (ReturnControlOffered) {
        ReturnControlOffered = false;
        ControlRequested = false;
        session_.send(BareMessage{MessageCode::GCY});
        program_.net.InternetControl = opponentLetter(program_.app.InternetHost);
        // Tells the next decision that control was given away, so a pitcher's sheet that would be
        // this copy's by rule does not take it back at once.
        ControlHandedOver = true;
        decision_.control = program_.net.InternetControl;
        decision_.green = decision_.playEnabled = decision_.lineupEnabled = false;
        decision_.intentionalWalkEnabled = decision_.buntEnabled = decision_.stealEnabled = false;
        decision_.focusPlay = false;
        decision_.requestShown = decision_.requestEnabled = true;
    } else {
        // The request stays open until a grant, a refusal, a throw of this copy or a demanded
        // lineup change ends it; the button is disabled so that one request is sent at a time.
        ControlRequested = true;
        decision_.requestEnabled = false;
        session_.send(BareMessage{MessageCode::RCG});
    }
    showControl();
}

void InternetPlay::showControl()
{
    if (controlChanged)
        controlChanged(decision_);
}

QString InternetPlay::controlButtonCaption() const
{
    return ReturnControlOffered ? QStringLiteral("Return Game Con&trol") : QStringLiteral("Request Game Con&trol");
}

void InternetPlay::refuseControlRequest()
{
    SendChain refusal;
    // The wording is part of the protocol between the copies: handle() and InternetChat recognise
    // a refusal by comparing this exact text, so it must change in all places together.
    refusal.message(TextMessageFields{MessageCode::CG, QStringLiteral("Game Control Request Denied")}, SendSpec{});
    session_.send(std::move(refusal));
}

void InternetPlay::controlRequested()
{
    if (!live())
        return;
    // A request that crossed a play which moved control away is refused without asking, so the
    // asking copy is not left waiting for an answer.
    // One request gets one answer: a second one reaching this copy while it asks its person, while
    // the grant is on its way or after it went (it crossed the grant) is the same request again.
    if (requestAnswer_ == RequestAnswer::Asking)
        return;
    // Without control there is nothing to give. After a grant the silence is deliberate: a refusal
    // would clear the request flag of the copy that has just been given control.
    if (!holdsControl()) {
        if (requestAnswer_ != RequestAnswer::Granted)
            refuseControlRequest();
        return;
    }
    // Set before the question opens, because a repeated request can arrive while it is shown.
    requestAnswer_ = RequestAnswer::Asking;
    if (requestArrived)
        requestArrived();
    const ControlDecision kept = decision_;
    // Play is blocked while the person decides, so no throw can start that would move control
    // under the question.
    decision_.green = decision_.playEnabled = decision_.lineupEnabled = false;
    decision_.intentionalWalkEnabled = decision_.buntEnabled = decision_.stealEnabled = false;
    decision_.focusPlay = false;
    showControl();
    const std::weak_ptr<bool> alive = alive_;
    const MsgAnswer answer
        = session_.askYesNo(QStringLiteral("Your Internet opponent has requested control of the Game Play screen.\n"
                                           "Click Yes to pass control of the Game Play screen to your opponent.\n"
                                           "Click No to retain control of the Game Play screen."),
            QStringLiteral("Request Internet Control"));
    if (alive.expired())
        return;
    // The session ended during the question, so nobody is left to answer; only the state of the
    // request is put back.
    if (!live()) {
        requestAnswer_ = RequestAnswer::None;
        return;
    }
    if (answer != MsgAnswer::Yes) {
        requestAnswer_ = RequestAnswer::None;
        refuseControlRequest();
        // After a No the rule is applied again, because the sheet or the flags may have changed
        // while the question was open.
        decision_ = kept;
        decide();
        return;
    }
    // A copy of the usual settings for this code, so the two switched off here affect this grant
    // alone.
    SendSpec grant = sendSpecFor(MessageCode::GCY, session_.timings());
    grant.waitForEarlier = false;
    grant.socketTest = false;
    SendChain chain;
    chain.message(BareMessage{MessageCode::GCY}, grant);
    // Control passes only when the grant has gone out. Until then requestAnswer_ is still Asking,
    // so a repeated request is ignored, and this copy still counts as the holder.
    session_.send(std::move(chain), [this, alive](bool completed) {
        if (alive.expired())
            return;
        requestAnswer_ = completed ? RequestAnswer::Granted : RequestAnswer::None;
        if (!completed)
            return;
        program_.net.InternetControl = opponentLetter(program_.app.InternetHost);
        ControlHandedOver = true;
        decision_.control = program_.net.InternetControl;
        decision_.green = decision_.playEnabled = decision_.lineupEnabled = false;
        decision_.intentionalWalkEnabled = decision_.buntEnabled = decision_.stealEnabled = false;
        decision_.requestShown = decision_.requestEnabled = false;
        showControl();
    });
}

void InternetPlay::awaitControlBack()
{
    // The same local state as after a hand-over, but no message is sent from here.
    ControlHandedOver = true;
    program_.net.InternetControl = opponentLetter(program_.app.InternetHost);
    // The screen offers nothing until the control comes back.
    decision_.control = program_.net.InternetControl;
    decision_.green = decision_.playEnabled = decision_.lineupEnabled = false;
    decision_.intentionalWalkEnabled = decision_.buntEnabled = decision_.stealEnabled = false;
    decision_.focusPlay = false;
    showControl();
}

void InternetPlay::controlGranted()
{
    if (!live())
        return;
    GameState& game = program_.game;
    const bool host = program_.app.InternetHost;
    // Control and the flags are set before the sheet is put below, so that a decision made on the
    // way does not still see control as handed over.
    program_.net.InternetControl = ownLetter(host);
    ControlHandedOver = false;
    requestAnswer_ = RequestAnswer::None;
    // A grant settles the earlier requests, so no refusal is expected for them any more.
    refusalsOwed_ = 0;
    const Side batting = game.HalfInning;
    const bool bats = manages(batting);
    // Handed back to the fielding copy: its pitcher's chart goes in force again, with its pause
    // as at any new plate appearance.
    int pauseSeconds = 0;
    if (!bats && engine_ && !game.GameIsOver) {
        engine_->putSheet(ChartSheet::Pitcher);
        // Read right after the sheet is put, while decision_ still holds what sheetPut decided; it
        // is replaced further down.
        pauseSeconds = decision_.pauseSeconds;
    }
    // Set a second time because a decide() run by putting the sheet writes this field too.
    program_.net.InternetControl = ownLetter(host);
    // Control that came without a request, such as control handed back, is not offered for return.
    ReturnControlOffered = ControlRequested;
    ControlDecision granted;
    granted.decided = true;
    granted.control = program_.net.InternetControl;
    granted.green = true;
    granted.requestShown = granted.requestEnabled = ControlRequested;
    granted.lineupEnabled = true;
    // The batting copy may not roll the pitcher's dice with granted control; it gets the lineup
    // and, with runners on, its own plays.
    granted.playEnabled = granted.intentionalWalkEnabled = !bats;
    if (bats) {
        const LineupDetails& bases = game.side(batting).LineupDetails;
        const bool occupied = bases.RunnerOnFirst > 0 || bases.RunnerOnSecond > 0 || bases.RunnerOnThird > 0;
        // Example: a runner on first with one out allows bunt and steal, with two outs only the
        // steal; with empty bases neither is offered.
        granted.buntEnabled = occupied && game.Outs < 2;
        granted.stealEnabled = occupied;
    }
    granted.focusPlay = !bats;
    granted.pauseSeconds = pauseSeconds;
    decision_ = granted;
    showControl();
}

void InternetPlay::pollEngine()
{
    if (!engine_)
        return;
    // A received play is replayed inside this call and leaves replaying_ set; the replay is closed
    // here, once the engine has returned and the result is known.
    engine_->pollNetwork();
    if (replaying_) {
        replayEnded();
        // Makes up for the decision that sheetPut held back on the pitcher's sheet during the
        // replay. It must follow replayEnded(), which clears the flags the rule would otherwise
        // still see.
        if (program_.game.play.SheetCode == ChartSheet::Pitcher
            || program_.game.play.SheetCode == ChartSheet::PitcherStamina)
            decide();
    }
    if (messageApplied)
        messageApplied();
}

void InternetPlay::replayEnded()
{
    // Cleared before anything else, so that the callbacks below and the decision after them no
    // longer count as part of the replay.
    replaying_ = false;
    // The other copy has thrown with the control it was granted: its next request is a new one.
    requestAnswer_ = RequestAnswer::None;
    // Control handed back stays with the other copy only until its play has been settled here:
    // a play that ends the half-inning must let this copy take control as the fielding side.
    ControlHandedOver = false;
    // The play received goes into the log as the catalogue says, with the result it gave here.
    session_.writeLog(receivedInPlayLine(replayedWire_.toUtf8(), QTime::currentTime(), program_.game.play.ResultCode));
    if (messageShown)
        messageShown(QStringLiteral("R:") + replayedWire_ + program_.game.play.ResultCode);
    if (replayChanged)
        replayChanged(false);
}

void InternetPlay::protocolMismatch(const QString& wire, const char* what)
{
    // The offending wire text is logged and the reason stored before the session is told, so both
    // are in place when it acts on the error.
    session_.writeLog(wire + QStringLiteral("  Protocol Error: ") + QLatin1String(what));
    program_.net.ReasonCode = QStringLiteral("PE");
    session_.InternetConnectionError();
}

void InternetPlay::handle(GameEngine& engine, const QString& wire)
{
    // The wire text is decoded again here, and anything malformed ends in the same protocol error
    // as a message that does not fit the game's state.
    auto decoded = decodeMessage(NetChannel::Main, wire.toUtf8());
    if (!decoded) {
        protocolMismatch(wire, "malformed");
        return;
    }
    const Message& message = decoded.value();
    const MessageCode code = codeOf(message);
    // A mismatch may be thrown by the checks below or by the routines that apply a message; all of
    // them end in the one catch.
    try {
        switch (code) {
        case MessageCode::GPR:
            // Only the copy that holds control throws the dice: the other copy's play would be
            // settled over this copy's own, and a play sent again would be settled twice.
            if (holdsControl())
                throw RemoteMismatch("a play from the copy that does not hold control");
            if (opponentPlayArrived)
                opponentPlayArrived();
            // Set before the replay starts, because sheets put during it reach sheetPut, which
            // must then leave control alone. The wire text is kept for the log line that
            // replayEnded() writes once the result is known.
            replaying_ = true;
            replayedWire_ = wire;
            if (replayChanged)
                replayChanged(true);
            ReplayPlay(engine, remoteThrowOf(std::get<PlayResult>(message)));
            break;
        case MessageCode::GSR:
            // Adopts the sender's state without asking who holds control, since either copy may
            // synchronize.
            AdoptState(engine, remoteStateOf(std::get<SanityResult>(message)));
            if (messageShown)
                messageShown(QStringLiteral("R:") + wire);
            break;
        case MessageCode::SPS:
            PutSheetInForce(engine, {ChartSheet::Pitcher, 0, QString()});
            break;
        case MessageCode::GPS:
            // The batting side gave up its second bunt: the play that waited for it closes.
            if (AwaitsSecondBuntAnswer(engine))
                ApplySecondBuntDeclined(engine);
            else
                PutSheetInForce(engine, {ChartSheet::Pitcher, 0, QString()});
            break;
        case MessageCode::GXB:
            PutSheetInForce(engine, {ChartSheet::YellowX, 0, QString()});
            break;
        case MessageCode::GXI:
            PutSheetInForce(engine, {ChartSheet::YellowXInjury, 0, QString()});
            break;
        case MessageCode::GBS:
            PutSheetInForce(engine, {ChartSheet::Batter, 0, QString()});
            break;
        case MessageCode::GBT:
        case MessageCode::GSB:
        case MessageCode::GMD: {
            const auto& choice = std::get<SheetChoice>(message);
            // The same message has two meanings: while a play waits for the second bunt it
            // completes that play, otherwise it opens the bunt sheet anew. The waiting play must
            // be tested first.
            if (code == MessageCode::GBT && AwaitsSecondBuntAnswer(engine)) {
                ApplySecondBuntAttempt(engine, choice.column, choice.choice);
                break;
            }
            const ChartSheet sheet = code == MessageCode::GBT ? ChartSheet::Bunt
                : code == MessageCode::GSB                    ? ChartSheet::Steal
                                                              : ChartSheet::MgrDecision;
            PutSheetInForce(engine, {sheet, choice.column, choice.choice});
            break;
        }
        case MessageCode::GDV:
        case MessageCode::GDH: {
            const auto& decision = std::get<DefensiveDecisionMessage>(message);
            // Only 'H' selects the home side; any other letter is taken as the visitors.
            ApplyRemoteDefensiveDecision(engine, decision.side == QLatin1Char('H') ? Side::Home : Side::Visitor,
                decision.result, decision.letRunScore);
            break;
        }
        case MessageCode::GBR: {
            const auto& runners = std::get<BaseRunners>(message);
            ApplyBaseRunners(engine, runners.onThird, runners.onSecond, runners.onFirst);
            break;
        }
        case MessageCode::IBB:
            // An intentional walk is a play too, so the rule for thrown plays applies: it may come
            // only from the copy that holds control. It is applied directly and starts no replay.
            if (holdsControl())
                throw RemoteMismatch("an intentional walk from the copy that does not hold control");
            if (opponentPlayArrived)
                opponentPlayArrived();
            ApplyIntentionalWalk(engine);
            break;
        case MessageCode::CG: {
            const QString& text = std::get<TextMessageFields>(message).text;
            if (text == QLatin1String("Game Control Request Denied")) {
                // Example: a request crossed a play, so refusalsOwed_ is 1, and this copy has
                // since asked again. The first refusal lowers the count to 0 and leaves the new
                // request open; the second one ends it.
                if (refusalsOwed_ > 0)
                    --refusalsOwed_;
                else
                    ControlRequested = false;
            }
            // A notice that waits blocks this copy. The others run the rule again, after the
            // request flag was updated above, so a refused copy can press the request button once
            // more.
            if (InternetChat::noticeWaits(text))
                program_.net.WaitingForOpponent = true;
            else
                decide();
            if (noticeArrived)
                noticeArrived(text);
            break;
        }
        // Codes without a case are passed over without an error.
        default:
            break;
        }
    } catch (const RemoteMismatch& mismatch) {
        // The replay is broken off here and not through replayEnded(), which would log the play as
        // received; with the flag cleared pollEngine() does not run it either. The screen must
        // still hear that the replay is over.
        if (replaying_) {
            replaying_ = false;
            if (replayChanged)
                replayChanged(false);
        }
        protocolMismatch(wire, mismatch.what());
    }
}
