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
    Channel& main = session_.channel(NetChannel::Main);
    Channel& side = session_.channel(NetChannel::Side);
    main.connectedEvent = [this] {
        if (!waiting_)
            return;
        waiting_ = false;
        timers_.cancel(deadline_);
        // The person hosting may take minutes to answer; a No closes the call before anything is sent.
        session_.closedUnanswered
            = [this] { fail(QStringLiteral("The host %1 did not accept the request to join.").arg(address_)); };
        session_.sendHello();
        if (connected)
            connected();
    };
    const auto failedEvent = [this](const QString& cause) {
        if (waiting_)
            fail(QStringLiteral("Unable to connect to host %1: %2").arg(address_, cause));
    };
    main.failedEvent = failedEvent;
    side.failedEvent = failedEvent;
    session_.attach(NetChannel::Main, TcpTransport::connectTo(address_, port));
    session_.attach(NetChannel::Side, TcpTransport::connectTo(address_, quint16(port + 1)));
    deadline_ = timers_.start(kAnswerSeconds, [this] {
        deadline_ = 0;
        if (waiting_)
            fail(QStringLiteral("The host %1 did not answer.").arg(address_));
    });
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
