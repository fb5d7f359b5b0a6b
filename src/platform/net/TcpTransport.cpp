#include "platform/net/TcpTransport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

TcpTransport::TcpTransport(QTcpSocket* socket)
    : socket_(socket)
    , context_(std::make_unique<QObject>())
{
    QObject::connect(socket_, &QTcpSocket::readyRead, context_.get(), [this] { deliverWaiting(); });
    QObject::connect(socket_, &QTcpSocket::bytesWritten, context_.get(), [this](qint64 count) {
        written_ += count;
        if (!closed_ && events_.written)
            events_.written(written_);
    });
    QObject::connect(socket_, &QTcpSocket::connected, context_.get(), [this] {
        if (!closed_ && events_.connected)
            events_.connected();
    });
    QObject::connect(socket_, &QTcpSocket::disconnected, context_.get(), [this] {
        if (!closed_ && events_.closed)
            events_.closed();
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, context_.get(), [this](QAbstractSocket::SocketError) {
        if (!closed_ && events_.failed)
            events_.failed(socket_->errorString());
    });
}

TcpTransport::~TcpTransport()
{
    context_.reset(); // no event reaches this transport any more
    if (socket_->state() == QAbstractSocket::UnconnectedState) {
        socket_->deleteLater();
        return;
    }
    // The socket lives on until what was written has gone out and the connection has closed.
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    socket_->disconnectFromHost();
}

std::unique_ptr<TcpTransport> TcpTransport::connectTo(const QString& host, quint16 port)
{
    auto* socket = new QTcpSocket;
    auto transport = std::make_unique<TcpTransport>(socket);
    socket->connectToHost(host, port);
    return transport;
}

void TcpTransport::setEvents(Events events)
{
    events_ = std::move(events);
    // What came before anyone took the connection (the hello while the host's person is still
    // asked) waits in the socket; it is handed on at the next turn, not inside this call.
    if (events_.received && socket_->bytesAvailable() > 0)
        QTimer::singleShot(0, context_.get(), [this] { deliverWaiting(); });
}

void TcpTransport::deliverWaiting()
{
    // Without a receiver the bytes stay in the socket until one is set.
    if (closed_ || !events_.received)
        return;
    const QByteArray bytes = socket_->readAll();
    if (!bytes.isEmpty())
        events_.received(bytes);
}

bool TcpTransport::connected() const
{
    return !closed_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void TcpTransport::write(const QByteArray& bytes)
{
    if (!closed_)
        socket_->write(bytes);
}

void TcpTransport::close()
{
    closed_ = true; // the events stay set: close() may be called from inside one of them
    // What was written still goes out (a last QG); then the connection closes.
    socket_->disconnectFromHost();
}

QString TcpTransport::peerAddress() const
{
    return socket_->peerAddress().toString();
}

TcpListener::TcpListener()
    : server_(std::make_unique<QTcpServer>())
{
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            socket->setParent(nullptr);
            auto transport = std::make_unique<TcpTransport>(socket);
            if (accepted)
                accepted(std::move(transport));
        }
    });
}

TcpListener::~TcpListener() = default;

bool TcpListener::listen(const QHostAddress& address, quint16 port, QString* error)
{
    if (server_->listen(address, port))
        return true;
    if (error)
        *error = server_->errorString();
    return false;
}

quint16 TcpListener::port() const
{
    return server_->serverPort();
}

void TcpListener::close()
{
    server_->close();
}
