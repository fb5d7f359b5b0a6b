// The transport over a TCP socket, and the listener that accepts them.
//
// The socket's signals are handed on from a turn of the event loop of their own, never from
// inside the signal: Qt does not raise bytesWritten or readyRead again while a slot of the same
// signal runs, so a handler that pauses or opens a box (a game step started by a completion or
// by a message) would otherwise hide every later send's completion and every later message.
//
// A connection whose other end has gone silent without a close (its network gone, its computer
// asleep) is given up after kSilenceSeconds: keep-alive probes while nothing is sent, and a limit
// on how long what was sent may stay unacknowledged. It is then told as closed, as when the other
// end closes.
#pragma once

#include "platform/net/Transport.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

class TcpTransport : public Transport {
public:
    // What the socket reads ahead of the receiver, and the most handed on at once: a flood from
    // the other end waits in the kernel, not in this program's memory.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    static constexpr qint64 kReadPieceBytes = 64 * 1024;
    // Silence before the first keep-alive probe, between probes, and the probes unanswered. A
    // home router may forget a connection after a minute without a packet, and one lost probe
    // must not let that happen: the first two go well within it.
    static constexpr int kKeepAliveIdleSeconds = 20;
    static constexpr int kKeepAliveIntervalSeconds = 10;
    static constexpr int kKeepAliveProbes = 10;
    static constexpr int kSilenceSeconds = kKeepAliveIdleSeconds + kKeepAliveIntervalSeconds * kKeepAliveProbes;
    // Takes a connected socket (an accepted one).
    explicit TcpTransport(QTcpSocket* socket);
    ~TcpTransport() override;
    // Starts connecting; the connected or failed event tells how it went.
    static std::unique_ptr<TcpTransport> connectTo(const QString& host, quint16 port);

    void setEvents(Events events) override;
    bool connected() const override;
    void write(const QByteArray& bytes) override;
    void close() override;
    QString peerAddress() const override;
    void takeWaiting() override;
    // The socket's own descriptor (-1 before it is connected), for a look at its options.
    qintptr descriptor() const;

private:
    // Runs `step` on a later turn of the event loop, unless this transport has gone by then.
    void later(std::function<void()> step);
    void deliverWaiting();
    void reportWritten();
    void limitSilence();
    void peerGone();

    QTcpSocket* socket_;
    std::unique_ptr<QObject> context_; // the receiver of the socket's signals
    Events events_;
    qint64 handed_ = 0; // bytes given to the socket since it was connected
    qint64 reported_ = 0; // the written total told last
    bool closed_ = false;
    bool delivering_ = false;
    bool closePending_ = false; // the other end closed; told once its bytes are handed on
    bool closeTold_ = false;
    bool wasConnected_ = false;
};

class TcpListener {
public:
    TcpListener();
    ~TcpListener();
    // Listens on the address and port (0: any free port); false with `error` set when it cannot.
    [[nodiscard]] bool listen(const QHostAddress& address, quint16 port, QString* error = nullptr);
    quint16 port() const;
    void close();
    // Called with each accepted connection.
    std::function<void(std::unique_ptr<TcpTransport>)> accepted;

private:
    std::unique_ptr<QTcpServer> server_;
};
