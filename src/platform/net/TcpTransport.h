// The transport over a TCP socket, and the listener that accepts them.
#pragma once

#include "platform/net/Transport.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class QTcpServer;
class QTcpSocket;

class TcpTransport : public Transport {
public:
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

private:
    void deliverWaiting();

    QTcpSocket* socket_;
    std::unique_ptr<QObject> context_; // the receiver of the socket's signals
    Events events_;
    qint64 written_ = 0;
    bool closed_ = false;
};

class TcpListener {
public:
    TcpListener();
    ~TcpListener();
    // Listens on the address and port (0: any free port); false with `error` set when it cannot.
    bool listen(const QHostAddress& address, quint16 port, QString* error = nullptr);
    quint16 port() const;
    void close();
    // Called with each accepted connection.
    std::function<void(std::unique_ptr<TcpTransport>)> accepted;

private:
    std::unique_ptr<QTcpServer> server_;
};
