// The TCP transport on the loopback address: a send's completion is told while the handler of an
// earlier one runs an event loop of its own (a pause or a box of the game step it started), and
// what the other end floods in is read ahead in bounded pieces.
#include "platform/net/TcpTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

bool handleEventsUntil(const std::function<bool()>& done, qint64 ms = 20000)
{
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// An event loop of a handler's own, run until `done` holds or a few seconds have passed.
bool nestedLoopUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Two transports joined over 127.0.0.1.
struct TcpPair {
    TcpPair()
    {
        listener.accepted = [this](std::unique_ptr<TcpTransport> transport) { accepted = std::move(transport); };
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        caller = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), listener.port());
        caller->setEvents({});
        EXPECT_TRUE(handleEventsUntil([this] { return accepted && caller->connected(); }));
    }
    TcpListener listener;
    std::unique_ptr<TcpTransport> caller;
    std::unique_ptr<TcpTransport> accepted;
};

} // namespace

TEST(TcpTransport, ASendsCompletionIsToldWhileTheHandlerOfAnEarlierOneRunsAnEventLoop)
{
    TcpPair pair;
    ASSERT_TRUE(pair.accepted);
    QByteArray received;
    qint64 written = 0;
    bool writtenInsideLoop = false;
    int writtenEvents = 0;

    Transport::Events callerEvents;
    callerEvents.written = [&](qint64 total) {
        written = total;
        // The first completion starts a game step that pauses: the next send must still be seen
        // to leave while the pause runs.
        if (++writtenEvents == 1) {
            pair.caller->write("second\n");
            writtenInsideLoop = nestedLoopUntil([&] { return written >= 13; });
        }
    };
    pair.caller->setEvents(callerEvents);
    Transport::Events acceptedEvents;
    acceptedEvents.received = [&](const QByteArray& bytes) { received += bytes; };
    pair.accepted->setEvents(acceptedEvents);

    pair.caller->write("first\n");
    ASSERT_TRUE(handleEventsUntil([&] { return written == 13; }));
    pair.caller->write("third\n");
    ASSERT_TRUE(handleEventsUntil([&] { return received == "first\nsecond\nthird\n" && written == 19; }))
        << received.toStdString() << " written " << written;
    EXPECT_TRUE(writtenInsideLoop);
}

TEST(TcpTransport, AFloodIsReadAheadInBoundedPiecesAndArrivesWholeAndInOrder)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    auto transport = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), server.serverPort());
    qint64 largestPiece = 0;
    QByteArray received;
    Transport::Events events;
    events.received = [&](const QByteArray& bytes) {
        largestPiece = std::max(largestPiece, qint64(bytes.size()));
        received += bytes;
    };
    transport->setEvents(events);
    ASSERT_TRUE(handleEventsUntil([&] { return server.hasPendingConnections() && transport->connected(); }));
    std::unique_ptr<QTcpSocket> flooder(server.nextPendingConnection());

    // 16 MiB written while the receiving end handles nothing: the kernel's buffers fill with
    // several MiB, which the transport must not take in at once.
    QByteArray sent;
    for (int k = 0; sent.size() < 16 * 1024 * 1024; ++k)
        sent += QByteArray::number(k).rightJustified(15, '0') + '\n';
    flooder->write(sent);
    QElapsedTimer flushing;
    flushing.start();
    while (flooder->bytesToWrite() > 0 && flushing.elapsed() < 200)
        flooder->waitForBytesWritten(20);

    ASSERT_TRUE(handleEventsUntil([&] { return received.size() == sent.size(); }, 60000)) << received.size();
    EXPECT_TRUE(received == sent);
    EXPECT_LE(largestPiece, TcpTransport::kReadPieceBytes);
}

#ifdef Q_OS_LINUX
TEST(TcpTransport, BothEndsGiveUpAConnectionSilentForTwoMinutes)
{
    // The other copy's network gone or its computer asleep sends no close: without these the
    // connection would wait for it for hours, and both persons with it.
    TcpPair pair;
    ASSERT_TRUE(pair.accepted);
    const auto option = [](const TcpTransport& end, int level, int name) {
        int value = -1;
        socklen_t size = sizeof value;
        return ::getsockopt(int(end.descriptor()), level, name, &value, &size) == 0 ? value : -1;
    };
    for (const TcpTransport* end : {pair.caller.get(), pair.accepted.get()}) {
        SCOPED_TRACE(end == pair.caller.get() ? "caller" : "accepted");
        EXPECT_EQ(option(*end, SOL_SOCKET, SO_KEEPALIVE), 1);
        const int idle = option(*end, IPPROTO_TCP, TCP_KEEPIDLE);
        const int interval = option(*end, IPPROTO_TCP, TCP_KEEPINTVL);
        const int probes = option(*end, IPPROTO_TCP, TCP_KEEPCNT);
        EXPECT_EQ(idle + interval * probes, 120) << idle << " " << interval << " " << probes;
        EXPECT_EQ(option(*end, IPPROTO_TCP, TCP_USER_TIMEOUT), 120 * 1000);
    }
}

TEST(TcpTransport, AConnectionQuietThroughALongDecisionIsProbedBeforeAHomeRouterForgetsIt)
{
    // A router that forgets a connection after a minute without a packet dropped the side channel
    // of a game without chat a minute in, and so any channel quiet through a long decision:
    // probes only after 60 s came too late. The first probe and the one after it, should it be
    // lost, both go within the minute.
    TcpPair pair;
    ASSERT_TRUE(pair.accepted);
    for (const TcpTransport* end : {pair.caller.get(), pair.accepted.get()}) {
        int idle = -1;
        int interval = -1;
        socklen_t size = sizeof idle;
        ASSERT_EQ(::getsockopt(int(end->descriptor()), IPPROTO_TCP, TCP_KEEPIDLE, &idle, &size), 0);
        ASSERT_EQ(::getsockopt(int(end->descriptor()), IPPROTO_TCP, TCP_KEEPINTVL, &interval, &size), 0);
        EXPECT_LE(idle + interval, 45) << idle << " " << interval;
    }
}
#endif

namespace {

int openDescriptorCount()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

} // namespace

// A call to a port where nothing listens is refused; one given up while it is still calling is
// refused a moment later. Neither may keep its socket open: the session keeps the transports it
// closed, and a guest who tries again and again before the host listens used to hold two more
// descriptors with each try, until the program could open no more files.
TEST(TcpTransport, ACallRefusedOrGivenUpHoldsNoDescriptor)
{
    if (!QDir(QStringLiteral("/proc/self/fd")).exists())
        GTEST_SKIP() << "no list of this process's open files";
    quint16 port = 0;
    {
        TcpListener vacant;
        ASSERT_TRUE(vacant.listen(QHostAddress::LocalHost, 0));
        port = vacant.port();
    }
    const int before = openDescriptorCount();
    std::vector<std::unique_ptr<TcpTransport>> kept;
    for (int round = 0; round < 5; ++round) {
        auto refused = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), port);
        bool failed = false;
        TcpTransport::Events events;
        events.failed = [&failed](const QString&) { failed = true; };
        refused->setEvents(events);
        auto givenUp = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), port);
        givenUp->close();
        ASSERT_TRUE(handleEventsUntil([&] { return failed; })) << "round " << round;
        refused->close();
        handleEventsUntil([] { return false; }, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // as the program's event loop does
        kept.push_back(std::move(refused));
        kept.push_back(std::move(givenUp));
    }
    EXPECT_EQ(openDescriptorCount(), before);
}
