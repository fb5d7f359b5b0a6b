#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzGameCopy.h"

#include "net/ManualTimers.h"
#include "net/SeededMutator.h"

#include "net/protocol/Catalogue.h"
#include "platform/net/MemoryPipe.h"
#include "program/Program.h"
#include "state/game/StoredFlag.h"

#include <QCoreApplication>

#include <array>
#include <deque>
#include <functional>
#include <optional>

namespace {

// What a message may change, as text: where the game stands, the line score, the box score's
// lines and the sheet in force.
QString standing(const GameState& game)
{
    QString text = QStringLiteral("%1%2 outs %3 runs %4 sheet %5 over %6|")
                       .arg(game.Inning)
                       .arg(sideLetter(game.HalfInning))
                       .arg(game.Outs)
                       .arg(game.HalfInningRuns)
                       .arg(sheetCode(game.play.SheetCode))
                       .arg(storedFlag(game.GameIsOver));
    for (Side side : BothSides) {
        const GameSide& s = game.side(side);
        const LineupDetails& d = s.LineupDetails;
        text += QStringLiteral("R %1 H %2 E %3 up %4 bases %5 %6 %7 lines %8 %9 %10|")
                    .arg(s.Runs)
                    .arg(s.Hits)
                    .arg(s.Errors)
                    .arg(d.BatterUp)
                    .arg(d.RunnerOnFirst)
                    .arg(d.RunnerOnSecond)
                    .arg(d.RunnerOnThird)
                    .arg(s.GameBatters.size())
                    .arg(s.GameFielders.size())
                    .arg(s.UsedPitchers.size());
    }
    return text;
}

NetChannel channelOf(const QByteArray& frame)
{
    const QByteArray code = frame.left(frame.indexOf(','));
    for (const CatalogueEntry& entry : catalogue())
        if (codeText(entry.code) == code)
            return entry.channel;
    return NetChannel::Main;
}

// The host's end of a channel: both ways until muted, then only what the fuzz entry sends.
class HostGate : public Transport {
public:
    explicit HostGate(std::unique_ptr<Transport> inner)
        : inner_(std::move(inner))
    {
    }
    void setEvents(Events events) override
    {
        events_ = std::move(events);
        Events gated = events_;
        gated.received = [this](const QByteArray& bytes) {
            if (!muted && events_.received)
                events_.received(bytes);
        };
        inner_->setEvents(std::move(gated));
    }
    bool connected() const override { return inner_->connected(); }
    // The host's writes wait here and go on one at a time, so the guest can be caught between
    // two of them.
    void write(const QByteArray& bytes) override
    {
        if (!muted)
            held.push_back(bytes);
    }
    void close() override { inner_->close(); }
    QString peerAddress() const override { return inner_->peerAddress(); }
    void inject(const QByteArray& bytes) { inner_->write(bytes); }
    bool releaseOne()
    {
        if (held.empty())
            return false;
        inner_->write(held.front());
        held.pop_front();
        return true;
    }

    bool muted = false;
    std::deque<QByteArray> held;

private:
    std::unique_ptr<Transport> inner_;
    Events events_;
};

// Two copies, made once (their seasons are built only the first time), play each fixture's game
// up to its point; then the host falls silent and the fuzz entry speaks in its place.
class IngameRig {
public:
    // The guest's game standing at `fixture`; false with `fault` set when it could not be reached.
    bool prepare(IngameFixture fixture, QString& fault)
    {
        switch (fixture) {
        case IngameFixture::MidInning:
            return ready(begin(kGameSeed)
                    && playUntil([&](int moves, bool atRest) { return atRest && atMidInning(guest_, moves); }),
                fault);
        case IngameFixture::DecisionPending:
            if (!decisionSeed_) {
                for (std::uint64_t seed = 1; seed <= 20 && !decisionSeed_; ++seed)
                    if (reachDecision(seed))
                        decisionSeed_ = seed;
                if (!decisionSeed_)
                    return ready(false, fault);
            }
            return ready(reachDecision(*decisionSeed_), fault);
        case IngameFixture::Resumed: {
            if (!begin(kGameSeed)
                || !playUntil([&](int moves, bool atRest) { return atRest && atMidInning(guest_, moves); }))
                return ready(false, fault);
            silenceHost();
            guest_.resumeHere(timers_, kGuestDice + 1);
            attachGuest();
            for (NetChannel kind : {NetChannel::Main, NetChannel::Side}) {
                std::unique_ptr<Transport>& end = plainEnds_[kind == NetChannel::Main ? 0 : 1];
                end = pipe(kind).takeEnd(0);
                end->setEvents({});
                Transport* raw = end.get();
                inject_[kind == NetChannel::Main ? 0 : 1] = [raw](const QByteArray& bytes) { raw->write(bytes); };
            }
            return ready(settle(), fault);
        }
        }
        return ready(false, fault);
    }

    // Hands one frame to the guest as the host would send it; false when the copies never came
    // to rest.
    bool deliver(const QByteArray& frame)
    {
        inject_[channelOf(frame) == NetChannel::Main ? 0 : 1](frame + '\n');
        return settle();
    }

    FuzzGameCopy& guest() { return guest_; }
    const QByteArray& heldBack() const { return heldBack_; }

private:
    static constexpr std::uint64_t kGameSeed = 3;
    static constexpr std::uint64_t kHostDice = 101;
    static constexpr std::uint64_t kGuestDice = 202;

    MemoryPipe& pipe(NetChannel kind) { return kind == NetChannel::Main ? *mainPipe_ : *sidePipe_; }

    void attachGuest()
    {
        mainPipe_ = std::make_unique<MemoryPipe>();
        sidePipe_ = std::make_unique<MemoryPipe>();
        guest_.session->attach(NetChannel::Main, mainPipe_->takeEnd(1));
        guest_.session->attach(NetChannel::Side, sidePipe_->takeEnd(1));
    }

    // Both copies at the first pitch of the game of `seed`, the guest managing the home team.
    bool begin(std::uint64_t seed)
    {
        gates_ = {};
        guest_.end();
        host_.end();
        plainEnds_ = {};
        if (!host_.begin(timers_, seed, QStringLiteral("H"), kHostDice)
            || !guest_.begin(timers_, seed, QStringLiteral("H"), kGuestDice))
            return false;
        attachGuest();
        for (NetChannel kind : {NetChannel::Main, NetChannel::Side}) {
            auto gate = std::make_unique<HostGate>(pipe(kind).takeEnd(0));
            HostGate* raw = gate.get();
            gates_[kind == NetChannel::Main ? 0 : 1] = raw;
            inject_[kind == NetChannel::Main ? 0 : 1] = [raw](const QByteArray& bytes) { raw->inject(bytes); };
            host_.session->attach(kind, std::move(gate));
        }
        host_.engine->start();
        guest_.engine->start();
        for (;;) {
            if (!settle())
                return false;
            if (!gates_[0]->releaseOne() && !gates_[1]->releaseOne())
                return true;
        }
    }

    // Moves until `stop` holds, asked whenever both copies are quiet: at rest, or with frames of
    // the host still held back (then the guest has not heard them). The host then falls silent,
    // its held frames kept in `heldBack_`. False when the game ended first or the copies never
    // came to rest.
    bool playUntil(const std::function<bool(int moves, bool atRest)>& stop)
    {
        for (int moves = 0; moves < 3000; ++moves) {
            if (!makeOneMove(host_, guest_))
                return false;
            for (;;) {
                if (!settle())
                    return false;
                const bool held = gates_[0]->held.size() + gates_[1]->held.size() > 0;
                if (stop(moves + 1, !held)) {
                    silenceHost();
                    return settle();
                }
                if (!gates_[0]->releaseOne() && !gates_[1]->releaseOne())
                    break;
            }
        }
        return false;
    }

    // The guest still waits once the host has fallen silent and what was on the way has come.
    bool reachDecision(std::uint64_t seed)
    {
        return begin(seed) && playUntil([&](int, bool) { return awaitingDecision(guest_); })
            && awaitingDecision(guest_);
    }

    void silenceHost()
    {
        heldBack_.clear();
        for (HostGate* gate : gates_)
            if (gate) {
                gate->muted = true;
                for (const QByteArray& bytes : gate->held)
                    heldBack_ += bytes;
                gate->held.clear();
            }
    }

    // Runs what is due now, without moving the clock: the waits for the other copy never run out.
    bool settle()
    {
        for (int i = 0; i < 100000; ++i)
            if (!mainPipe_->pump() && !sidePipe_->pump() && !timers_.runOne())
                return true;
        return false;
    }

    bool ready(bool reached, QString& fault)
    {
        if (!reached)
            fault = QStringLiteral("the fixture's state was not reached: waits %1, holds %2, control %3, %4%5 outs %6")
                        .arg(int(guest_.engine->nextInput().kind))
                        .arg(guest_.play->holdsControl())
                        .arg(guest_.program->net.InternetControl, sideLetter(guest_.game().HalfInning))
                        .arg(guest_.game().Inning)
                        .arg(guest_.game().Outs)
                + QStringLiteral("; the host waits %1, holds %2, control %3, sheet %4, busy %5")
                      .arg(int(host_.engine->nextInput().kind))
                      .arg(host_.play->holdsControl())
                      .arg(host_.program->net.InternetControl, sheetCode(host_.game().play.SheetCode))
                      .arg(host_.game().EngineBusy);
        else if (!guest_.violations.isEmpty() || !host_.violations.isEmpty())
            fault = QStringLiteral("the fixture broke an invariant: ") + guest_.violations.join('\n')
                + host_.violations.join('\n');
        else if (!guest_.program->app.InternetGuest)
            fault = QStringLiteral("the fixture's session ended");
        return fault.isEmpty();
    }

    ManualTimers timers_;
    FuzzGameCopy host_{true};
    FuzzGameCopy guest_{false};
    std::unique_ptr<MemoryPipe> mainPipe_;
    std::unique_ptr<MemoryPipe> sidePipe_;
    std::array<HostGate*, 2> gates_{};
    std::array<std::unique_ptr<Transport>, 2> plainEnds_;
    std::array<std::function<void(const QByteArray&)>, 2> inject_;
    std::optional<std::uint64_t> decisionSeed_;
    QByteArray heldBack_;
};

IngameRig& rig()
{
    // Made once and dropped with the application, before Qt's own clean-up.
    static IngameRig* made = nullptr;
    if (!made) {
        made = new IngameRig;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    return *made;
}

} // namespace

FuzzOutcome fuzzIngame(IngameFixture fixture, const QByteArray& bytes)
{
    FuzzOutcome outcome;
    IngameRig& r = rig();
    QString fault;
    if (!r.prepare(fixture, fault)) {
        outcome.faults << fault;
        return outcome;
    }
    FuzzGameCopy& copy = r.guest();
    // A state the host sends is adopted whole, as a resynchronisation must be: once it has moved
    // the guest's game, its score and innings are the host's word, which the guest's own lines
    // need not add up to, so the plays after it are not held to them.
    bool onHostsWord = false;
    for (const QByteArray& frame : splitFrames(bytes)) {
        const QString before = standing(copy.game());
        const QString shown = QString::fromUtf8(frame.left(60).toPercentEncoding());
        if (!r.deliver(frame)) {
            outcome.faults << QStringLiteral("the guest never came to rest after ") + shown;
            break;
        }
        if (!onHostsWord)
            for (const QString& violation : copy.violations)
                outcome.faults << shown + QStringLiteral(": ") + violation;
        onHostsWord = onHostsWord || (frame.startsWith("GSR,") && standing(copy.game()) != before);
        if (!copy.program->app.InternetGuest) {
            ++outcome.refused;
            if (standing(copy.game()) != before)
                outcome.faults << QStringLiteral("the game changed before the session ended: ") + shown;
            break;
        }
        ++outcome.accepted;
        if (!outcome.faults.isEmpty())
            break;
    }
    return outcome;
}

QByteArray ingameHeldBack(IngameFixture fixture)
{
    QString fault;
    return rig().prepare(fixture, fault) ? rig().heldBack() : QByteArray();
}

FuzzOutcome fuzzIngame(const QByteArray& bytes)
{
    FuzzOutcome all;
    for (IngameFixture fixture : kIngameFixtures) {
        const FuzzOutcome one = fuzzIngame(fixture, bytes);
        all.faults << one.faults;
        all.accepted += one.accepted;
        all.refused += one.refused;
    }
    return all;
}
