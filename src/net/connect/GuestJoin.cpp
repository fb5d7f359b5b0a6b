#include "net/connect/GuestJoin.h"

#include "net/connect/Ipv4Check.h"
#include "net/session/NetSession.h"
#include "platform/net/TcpTransport.h"

GuestJoin::GuestJoin(NetSession& session, Timers& timers)
    : session_(session)
    , timers_(timers)
{
}

GuestJoin::~GuestJoin()
{
    timers_.cancel(deadline_);
    session_.closedUnanswered = nullptr;
    for (NetChannel kind : {NetChannel::Main, NetChannel::Side}) {
        session_.channel(kind).connectedEvent = {};
        session_.channel(kind).failedEvent = {};
    }
}

void GuestJoin::join(const QString& address, quint16 port)
{
    cancel();
    // Called by its numbers as the person reads them, never as octal.
    address_ = Ipv4Check(address) ? Ipv4Decimal(address) : address;
    waiting_ = true;
    mainUp_ = sideUp_ = mainClosed_ = false;
    Channel& main = session_.channel(NetChannel::Main);
    Channel& side = session_.channel(NetChannel::Side);
    // The hello waits for both channels: control and chat travel on the side channel, and a host
    // whose second port cannot be reached (a router that passes only the first) would otherwise
    // send the whole start-up to a game that can never start.
    main.connectedEvent = [this] {
        mainUp_ = true;
        bothUp();
    };
    side.connectedEvent = [this] {
        sideUp_ = true;
        if (mainClosed_)
            fail(notAccepted());
        else
            bothUp();
    };
    main.failedEvent = [this, port](const QString& cause) {
        if (!waiting_)
            return;
        if (mainUp_)
            hostClosedMain();
        else
            fail(QStringLiteral("Unable to connect to host %1 on port %2: %3").arg(address_).arg(port).arg(cause));
    };
    // The person hosting may take minutes to answer; a No closes the call before anything is sent.
    session_.closedUnanswered = [this] { hostClosedMain(); };
    side.failedEvent = [this, port](const QString& cause) {
        if (!waiting_)
            return;
        if (mainClosed_)
            fail(notAccepted());
        else
            fail(QStringLiteral("Unable to connect to host %1 on port %2: %3").arg(address_).arg(port + 1).arg(cause));
    };
    session_.attach(NetChannel::Main, TcpTransport::connectTo(address_, port));
    session_.attach(NetChannel::Side, TcpTransport::connectTo(address_, quint16(port + 1)));
    deadline_ = timers_.start(kAnswerSeconds, [this, port] {
        deadline_ = 0;
        if (!waiting_)
            return;
        if (mainUp_)
            fail(QStringLiteral("The host %1 did not answer on port %2.").arg(address_).arg(port + 1));
        else
            fail(QStringLiteral("The host %1 did not answer.").arg(address_));
    });
}

void GuestJoin::bothUp()
{
    if (!waiting_ || !mainUp_ || !sideUp_)
        return;
    waiting_ = false;
    timers_.cancel(deadline_);
    session_.sendHello();
    if (connected)
        connected();
}

void GuestJoin::hostClosedMain()
{
    if (!waiting_) {
        fail(notAccepted());
        return;
    }
    // Closed before the hello. A host closes both channels of a call its person declines, and
    // only the main one of a caller that stays silent, as this one does while it waits for the
    // second port: the second channel tells which, or the wait runs out.
    mainClosed_ = true;
    session_.closedUnanswered = [this] { hostClosedMain(); };
    if (session_.channel(NetChannel::Side).connected())
        fail(notAccepted());
}

QString GuestJoin::notAccepted() const
{
    return QStringLiteral("The host %1 did not accept the request to join.").arg(address_);
}

void GuestJoin::cancel()
{
    waiting_ = false;
    timers_.cancel(deadline_);
    deadline_ = 0;
    session_.closedUnanswered = nullptr;
    session_.channel(NetChannel::Main).close();
    session_.channel(NetChannel::Side).close();
}

void GuestJoin::fail(const QString& message)
{
    cancel();
    if (failed)
        failed(message);
}
