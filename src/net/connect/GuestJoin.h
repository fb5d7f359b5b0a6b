// The guest's connection to the host: both channels to the typed address, the hello with the
// protocol version as soon as both are up, and a clear end when the host cannot be
// reached (a socket error, or no answer within the time-out) or closes the call without taking it.
#pragma once

#include <QString>

#include <functional>

class NetSession;
class Timers;

class GuestJoin {
public:
    // How long the guest waits for the host to answer the call.
    static constexpr double kAnswerSeconds = 30;

    GuestJoin(NetSession& session, Timers& timers);
    ~GuestJoin();

    // Connects to an address that Ipv4Check accepted, on `port` and `port + 1`.
    void join(const QString& address, quint16 port);
    // Closes both channels and stops waiting.
    void cancel();
    bool waiting() const { return waiting_; }

    // The host could not be reached, or closed the call before taking it: the message to show;
    // both channels are closed.
    std::function<void(const QString&)> failed;
    // Both channels are up and the hello has gone.
    std::function<void()> connected;

private:
    void bothUp();
    void hostClosedMain();
    QString notAccepted() const;
    void fail(const QString& message);

    NetSession& session_;
    Timers& timers_;
    QString address_;
    quint64 deadline_ = 0;
    bool waiting_ = false;
    bool mainUp_ = false;
    bool sideUp_ = false;
    bool mainClosed_ = false; // by the host, before the hello
};
