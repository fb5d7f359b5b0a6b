#include "net/connect/HostListener.h"

#include "net/session/NetSession.h"

HostListener::HostListener(NetSession& session)
    : session_(session)
{
    main_.accepted = [this](std::unique_ptr<TcpTransport> transport) { mainCalled(std::move(transport)); };
    side_.accepted = [this](std::unique_ptr<TcpTransport> transport) { sideCalled(std::move(transport)); };
}

std::optional<QString> HostListener::listen(const QHostAddress& address, quint16 port)
{
    close();
    mainTaken_ = sideTaken_ = false;
    guestAddress_.clear();
    QString error;
    quint16 failedPort = port;
    bool listening = main_.listen(address, port, &error);
    if (listening) {
        // Port 0 (tests) takes a free port for the main channel; the side channel goes beside it.
        failedPort = quint16(main_.port() + 1);
        listening = side_.listen(address, failedPort, &error);
    }
    if (listening)
        return std::nullopt;
    close();
    return QStringLiteral("Unable to listen on port %1: %2").arg(failedPort).arg(error);
}

quint16 HostListener::mainPort() const
{
    return main_.port();
}

void HostListener::close()
{
    main_.close();
    side_.close();
    heldSide_.clear();
}

void HostListener::mainCalled(std::unique_ptr<TcpTransport> transport)
{
    // One guest only: a caller while the question is open, or after, is closed at once.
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
    main_.close();
    mainTaken_ = true;
    guestAddress_ = transport->peerAddress();
    session_.attach(NetChannel::Main, std::move(transport));
    auto held = std::exchange(heldSide_, {});
    for (auto& caller : held)
        if (!sideTaken_ && caller->connected() && caller->peerAddress() == guestAddress_)
            takeSide(std::move(caller));
    if (sideTaken_ && connected)
        connected();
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
    side_.close();
    sideTaken_ = true;
    session_.attach(NetChannel::Side, std::move(transport));
}
