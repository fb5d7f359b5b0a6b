// The session with the opponent's copy: messages sent step by step with their waits and time-outs,
// the error boxes, and the session's end. What arrives is handled in NetSessionReceiving.cpp.
#include "net/session/NetSession.h"

#include "net/protocol/InternetLogLines.h"
#include "net/session/ErrorBoxes.h"
#include "platform/net/TcpTransport.h"
#include "program/Program.h"

#include <algorithm>

static_assert(NetTimings{}.lineupAckLiveLink == TcpTransport::kSilenceSeconds,
    "a lineup's answer waits on a live link as long as the link itself waits for the other end");

struct NetSession::Operation {
    enum class Wait { None, Completion, Ack };
    std::vector<SendStep> steps;
    std::size_t index = 0;
    Done done;
    SendSpec spec;
    Wait wait = Wait::None;
    int sequence = 0;
    Timers::Id deadline = 0;
    Timers::Id pauseTimer = 0;
    Timers::Id acknowledged = 0; // the turn on which the step goes on after its "ACK,"
    bool waitedOn = false; // the answer's wait has gone on past its length on a live link
    const SendStep& step() const { return steps[index]; }
};

NetSession::NetSession(Program& program, Timers& timers, NetTimings timings)
    : program_(program)
    , timers_(timers)
    , timings_(timings)
    , state_(program.net)
{
    wireChannel(main_);
    wireChannel(side_);
}

NetSession::~NetSession()
{
    *alive_ = false;
    for (auto& [id, op] : operations_) {
        timers_.cancel(op->deadline);
        timers_.cancel(op->pauseTimer);
        timers_.cancel(op->acknowledged);
    }
    timers_.cancel(completionTimer_);
    timers_.cancel(sideClosedWait_);
    for (auto& [id, wait] : earlierWaits_)
        timers_.cancel(wait.deadline);
    if (deliveryScheduled_)
        timers_.cancel(deliveryTimer_);
}

void NetSession::wireChannel(Channel& channel)
{
    const NetChannel kind = channel.kind();
    channel.frameReceived = [this, kind](const QByteArray& frame) { frameArrived(kind, frame); };
    // A completion or an "ACK," goes on with its operation from a turn of its own, never inside
    // the transport's event: what it starts may pause or open a box, and the transport hands on
    // nothing more, in order, until its event returns.
    channel.progressed = [this] { scheduleCompletionCheck(); };
    channel.framingFailed = [this] {
        afterBoxes([this] {
            state_.ReasonCode = QStringLiteral("PE");
            InternetConnectionError();
        });
    };
    // The other copy going away is told once, after whatever it sent before it went. The side
    // channel carries control and its hand-backs: once the other copy has been heard from, losing
    // that channel alone leaves both copies waiting for a hand-back that cannot come. Before,
    // hosting and joining deal with it.
    channel.closed = [this, kind] {
        if (kind == NetChannel::Side && !heardFromPeer_)
            return;
        endLiveLinkWaits(kind);
        // The two channels are two connections: the side channel's close may overtake the main
        // channel's last messages (the final play of a game the other copy has already left).
        // Their own close comes after them; the side channel's counts alone only if it does not.
        if (kind == NetChannel::Side && main_.connected()) {
            timers_.cancel(sideClosedWait_);
            sideClosedWait_ = timers_.start(kSideCloseWaitSeconds, [this] {
                sideClosedWait_ = 0;
                inbound_.push_back({NetChannel::Side, {}, true});
                scheduleDelivery();
            });
            return;
        }
        if (kind == NetChannel::Main) {
            timers_.cancel(sideClosedWait_);
            sideClosedWait_ = 0;
        }
        inbound_.push_back({kind, {}, true});
        scheduleDelivery();
    };
}

void NetSession::startHosting(const QString& releaseText, const QDateTime& now)
{
    program_.app.InternetHost = true;
    program_.app.InternetGuest = false;
    start(hostHeaderLine(now, releaseText));
}

void NetSession::startJoining(const QString& releaseText, const QDateTime& now)
{
    program_.app.InternetGuest = true;
    program_.app.InternetHost = false;
    // The host's rules replace these for the game only; the guest's season keeps its own.
    savedGuestRules_ = program_.rules;
    const GameSettings& settings = program_.settings;
    savedGuestSettings_
        = SavedPlaySettings{settings.ComputerMgrAutoClick, settings.AuxChartsAutoClick, settings.HideChartDuringGame};
    start(guestHeaderLine(now, releaseText));
}

void NetSession::start(const QString& header)
{
    ending_ = false;
    protocolFaults_ = 0;
    heardFromPeer_ = false;
    state_.OpponentQuit = false;
    state_.StartupAborted = false;
    state_.InternetErrorActive = false;
    state_.ReasonCode.clear();
    if (!program_.app.DataPath.isEmpty())
        (void)log_.open(InternetLog::pathIn(program_.app.DataPath), header); // a log it cannot keep costs play nothing
}

void NetSession::attach(NetChannel kind, std::unique_ptr<Transport> transport)
{
    channel(kind).attach(std::move(transport));
}

void NetSession::setHandler(MessageCode code, Handler handler)
{
    if (handler)
        handlers_[code] = std::move(handler);
    else
        handlers_.erase(code);
}

MsgAnswer NetSession::askYesNo(const QString& text, const QString& title, bool beep)
{
    if (beep && hooks.beep)
        hooks.beep();
    return showBox(text, MsgButtons::YesNo, MsgIcon::Question, title, DialogScheme::GameQuestion);
}

void NetSession::tell(const QString& text, const QString& title)
{
    showBox(text, MsgButtons::OKOnly, MsgIcon::None, title, DialogScheme::Warning);
}

void NetSession::removeHandler(MessageCode code)
{
    handlers_.erase(code);
}

void NetSession::writeLog(const QString& line)
{
    log_.write(line);
}

bool NetSession::holdsControl() const
{
    return (state_.InternetControl == QLatin1String("G") && program_.app.InternetGuest)
        || (state_.InternetControl == QLatin1String("H") && program_.app.InternetHost);
}

// ---- Sending ----

void NetSession::send(SendChain chain, Done done)
{
    const quint64 id = nextOperation_++;
    auto op = std::make_unique<Operation>();
    op->steps = std::move(chain.steps);
    op->done = std::move(done);
    operations_[id] = std::move(op);
    runStep(id);
}

void NetSession::send(const Message& message, Done done)
{
    send(SendChain().message(message), std::move(done));
}

void NetSession::sendHello()
{
    send(Hello{kProtocolVersion});
}

void NetSession::quit()
{
    if (main_.connected() && !state_.OpponentQuit) {
        send(TextMessageFields{MessageCode::QG, QStringLiteral("Opponent has quit session.")});
        partLink();
    }
    endInternetSession(SessionEnd::UserLeft);
}

void NetSession::partLink()
{
    // The link stays open for the pause after the QG, so that the other copy reads it before the
    // close, but this copy has left: nothing of the link reaches it any more, and a session it
    // starts meanwhile has a link of its own.
    std::vector<Transport*> parted;
    for (Channel* channel : {&main_, &side_})
        if (Transport* transport = channel->part())
            parted.push_back(transport);
    timers_.start(timings_.noticePause, [parted, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto session = alive.lock(); !session || !*session)
            return;
        for (Transport* transport : parted)
            transport->close();
    });
}

NetSession::Operation* NetSession::operation(quint64 id)
{
    auto it = operations_.find(id);
    return it == operations_.end() ? nullptr : it->second.get();
}

void NetSession::runStep(quint64 id)
{
    Operation* op = operation(id);
    if (!op)
        return;
    if (op->index >= op->steps.size()) {
        finishOperation(id, true);
        return;
    }
    const SendStep& step = op->step();
    if (step.text.isEmpty()) {
        stepPause(id, step.pauseSeconds, [this](quint64 next) {
            if (Operation* o = operation(next)) {
                ++o->index;
                runStep(next);
            }
        });
        return;
    }
    op->spec = step.spec.value_or(sendSpecFor(step.code, timings_));
    if (op->spec.pauseBefore > 0)
        stepPause(id, op->spec.pauseBefore, [this](quint64 next) { stepMessage(next); });
    else
        stepMessage(id);
}

void NetSession::stepMessage(quint64 id)
{
    Operation* op = operation(id);
    if (!op)
        return;
    if (op->spec.waitForEarlier)
        WaitForInternetReply([this, id] { stepSend(id); });
    else
        stepSend(id);
}

void NetSession::stepSend(quint64 id)
{
    Operation* op = operation(id);
    if (!op)
        return;
    const SendStep& step = op->step();
    Channel& ch = channel(step.channel);
    if (op->spec.socketTest && !ch.connected()) {
        const QString reason = op->spec.connectionReason;
        finishOperation(id, false);
        afterBoxes([this, reason] {
            if (opponentQuitWaiting())
                return;
            state_.ReasonCode = reason;
            InternetConnectionError();
        });
        return;
    }
    if (step.channel == NetChannel::Main)
        program_.app.MainChannelBuffer = QString::fromUtf8(step.text);
    op->sequence = ch.send(step.text, op->spec.counted);
    switch (op->spec.pattern) {
    case SendPattern::Completion:
        if (ch.complete(op->sequence)) {
            stepWaited(id);
            return;
        }
        op->wait = Operation::Wait::Completion;
        break;
    case SendPattern::Ack:
        op->wait = Operation::Wait::Ack;
        ackQueue_.push_back(id);
        break;
    case SendPattern::Pause:
    case SendPattern::Bare:
        stepWaited(id);
        return;
    }
    armDeadline(id, step.channel, op->spec.waitSeconds);
}

void NetSession::armDeadline(quint64 id, NetChannel kind, double seconds)
{
    Operation* op = operation(id);
    op->deadline = timers_.start(seconds, [this, id, kind] {
        // An answer that came while this copy was held up is here, not late.
        channel(kind).takeWaiting();
        Operation* timedOut = operation(id);
        if (!timedOut || timedOut->deadline == 0)
            return;
        if (timedOut->wait == Operation::Wait::Completion && channel(kind).complete(timedOut->sequence)) {
            stepWaited(id);
            return;
        }
        // The other copy answers a lineup only once its game is at rest, which on a slow
        // computer may take longer than the wait. While the link is up the answer is late, not
        // lost: the wait goes on to the link's own silence limit, which closes a link whose other
        // end has gone.
        const double onLiveLink = timings_.lineupAckLiveLink - timedOut->spec.waitSeconds;
        if (timedOut->wait == Operation::Wait::Ack && !timedOut->spec.startupTimeout && !timedOut->waitedOn
            && onLiveLink > 0 && channel(kind).connected()) {
            timedOut->waitedOn = true;
            armDeadline(id, kind, onLiveLink);
            return;
        }
        timedOut->deadline = 0;
        const bool startup = timedOut->spec.startupTimeout;
        const bool linkLost = timedOut->waitedOn && !channel(kind).connected();
        const QString reason = linkLost ? timedOut->spec.connectionReason : timedOut->spec.timeoutReason;
        finishOperation(id, false);
        afterBoxes([this, startup, linkLost, reason] {
            if (startup) {
                ShowStartupTimeout();
                return;
            }
            if (opponentQuitWaiting())
                return;
            state_.ReasonCode = reason;
            if (linkLost)
                InternetConnectionError();
            else
                InternetTimeoutError();
        });
    });
}

void NetSession::endLiveLinkWaits(NetChannel kind)
{
    // A wait kept on for a live link ends with the link, at once: the close itself is handed on
    // only once this copy's game is at rest, which a copy waiting for its own change is not.
    for (auto& [id, op] : operations_)
        if (op->waitedOn && op->deadline != 0 && op->step().channel == kind) {
            timers_.cancel(op->deadline);
            armDeadline(id, kind, 0);
        }
}

void NetSession::stepWaited(quint64 id)
{
    Operation* op = operation(id);
    if (!op)
        return;
    op->wait = Operation::Wait::None;
    timers_.cancel(op->deadline);
    op->deadline = 0;
    if (op->spec.logSent)
        writeLog(sentLine(op->step().text, QTime::currentTime()));
    auto advance = [this](quint64 next) {
        if (Operation* o = operation(next)) {
            ++o->index;
            runStep(next);
        }
    };
    if (op->spec.pauseAfter > 0)
        stepPause(id, op->spec.pauseAfter, advance);
    else
        advance(id);
}

void NetSession::stepPause(quint64 id, double seconds, std::function<void(quint64)> then)
{
    Operation* op = operation(id);
    if (!op)
        return;
    ++pauses_;
    op->pauseTimer = timers_.start(seconds, [this, id, then = std::move(then)] {
        Operation* paused = operation(id);
        if (!paused)
            return;
        paused->pauseTimer = 0;
        --pauses_;
        then(id);
        scheduleDelivery();
    });
}

void NetSession::finishOperation(quint64 id, bool completed)
{
    auto it = operations_.find(id);
    if (it == operations_.end())
        return;
    std::unique_ptr<Operation> op = std::move(it->second);
    operations_.erase(it);
    timers_.cancel(op->deadline);
    timers_.cancel(op->acknowledged);
    if (op->pauseTimer) {
        timers_.cancel(op->pauseTimer);
        --pauses_;
    }
    ackQueue_.erase(std::remove(ackQueue_.begin(), ackQueue_.end(), id), ackQueue_.end());
    if (op->done)
        op->done(completed);
    scheduleDelivery();
}

void NetSession::scheduleCompletionCheck()
{
    if (completionTimer_ != 0)
        return;
    completionTimer_ = timers_.start(0, [this] {
        completionTimer_ = 0;
        checkCompletions();
    });
}

void NetSession::checkCompletions()
{
    const auto completed = [this](const Operation& op) {
        return op.wait == Operation::Wait::Completion && channel(op.step().channel).complete(op.sequence);
    };
    std::vector<quint64> ready;
    for (auto& [id, op] : operations_)
        if (completed(*op))
            ready.push_back(id);
    // What one completion starts may run the event loop, and with it this check for the others.
    for (quint64 id : ready)
        if (const Operation* op = operation(id); op && completed(*op))
            stepWaited(id);

    std::vector<quint64> done;
    for (auto& [id, wait] : earlierWaits_)
        if (std::all_of(wait.sequences.begin(), wait.sequences.end(), [this](int n) { return main_.complete(n); }))
            done.push_back(id);
    for (quint64 id : done) {
        auto it = earlierWaits_.find(id);
        if (it == earlierWaits_.end())
            continue;
        EarlierWait wait = std::move(it->second);
        earlierWaits_.erase(it);
        timers_.cancel(wait.deadline);
        wait.next();
    }
}

void NetSession::WaitForInternetReply(std::function<void()> next)
{
    const int n = main_.count();
    std::vector<int> watched;
    if (n >= 3)
        for (int sequence = n - 1; sequence >= std::max(1, n - 5); --sequence)
            if (!main_.complete(sequence))
                watched.push_back(sequence);
    if (watched.empty()) {
        next();
        return;
    }
    const quint64 id = nextEarlierWait_++;
    EarlierWait& wait = earlierWaits_[id];
    wait.sequences = std::move(watched);
    wait.next = std::move(next);
    wait.deadline = timers_.start(timings_.earlierSends, [this, id] {
        main_.takeWaiting();
        checkCompletions();
        auto it = earlierWaits_.find(id);
        if (it == earlierWaits_.end())
            return;
        auto continuation = std::move(it->second.next);
        earlierWaits_.erase(it);
        afterBoxes([this, continuation = std::move(continuation)] {
            if (!opponentQuitWaiting()) {
                state_.ReasonCode = QStringLiteral("IW");
                InternetTimeoutError();
            }
            continuation();
        });
    });
}

void NetSession::acknowledgementArrived(const QByteArray& frame)
{
    if (ackQueue_.empty()) {
        writeBadFrame(unexpectedAckLine(frame, QTime::currentTime()));
        return;
    }
    const quint64 id = ackQueue_.front();
    ackQueue_.pop_front();
    Operation* op = operation(id);
    if (!op)
        return;
    timers_.cancel(op->deadline);
    op->deadline = 0;
    op->acknowledged = timers_.start(0, [this, id] {
        if (Operation* waited = operation(id)) {
            waited->acknowledged = 0;
            stepWaited(id);
        }
    });
}

// ---- Boxes and the end ----

MsgAnswer NetSession::showBox(
    const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, DialogScheme scheme)
{
    const std::shared_ptr<bool> alive = alive_;
    ++boxes_;
    program_.messages().setDialogColors(scheme);
    const MsgAnswer answer = program_.messages().msgBox(text, buttons, icon, title);
    if (!*alive)
        return answer;
    --boxes_;
    if (boxes_ == 0) {
        auto waiting = std::exchange(afterBoxes_, {});
        for (auto& action : waiting)
            action();
    }
    scheduleDelivery();
    return answer;
}

void NetSession::afterBoxes(std::function<void()> action)
{
    if (boxes_ > 0)
        afterBoxes_.push_back(std::move(action));
    else
        action();
}

void NetSession::ShowOpponentQuit()
{
    showBox(opponentQuitText(program_.game.InGameLineupChange), MsgButtons::OKOnly, MsgIcon::None,
        QString::fromLatin1(kInternetPlayTitle), DialogScheme::Warning);
    state_.OpponentQuit = true;
}

void NetSession::InternetTimeoutError()
{
    state_.InternetErrorActive = true;
    const MsgAnswer answer = showBox(timeoutErrorText(state_.ReasonCode), MsgButtons::YesNo, MsgIcon::Question,
        QString::fromLatin1(kTimeoutTitle), DialogScheme::GameQuestion);
    if (answer != MsgAnswer::Yes) {
        endInternetSession(SessionEnd::TimeoutBox);
        return;
    }
    if (!main_.connected()) {
        InternetConnectionError();
        return;
    }
    if (hooks.setPitcherSheet)
        hooks.setPitcherSheet();
    if (holdsControl()) {
        if (hooks.sendPitcherSheet)
            hooks.sendPitcherSheet();
        if (hooks.sendSanityResult)
            hooks.sendSanityResult();
    }
    state_.InternetErrorActive = false;
}

void NetSession::InternetConnectionError()
{
    state_.InternetErrorActive = true;
    showBox(connectionErrorText(state_.ReasonCode, program_.game.InGameLineupChange), MsgButtons::OKOnly,
        MsgIcon::Exclamation, QString::fromLatin1(kConnectionTitle), DialogScheme::GameWarning);
    endInternetSession(SessionEnd::ConnectionBox);
}

void NetSession::ShowStartupTimeout()
{
    state_.StartupAborted = true;
    showBox(QString::fromLatin1(kStartupTimeoutText), MsgButtons::OKOnly, MsgIcon::Exclamation,
        QString::fromLatin1(kStartupTimeoutTitle), DialogScheme::Warning);
    endInternetSession(SessionEnd::StartupTimeout);
}

void NetSession::endInternetSession(SessionEnd how)
{
    if (ending_)
        return;
    ending_ = true;
    endedRoles_ = Roles{program_.app.InternetHost, state_.GuestTeamSide, state_.InternetControl};
    log_.close();
    main_.close();
    side_.close();
    std::vector<quint64> running;
    for (auto& [id, op] : operations_)
        running.push_back(id);
    for (quint64 id : running)
        finishOperation(id, false);
    for (auto& [id, wait] : earlierWaits_)
        timers_.cancel(wait.deadline);
    earlierWaits_.clear();
    timers_.cancel(sideClosedWait_);
    sideClosedWait_ = 0;
    inbound_.clear();
    inboundBytes_ = 0;
    if (deliveryScheduled_) {
        timers_.cancel(deliveryTimer_);
        deliveryScheduled_ = false;
    }
    program_.app.InternetHost = false;
    program_.app.InternetGuest = false;
    if (savedGuestRules_) {
        program_.rules = *savedGuestRules_;
        savedGuestRules_.reset();
    }
    if (savedGuestSettings_) {
        program_.settings.ComputerMgrAutoClick = savedGuestSettings_->ComputerMgrAutoClick;
        program_.settings.AuxChartsAutoClick = savedGuestSettings_->AuxChartsAutoClick;
        program_.settings.HideChartDuringGame = savedGuestSettings_->HideChartDuringGame;
        savedGuestSettings_.reset();
    }
    state_.GuestTeamSide.clear();
    state_.InternetControl.clear();
    if (how == SessionEnd::TimeoutBox || how == SessionEnd::ConnectionBox)
        program_.game.InGameLineupChange = false;
    if (hooks.sessionEnded)
        hooks.sessionEnded(how);
}
