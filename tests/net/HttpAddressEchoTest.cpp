// The address-echo page asked over real HTTP on the loopback address: a page that answers is read,
// one that answers with an error or keeps dripping its answer is given up within the time allowed.
#include "platform/net/AddressDiscovery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class PageKind { Prompt, ServerError, Dripping };

// A web server of one page: once the request has come, it answers at once, with a 500, or with
// headers and then one byte of its body every few milliseconds.
class EchoPage {
public:
    explicit EchoPage(PageKind kind)
        : kind_(kind)
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ip").arg(server_.serverPort()); }

private:
    void answer(QTcpSocket& socket)
    {
        if (!socket.readAll().contains("\r\n\r\n") || socket.property("answered").toBool())
            return;
        socket.setProperty("answered", true);
        const QByteArray body = "<html><body>Current IP Address: 203.0.113.7</body></html>";
        switch (kind_) {
        case PageKind::Prompt:
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            break;
        case PageKind::ServerError:
            socket.write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\n\r\n" + body);
            break;
        case PageKind::Dripping: {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            auto* drip = new QTimer(&socket);
            QObject::connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
            drip->start(20);
            break;
        }
        }
    }

    PageKind kind_;
    QTcpServer server_;
};

} // namespace

TEST(HttpAddressEcho, APageIsReadWithinItsTimeOrGivenUp)
{
    constexpr int kAllowedMs = 400;
    const struct {
        PageKind kind;
        bool answered;
    } cases[] = {
        {PageKind::Prompt, true},
        {PageKind::ServerError, false},
        // A byte every 20 ms never lets the transfer fall silent for the time allowed.
        {PageKind::Dripping, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EchoPage page(c.kind);
        HttpAddressEcho echo(kAllowedMs);
        bool done = false;
        std::optional<QString> answer;
        echo.ask(page.url(), [&](std::optional<QString> text) {
            done = true;
            answer = std::move(text);
        });
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 10 * kAllowedMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_TRUE(done) << "still waiting after " << waited.elapsed() << " ms";
        EXPECT_LT(waited.elapsed(), 5 * kAllowedMs);
        EXPECT_EQ(answer.has_value(), c.answered);
        if (c.answered)
            EXPECT_TRUE(answer->contains(QLatin1String("203.0.113.7")));
    }
}
