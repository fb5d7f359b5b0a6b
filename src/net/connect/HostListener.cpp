#include "net/connect/HostListener.h"

#include "net/session/NetSession.h"
#include "net/session/Timers.h"

HostListener::HostListener(NetSession& session, Timers& timers)
    : session_(session)
    , timers_(timers)
{
    main_.accepted = [this](std::unique_ptr<TcpTransport> transport) { mainCalled(std::move(transport)); };
    side_.accepted = [this](std::unique_ptr<TcpTransport> transport) { sideCalled(std::move(transport)); };
}

HostListener::~HostListener()
{
    close();
}

std::optional<QString> HostListener::listen(const QHostAddress& address, quint16 port)
{
    close();
    mainTaken_ = sideTaken_ = helloHeard_ = false;
    guestAddress_.clear();
    QString error;
    quint16 failedPort = port;
    // Port 0 (tests) takes a free port for the main channel and puts the side channel beside it;
    // when another program holds that one, it takes another free port.
    const int attempts = port == 0 ? 20 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        failedPort = port;
        bool listening = main_.listen(address, port, &error);
        if (listening) {
            failedPort = quint16(main_.port() + 1);
            listening = side_.listen(address, failedPort, &error);
        }
        if (listening)
            return std::nullopt;
        main_.close();
        side_.close();
    }
    close();
    return QStringLiteral("Unable to listen on port %1: %2").arg(failedPort).arg(error);
}

quint16 HostListener::mainPort() const
{
    return main_.port();
}

void HostListener::close()
{
    timers_.cancel(helloDeadline_);
    helloDeadline_ = 0;
    session_.guestHelloHeard = nullptr;
    main_.close();
    side_.close();
    heldSide_.clear();
}

void HostListener::mainCalled(std::unique_ptr<TcpTransport> transport)
{
    // One guest at a time: a caller while the question is open, or after, is closed at once.
    if (asking_ || mainTaken_)
        return;
    asking_ = true;
    const bool yes = acceptGuest ? acceptGuest() : true;
    asking_ = false;
    if (!yes) {
        close();
        if (declined)
            declined();
        return;
    }
    // A caller that left while the person was asked is not taken; the next one is asked again.
    if (!transport->connected())
        return;
    mainTaken_ = true;
    guestAddress_ = transport->peerAddress();
    // What the caller said while the question was open waits in its connection (its hello).
    session_.guestHelloHeard = [this] { helloHeard(); };
    session_.attach(NetChannel::Main, std::move(transport));
    helloDeadline_ = timers_.start(kHelloSeconds, [this] {
        helloDeadline_ = 0;
        dropSilentCaller();
    });
    auto held = std::exchange(heldSide_, {});
    for (auto& caller : held)
        if (!sideTaken_ && caller->connected() && caller->peerAddress() == guestAddress_)
            takeSide(std::move(caller));
    if (sideTaken_ && connected)
        connected();
}

void HostListener::helloHeard()
{
    timers_.cancel(helloDeadline_);
    helloDeadline_ = 0;
    helloHeard_ = true;
    main_.close();
    if (sideTaken_)
        side_.close();
}

void HostListener::dropSilentCaller()
{
    session_.guestHelloHeard = nullptr;
    session_.channel(NetChannel::Main).close();
    session_.channel(NetChannel::Side).close();
    mainTaken_ = sideTaken_ = false;
    guestAddress_.clear();
}

void HostListener::sideCalled(std::unique_ptr<TcpTransport> transport)
{
    if (sideTaken_)
        return;
    if (!mainTaken_) {
        if (heldSide_.size() >= kMaxHeldSideCallers)
            heldSide_.erase(heldSide_.begin());
        heldSide_.push_back(std::move(transport));
        return;
    }
    if (transport->peerAddress() != guestAddress_)
        return;
    takeSide(std::move(transport));
    if (connected)
        connected();
}

void HostListener::takeSide(std::unique_ptr<TcpTransport> transport)
{
    sideTaken_ = true;
    if (helloHeard_)
        side_.close();
    session_.attach(NetChannel::Side, std::move(transport));
}
