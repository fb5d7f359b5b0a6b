// The host's two listening ports. The main channel is taken only after the person hosting says
// Yes, and only while the caller is still there; the side channel only from the main channel's
// peer, once the main channel is taken. A caller taken must say hello within kHelloSeconds, or
// both its channels are closed and the ports wait for the next caller; once it has, neither port
// listens. Every other caller is closed at once.
#pragma once

#include "platform/net/TcpTransport.h"

#include <QHostAddress>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NetSession;
class Timers;

class HostListener {
public:
    // Side-channel callers held while the main channel is still unanswered; older ones are closed.
    static constexpr std::size_t kMaxHeldSideCallers = 8;
    // How long a caller taken has to say hello.
    static constexpr double kHelloSeconds = 10;

    HostListener(NetSession& session, Timers& timers);
    ~HostListener();
    HostListener(const HostListener&) = delete;
    HostListener& operator=(const HostListener&) = delete;

    // Listens on `port` and `port + 1`; the message to show when either cannot be listened on.
    [[nodiscard]] std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 mainPort() const;
    void close();

    // Asked when a guest calls on the main channel: true takes it.
    std::function<bool()> acceptGuest;
    // The person said No: nothing listens any more.
    std::function<void()> declined;
    // Both channels of the guest are taken.
    std::function<void()> connected;

    bool mainTaken() const { return mainTaken_; }
    bool sideTaken() const { return sideTaken_; }

private:
    void mainCalled(std::unique_ptr<TcpTransport> transport);
    void helloHeard();
    void dropSilentCaller();
    void sideCalled(std::unique_ptr<TcpTransport> transport);
    void takeSide(std::unique_ptr<TcpTransport> transport);

    NetSession& session_;
    Timers& timers_;
    quint64 helloDeadline_ = 0;
    TcpListener main_;
    TcpListener side_;
    bool asking_ = false;
    bool mainTaken_ = false;
    bool sideTaken_ = false;
    bool helloHeard_ = false;
    QString guestAddress_;
    std::vector<std::unique_ptr<TcpTransport>> heldSide_; // callers before the main channel was taken
};
