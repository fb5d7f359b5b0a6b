#include "platform/net/TcpTransport.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

TcpTransport::TcpTransport(QTcpSocket* socket)
    : socket_(socket)
    , context_(std::make_unique<QObject>())
{
    socket_->setReadBufferSize(kReadBufferBytes);
    if (socket_->state() == QAbstractSocket::ConnectedState)
        limitSilence();
    QObject::connect(socket_, &QTcpSocket::readyRead, context_.get(), [this] { later([this] { deliverWaiting(); }); });
    QObject::connect(
        socket_, &QTcpSocket::bytesWritten, context_.get(), [this](qint64) { later([this] { reportWritten(); }); });
    QObject::connect(socket_, &QTcpSocket::connected, context_.get(), [this] {
        limitSilence();
        later([this] {
            if (!closed_ && events_.connected)
                events_.connected();
        });
    });
    QObject::connect(socket_, &QTcpSocket::disconnected, context_.get(), [this] { later([this] { peerGone(); }); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, context_.get(), [this](QAbstractSocket::SocketError) {
        later([this, why = socket_->errorString()] {
            if (!closed_ && events_.failed)
                events_.failed(why);
            // A connection given up for silence, or reset, may end without a disconnected signal.
            if (wasConnected_ && socket_->state() != QAbstractSocket::ConnectedState)
                peerGone();
        });
    });
}

void TcpTransport::limitSilence()
{
    wasConnected_ = true;
    socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef Q_OS_LINUX
    const int fd = int(socket_->socketDescriptor());
    if (fd < 0)
        return;
    const auto set = [fd](int level, int option, int value) { ::setsockopt(fd, level, option, &value, sizeof value); };
    set(IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
    set(IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
    set(IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
    set(IPPROTO_TCP, TCP_USER_TIMEOUT, kSilenceSeconds * 1000);
#endif
}

void TcpTransport::peerGone()
{
    // Told once, after what came before the close has been handed on.
    if (closeTold_)
        return;
    closeTold_ = true;
    closePending_ = true;
    deliverWaiting();
}

namespace {

// A socket that is not connected (a call refused, one not answered yet, a connection that ended)
// has nothing left to send. It keeps its descriptor after a refusal until it is deleted, and one
// only asked to close while still calling keeps it after the refusal that follows: each call the
// person gave up would hold one for as long as the program runs.
bool notConnected(const QTcpSocket& socket)
{
    const QAbstractSocket::SocketState state = socket.state();
    return state != QAbstractSocket::ConnectedState && state != QAbstractSocket::ClosingState;
}

} // namespace

TcpTransport::~TcpTransport()
{
    context_.reset(); // no event reaches this transport any more
    if (notConnected(*socket_)) {
        socket_->abort();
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
        later([this] { deliverWaiting(); });
}

void TcpTransport::later(std::function<void()> step)
{
    QMetaObject::invokeMethod(context_.get(), std::move(step), Qt::QueuedConnection);
}

void TcpTransport::deliverWaiting()
{
    // Without a receiver the bytes stay in the socket until one is set. The receiver may close
    // this transport or set other events while it handles a piece. A receiver that runs an event
    // loop of its own gets nothing more until it returns: the pieces stay in order.
    if (delivering_)
        return;
    delivering_ = true;
    const QPointer<QObject> alive(context_.get());
    while (!closed_ && events_.received && socket_->bytesAvailable() > 0) {
        const QByteArray piece = socket_->read(kReadPieceBytes);
        if (piece.isEmpty())
            break;
        events_.received(piece);
        if (!alive)
            return; // the transport went inside the receiver
    }
    delivering_ = false;
    if (closePending_ && !closed_) {
        closePending_ = false;
        if (events_.closed)
            events_.closed();
    }
}

void TcpTransport::reportWritten()
{
    // Counted from what is still waiting in the socket, so a signal Qt left out is no loss.
    const qint64 total = handed_ - socket_->bytesToWrite();
    if (closed_ || total <= reported_)
        return;
    reported_ = total;
    if (events_.written)
        events_.written(total);
}

bool TcpTransport::connected() const
{
    return !closed_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void TcpTransport::write(const QByteArray& bytes)
{
    if (closed_)
        return;
    const qint64 taken = socket_->write(bytes);
    if (taken > 0)
        handed_ += taken;
}

void TcpTransport::close()
{
    closed_ = true; // the events stay set: close() may be called from inside one of them
    if (notConnected(*socket_)) {
        // A refused call's socket keeps its descriptor until it goes; the transport keeps an empty one.
        socket_->abort();
        socket_->deleteLater();
        socket_ = new QTcpSocket;
        return;
    }
    // What was written still goes out (a last QG); then the connection closes.
    socket_->disconnectFromHost();
}

void TcpTransport::takeWaiting()
{
    if (closed_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->flush();
    socket_->waitForReadyRead(0); // what the system holds for the socket, read in without waiting
    deliverWaiting();
    reportWritten();
}

qintptr TcpTransport::descriptor() const
{
    return socket_->socketDescriptor();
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
