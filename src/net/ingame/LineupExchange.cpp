// The lineup messages of an internet game, sent and received.
#include "net/ingame/LineupExchange.h"

#include "game/engine/GameEngine.h"
#include "game/record/BoxScore.h"
#include "game/remote/RemotePlay.h"
#include "net/ingame/ControlRule.h"
#include "net/ingame/InternetPlay.h"
#include "net/session/ErrorBoxes.h"
#include "net/session/NetSession.h"
#include "program/Program.h"

#include <algorithm>

namespace {

void require(bool holds, const char* what)
{
    if (!holds)
        throw RemoteMismatch(what);
}

Side sideOf(QChar letter)
{
    return letter == QLatin1Char('H') ? Side::Home : Side::Visitor;
}

const QString OutOfPitchersText = QStringLiteral(
    "Your Internet opponent has ran out of available pitchers.  The game can continue but your opponent will be "
    "using pitchers with significantly reduced effectiveness.");

// Each changed slot once, in the order it was first changed, as the score sheet takes them: a
// window where a person dropped man after man lists the same slot again at every drop, and the
// message holds at most ten.
std::vector<int> eachSlotOnce(const std::vector<int>& changedSlots)
{
    std::vector<int> once;
    for (int slot : changedSlots)
        if (std::find(once.begin(), once.end(), slot) == once.end())
            once.push_back(slot);
    return once;
}

} // namespace

LineupMessage lineupMessageOf(const Program& program, Side side)
{
    const GameSide& team = program.game.side(side);
    LineupMessage message;
    message.side = side == Side::Home ? QLatin1Char('H') : QLatin1Char('V');
    message.index = team.LineupIdx;
    if (team.LineupIdx < 1 || team.LineupIdx > std::int16_t(team.Lineups.size()))
        return message;
    const LineupRecord& lineup = team.Lineups[std::size_t(team.LineupIdx - 1)];
    message.lineupID = lineup.lineupID;
    for (std::size_t k = 0; k < 9; ++k) {
        LineupSlotFields& slot = message.battingSlots[k];
        slot.playerID = lineup.playerID[k];
        slot.position = lineup.Position[k];
        slot.playerType = lineup.PlayerType[k];
        slot.slotValue = lineup.SlotRating[k];
    }
    message.playerIDP = lineup.playerIDP;
    return message;
}

RemoteLineup remoteLineupOf(const LineupMessage& message)
{
    RemoteLineup lineup;
    lineup.index = message.index;
    lineup.lineupID = message.lineupID;
    for (std::size_t k = 0; k < 9; ++k) {
        const LineupSlotFields& slot = message.battingSlots[k];
        lineup.battingSlots[k] = {slot.playerID, slot.position, slot.playerType, slot.slotValue};
    }
    lineup.playerIDP = message.playerIDP;
    return lineup;
}

LineupExchange::LineupExchange(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
    install();
}

LineupExchange::~LineupExchange()
{
    alive_.reset();
    for (MessageCode code : {MessageCode::LCC, MessageCode::PSV, MessageCode::PSH, MessageCode::LVL, MessageCode::LHL,
             MessageCode::GGS, MessageCode::VPR, MessageCode::HPR})
        session_.setHandler(code, nullptr);
}

void LineupExchange::install()
{
    session_.setHandler(MessageCode::LCC, [this](const Message& m, const QByteArray& wire) {
        guarded(wire, [&] { lineupChanges(std::get<LineupChangesMessage>(m)); });
    });
    for (MessageCode code : {MessageCode::PSV, MessageCode::PSH})
        session_.setHandler(code, [this, code](const Message&, const QByteArray& wire) {
            guarded(wire, [&] { staminaDue(code == MessageCode::PSH ? Side::Home : Side::Visitor); });
        });
    for (MessageCode code : {MessageCode::LVL, MessageCode::LHL})
        session_.setHandler(code, [this](const Message& m, const QByteArray& wire) {
            guarded(wire, [&] { lineupReceived(std::get<LineupMessage>(m)); });
        });
    session_.setHandler(
        MessageCode::GGS, [this](const Message&, const QByteArray& wire) { guarded(wire, [&] { gameStart(); }); });
    for (MessageCode code : {MessageCode::VPR, MessageCode::HPR})
        session_.setHandler(code, [this, code](const Message&, const QByteArray& wire) {
            guarded(wire, [&] { outOfPitchers(code == MessageCode::HPR ? Side::Home : Side::Visitor); });
        });
}

void LineupExchange::attach(GameEngine& engine, InternetPlay& play)
{
    engine_ = &engine;
    play_ = &play;
}

void LineupExchange::detach()
{
    engine_ = nullptr;
    play_ = nullptr;
    pendingSlots_.reset();
    pendingStamina_.reset();
}

bool LineupExchange::manages(Side side) const
{
    const bool guestSide
        = (side == Side::Visitor ? QStringLiteral("V") : QStringLiteral("H")) == program_.net.GuestTeamSide;
    return guestSide == (program_.app.InternetGuest);
}

template <typename Handler> void LineupExchange::guarded(const QByteArray& wire, Handler handler)
{
    try {
        handler();
    } catch (const RemoteMismatch& fault) {
        pendingSlots_.reset();
        pendingStamina_.reset();
        mismatch(wire, fault.what());
    }
}

void LineupExchange::mismatch(const QByteArray& wire, const char* what)
{
    session_.writeLog(QString::fromUtf8(wire) + QStringLiteral("  Protocol Error: ") + QLatin1String(what));
    program_.net.ReasonCode = QStringLiteral("PE");
    session_.InternetConnectionError();
}

// ---- Sending ----

void LineupExchange::sendGuestLineup(Done done)
{
    const Side own = program_.net.GuestTeamSide == QLatin1String("H") ? Side::Home : Side::Visitor;
    SendChain chain;
    chain.message(lineupMessageOf(program_, own));
    const std::weak_ptr<bool> alive = alive_;
    session_.send(std::move(chain), [this, alive, done = std::move(done)](bool completed) {
        if (alive.expired())
            return;
        if (!completed) {
            if (done)
                done(false);
            return;
        }
        // Lineup control goes to the host: counted, not waited for, then the pause of a notice.
        SendSpec handOver = sendSpecFor(MessageCode::LCY, session_.timings());
        handOver.counted = true;
        handOver.logSent = true;
        handOver.pauseAfter = session_.timings().noticePause;
        SendChain grant;
        grant.message(BareMessage{MessageCode::LCY}, handOver);
        session_.send(std::move(grant), [this, alive, done](bool sent) {
            if (alive.expired())
                return;
            if (sent)
                program_.net.InternetControl = opponentLetter(program_.app.InternetHost);
            if (done)
                done(sent);
        });
    });
}

void LineupExchange::sendLineupsAndStart(Done done)
{
    const Side own = program_.net.GuestTeamSide == QLatin1String("H") ? Side::Visitor : Side::Home;
    SendChain chain;
    chain.message(lineupMessageOf(program_, own)).message(BareMessage{MessageCode::GGS});
    session_.send(std::move(chain), std::move(done));
}

void LineupExchange::sendLineupChange(Side side, const std::vector<int>& changedSlots, Done done)
{
    const GameState& game = program_.game;
    const GameSide& team = game.side(side);
    // A new pitcher took his stamina afresh, though a batter placed after him cleared the mark.
    // (Resume Play of a saved game without a change sends no slots, and the backup is another's.)
    const bool newPitcher = !changedSlots.empty() && team.LineupDetails.PitcherID != team.LineupDetailsBackup.PitcherID;
    const bool staminaDue = program_.rules.PitcherStamina != 0 && game.StaminaCheckDue
        && (team.DefenseChanged || team.StaminaCheckPending || newPitcher);
    SendChain announcement;
    announcement.message(LineupChangesMessage{eachSlotOnce(changedSlots)});
    if (staminaDue)
        announcement.message(BareMessage{side == Side::Home ? MessageCode::PSH : MessageCode::PSV});
    const LineupMessage lineup = lineupMessageOf(program_, side);
    const std::weak_ptr<bool> alive = alive_;
    auto finish = [this, alive, side, done = std::move(done)](bool completed) {
        if (alive.expired())
            return;
        if (completed && play_)
            play_->lineupChangeMade(side);
        if (!completed || !manages(program_.game.battingSide())) {
            if (done)
                done(completed);
            return;
        }
        // The batting side changed its lineup with control granted: control goes back.
        returnGameControl(done);
    };
    session_.send(std::move(announcement), [this, alive, lineup, finish = std::move(finish)](bool announced) {
        if (alive.expired())
            return;
        if (!announced)
            return finish(false);
        session_.send(lineup, [this, alive, finish](bool answered) {
            if (alive.expired())
                return;
            // Only the answer is late: the lineup has gone out on a connection still up, and the
            // other copy takes the change when it arrives. Sent again, it would be taken twice.
            finish(answered || session_.channel(NetChannel::Main).connected());
        });
    });
}

void LineupExchange::returnGameControl(Done done)
{
    program_.net.InternetControl = opponentLetter(program_.app.InternetHost);
    if (play_) {
        play_->ControlRequested = false;
        play_->ReturnControlOffered = false;
    }
    session_.send(BareMessage{MessageCode::GCY}, std::move(done));
}

void LineupExchange::sendOutOfPitchers(Side side)
{
    session_.send(BareMessage{side == Side::Home ? MessageCode::HPR : MessageCode::VPR});
}

// ---- Receiving ----

void LineupExchange::lineupChanges(const LineupChangesMessage& message)
{
    require(engine_ != nullptr, "a lineup change before the game");
    pendingSlots_ = message.changedSlots;
}

void LineupExchange::staminaDue(Side side)
{
    require(engine_ != nullptr, "a stamina message before the game");
    require(!manages(side), "a stamina message for this copy's own side");
    pendingStamina_ = side;
}

void LineupExchange::lineupReceived(const LineupMessage& message)
{
    const Side side = sideOf(message.side);
    require(!manages(side), "a lineup of this copy's own side");
    const RemoteLineup lineup = remoteLineupOf(message);
    if (!engine_) {
        StoreRemoteLineup(program_, side, lineup);
    } else {
        RemoteLineupChanges changes;
        changes.changedSlots = pendingSlots_.value_or(std::vector<int>{});
        changes.defenceChanged = pendingStamina_ == side;
        // A change the game demanded of that side is over: control goes by the sheet it puts.
        if (play_)
            play_->lineupChangeMade(side);
        ApplyLineupMessage(*engine_, side, lineup, changes);
        pendingSlots_.reset();
        pendingStamina_.reset();
        program_.net.WaitingForOpponent = false;
        // The copy whose side bats hands game control back (GCY) once its change is through.
        // Until that arrives the control is its own and this copy does not take it by rule: a
        // throw made here in between would be set aside by the grant, and the copies would part.
        if (play_ && side == program_.game.battingSide())
            play_->awaitControlBack();
        engine_->runPending();
        if (play_)
            play_->LineupChangesSent = true;
    }
    if (lineupArrived)
        lineupArrived(side);
}

void LineupExchange::gameStart()
{
    require(program_.app.InternetGuest && engine_ == nullptr, "a game start that is not the guest's");
    GameState& game = program_.game;
    require(game.Visitor.LineupIdx != 0 && game.Home.LineupIdx != 0, "a game start before both lineups");
    SetupBoxScore(game, program_.pregame.UseDH);
    if (gameStarted)
        gameStarted();
}

void LineupExchange::outOfPitchers(Side side)
{
    require(engine_ != nullptr, "a shortage of pitchers before the game");
    require(!manages(side), "a shortage of this copy's own pitchers");
    const std::weak_ptr<bool> alive = alive_;
    session_.tell(OutOfPitchersText, QString::fromLatin1(kInternetPlayTitle));
    if (!alive.expired() && engine_)
        OpponentOutOfPitchers(*engine_, side);
}
