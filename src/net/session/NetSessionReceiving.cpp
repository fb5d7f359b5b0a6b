// What arrives from the opponent's copy: frames checked and logged, queued messages delivered in
// turn, a bad message told or recovered from, and the connection's loss.
#include "net/session/NetSession.h"

#include "net/protocol/FieldCodec.h"
#include "net/protocol/InternetLogLines.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/ErrorBoxes.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <algorithm>

namespace {

bool acknowledgedOnReceipt(const CatalogueEntry& entry)
{
    switch (entry.code) {
    case MessageCode::LVL:
    case MessageCode::LHL:
    case MessageCode::LCC:
    case MessageCode::PSV:
    case MessageCode::PSH:
        return true;
    default:
        return entry.startup && entry.code != MessageCode::Done;
    }
}

} // namespace

bool endsOpponentWait(MessageCode code)
{
    switch (code) {
    case MessageCode::GDV:
    case MessageCode::GDH:
    case MessageCode::GPR:
    case MessageCode::GSR:
    case MessageCode::LVL:
    case MessageCode::LHL:
        return true;
    default:
        return false;
    }
}

void NetSession::frameArrived(NetChannel kind, const QByteArray& frame)
{
    heardFromPeer_ = true;
    const QByteArray code = receivedCode(frame);
    if (code.isEmpty())
        return; // empty, or no comma: not a message
    const CatalogueEntry* entry = findCatalogueEntry(kind, code);
    if (!entry) {
        writeBadFrame(invalidCommandLine(frame, QTime::currentTime()));
        return;
    }
    switch (entry->delivery) {
    case Delivery::Immediate:
        if (!decodeMessage(kind, frame)) {
            writeBadFrame(dataArrivalErrorLine(frame, QTime::currentTime()));
            return;
        }
        acknowledgementArrived(frame);
        return;
    case Delivery::Passive: {
        auto decoded = decodeMessage(kind, frame);
        if (!decoded) {
            writeBadFrame(dataArrivalErrorLine(frame, QTime::currentTime()));
            return;
        }
        writeLog(receivedLine(frame, QTime::currentTime()));
        if (auto handler = handlers_.find(entry->code); handler != handlers_.end())
            handler->second(decoded.value(), frame);
        return;
    }
    case Delivery::Queued:
        if (inbound_.size() >= kMaxQueuedMessages
            || inboundBytes_ + frame.size() + kQueuedMessageCost > kMaxQueuedBytes) {
            inbound_.clear();
            inboundBytes_ = 0;
            endForProtocolError();
            return;
        }
        inbound_.push_back({kind, frame});
        inboundBytes_ += frame.size() + kQueuedMessageCost;
        scheduleDelivery();
        return;
    }
}

void NetSession::scheduleDelivery(double seconds)
{
    if (deliveryScheduled_ || inbound_.empty())
        return;
    deliveryScheduled_ = true;
    deliveryTimer_ = timers_.start(seconds, [this] {
        deliveryScheduled_ = false;
        deliverOne();
    });
}

void NetSession::deliverQueued()
{
    scheduleDelivery();
}

bool NetSession::deliveryBlocked() const
{
    return boxes_ > 0 || pauses_ > 0 || dispatching_;
}

void NetSession::deliverOne()
{
    if (inbound_.empty() || deliveryBlocked())
        return; // the end of the box, pause or dispatch schedules the next turn
    if (hooks.engineReady && !hooks.engineReady() && !quitBetweenSteps(inbound_.front())) {
        scheduleDelivery(kBusyRetrySeconds);
        return;
    }
    const Inbound item = inbound_.front();
    inbound_.pop_front();
    inboundBytes_ -= item.frame.size() + (item.peerClosed ? 0 : kQueuedMessageCost);
    const std::shared_ptr<bool> alive = alive_;
    dispatching_ = true;
    dispatch(item);
    if (!*alive)
        return;
    dispatching_ = false;
    scheduleDelivery();
}

std::optional<QString> NetSession::takeEngineMessage()
{
    return std::exchange(engineMessage_, std::nullopt);
}

void NetSession::dispatch(const Inbound& item)
{
    if (item.peerClosed) {
        peerLost();
        return;
    }
    auto decoded = decodeMessage(item.channel, item.frame);
    if (!decoded) {
        recover(item, decoded.error());
        return;
    }
    const Message& message = decoded.value();
    const CatalogueEntry& entry = catalogueEntry(codeOf(message));
    if (item.channel == NetChannel::Main)
        program_.app.MainChannelBuffer = QString::fromUtf8(item.frame);
    if (hooks.messageDelivered)
        hooks.messageDelivered(entry.code);
    try {
        switch (entry.code) {
        case MessageCode::OK:
            if (program_.app.InternetHost)
                hostReceivedHello(message);
            else
                writeBadFrame(invalidCommandLine(item.frame, QTime::currentTime()));
            return;
        case MessageCode::QG:
            ShowOpponentQuit();
            return;
        case MessageCode::AKG:
            return;
        default:
            break;
        }
        if (endsOpponentWait(entry.code))
            state_.WaitingForOpponent = false;
        route(entry, message, item.frame);
    } catch (const ProtocolFailure& failure) {
        recover(item, failure.error());
    } catch (const std::exception& error) {
        writeBadFrame(dataArrivalErrorLine(item.frame, QTime::currentTime()));
        WriteErrorLog(program_, QStringLiteral("Winsock Data Arrival"), error);
    }
}

void NetSession::route(const CatalogueEntry& entry, const Message& message, const QByteArray& frame)
{
    if (auto handler = handlers_.find(entry.code); handler != handlers_.end()) {
        handler->second(message, frame);
    } else if (entry.startup) {
        // No start-up is being received here (a host, or a guest whose start-up has gone): an
        // acknowledgement would tell the sender the record was kept.
        throw ProtocolFailure({QString::fromLatin1(codeText(entry.code)), 0, QStringLiteral("no start-up here")});
    } else if (hooks.pollEngine) {
        engineMessage_ = QString::fromUtf8(frame);
        hooks.pollEngine();
        engineMessage_.reset();
    }
    if (entry.log == HandlerLog::Plain)
        writeLog(receivedLine(frame, QTime::currentTime()));
    else if (entry.log == HandlerLog::InPlay)
        writeLog(receivedInPlayLine(frame, QTime::currentTime()));
    if (acknowledgedOnReceipt(entry))
        main_.send(encodeMessage(BareMessage{MessageCode::ACK}), false);
}

void NetSession::writeBadFrame(const QString& line)
{
    // A peer sending nothing but bad frames cannot fill the disk.
    if (log_.size() < kMaxLogBytesForBadFrames)
        writeLog(line);
}

void NetSession::endForProtocolError()
{
    afterBoxes([this] {
        if (ending_)
            return;
        state_.ReasonCode = QStringLiteral("PE");
        InternetConnectionError();
    });
}

void NetSession::recover(const Inbound& item, const ProtocolError& error)
{
    writeBadFrame(dataArrivalErrorLine(item.frame, QTime::currentTime()));
    // The first fault of a session is told and recovered from; a second one ends the session.
    if (++protocolFaults_ > 1) {
        inbound_.clear();
        inboundBytes_ = 0;
        endForProtocolError();
        return;
    }
    const CatalogueEntry* entry = findCatalogueEntry(item.channel, receivedCode(item.frame));
    program_.app.ErrorLocation = QStringLiteral("Winsock Data Arrival,") + error.describe();
    if (entry && entry->startup) {
        // No "ACK,": the host's wait runs out. A record this copy could not keep is the run-time
        // error of the file it could not write (75, path or file access), not the host's fault.
        if (!error.notKept.isEmpty())
            WriteErrorLog(program_, QStringLiteral("Winsock Data Arrival,"), 75, error.notKept);
        else
            WriteErrorLog(program_);
        return;
    }
    if (item.channel == NetChannel::Side)
        return;
    if (hooks.sendPitcherSheet)
        hooks.sendPitcherSheet();
    if (hooks.setPitcherSheet)
        hooks.setPitcherSheet();
    showBox(recoveryText(program_.app.ErrorLocation), MsgButtons::OKOnly, MsgIcon::Exclamation,
        QString::fromLatin1(kInternetPlayTitle), DialogScheme::Warning);
}

void NetSession::hostReceivedHello(const Message& message)
{
    if (std::get<Hello>(message).version != kProtocolVersion) {
        main_.send(textMessage("QG", QStringLiteral("Protocol version mismatch")), false);
        state_.ReasonCode = QStringLiteral("PV");
        InternetConnectionError();
        return;
    }
    if (auto heard = std::exchange(guestHelloHeard, nullptr))
        heard();
    if (hooks.guestHello)
        hooks.guestHello();
}

bool NetSession::quitBetweenSteps(const Inbound& item) const
{
    // The opponent's quit, and the link it closes behind it, touch no game state: an open lineup
    // window does not hold them back, or the change made in it would find the link closed and
    // nothing would tell the person why.
    if (!hooks.engineInStep || hooks.engineInStep())
        return false;
    if (item.peerClosed)
        return state_.OpponentQuit;
    return item.channel == NetChannel::Main && receivedCode(item.frame) == "QG";
}

bool NetSession::opponentQuitWaiting() const
{
    return std::any_of(inbound_.begin(), inbound_.end(), [](const Inbound& item) {
        return item.channel == NetChannel::Main && !item.peerClosed && receivedCode(item.frame) == "QG";
    });
}

void NetSession::peerLost()
{
    // Nothing to tell once the opponent has quit, the session has ended, or the game is over (each
    // copy then ends its own session as its finished game is left).
    if (ending_ || state_.OpponentQuit || !(program_.app.InternetHost || program_.app.InternetGuest))
        return;
    if (hooks.gameOver && hooks.gameOver())
        return;
    // The host closes a call it does not take before it sends anything; once it has taken it, the
    // start-up's records follow the hello at once.
    if (program_.app.InternetGuest && !heardFromPeer_)
        if (auto unanswered = std::exchange(closedUnanswered, nullptr)) {
            unanswered();
            return;
        }
    afterBoxes([this] {
        if (ending_)
            return;
        state_.ReasonCode = QStringLiteral("LC");
        InternetConnectionError();
    });
}
