// A broken or hostile peer costs the guest bounded memory, disk and clicks: floods and oversized
// frames arrive one frame at a time, as a socket would deliver them, or over a real socket from a
// peer that writes as fast as the kernel takes it, while the queue, the log and the process's
// peak memory are measured.
#include "SessionPair.h"

#include "net/protocol/Frame.h"
#include "net/protocol/InternetLogLines.h"
#include "platform/net/TcpTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace {

// The process's peak resident memory in KiB (0 where /proc cannot be read, and under the address
// checker, whose quarantine keeps what the program has freed).
qint64 peakMemoryKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 0;
#endif
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

qint64 logBytes(const NetCopy& copy)
{
    return QFile(InternetLog::pathIn(copy.program.app.DataPath)).size();
}

QByteArray frameOf(const char* code, qsizetype bytes)
{
    QByteArray frame(code);
    frame.append(QByteArray(bytes - frame.size(), 'x'));
    return frame;
}

} // namespace

TEST(HostileInput, AFloodOrAnOversizedFrameCostsBoundedMemoryDiskAndBoxes)
{
    constexpr qsizetype MiB = 1024 * 1024;
    const struct {
        const char* what;
        QByteArray frame; // sent `count` times, each with its LF
        int count;
        bool gameBusy; // the game takes no queued message meanwhile
        bool ends; // the session ends, once, with the protocol-error box
        std::size_t boxes;
    } cases[] = {
        {"a frame one byte too long", frameOf("GPR,", kMaxFrameBytes + 1), 1, false, true, 1},
        {"a frame that does not end", frameOf("GPR,", 16 * MiB), 1, false, true, 1},
        {"frames that fail validation, the game busy", frameOf("GPR,", MiB - 1), 257, true, true, 1},
        {"frames that fail validation, the game taking them", QByteArray("GPR,bad,"), 256, false, true, 2},
        {"valid frames faster than the game takes them", QByteArray("AKG,"), 20000, true, true, 1},
        {"unknown frames", frameOf("ZZZ,", MiB - 1), 201, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SessionPair pair(SessionPair::Link::Pipe, {}, 64 * 1024);
        pair.guest->recordEveryCode();
        if (c.gameBusy)
            pair.guest->session.hooks.engineReady = [] { return false; };
        Channel& wire = pair.host->session.channel(NetChannel::Main);
        const qint64 logBefore = logBytes(*pair.guest);
        const qint64 memoryBefore = peakMemoryKiB();
        qsizetype mostQueued = 0;
        for (int i = 0; i < c.count && pair.guest->ended.empty(); ++i) {
            wire.send(c.frame, false);
            pair.pumpNow();
            mostQueued = std::max(mostQueued, pair.guest->session.queuedBytes());
        }
        pair.settle();

        EXPECT_LE(mostQueued, NetSession::kMaxQueuedBytes);
        // A frame is logged no longer than its first characters and a line's frame.
        EXPECT_LE(logBytes(*pair.guest) - logBefore, qint64(c.count) * (kMaxLoggedWireChars + 64));
        if (memoryBefore > 0)
            EXPECT_LT(peakMemoryKiB() - memoryBefore, 48 * 1024) << "KiB more at the peak";
        EXPECT_EQ(pair.guest->fakes.messages->shown.size(), c.boxes);
        if (c.ends) {
            EXPECT_EQ(pair.guest->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
            EXPECT_TRUE(pair.guest->fakes.messages->last().text.contains(QStringLiteral(" (Protocol Error) ")));
            EXPECT_EQ(pair.guest->session.queuedBytes(), 0);
        } else {
            EXPECT_TRUE(pair.guest->ended.empty());
        }
        EXPECT_TRUE(pair.guest->handled.empty()) << "nothing reached a handler";
    }
}

TEST(HostileInput, AFloodOverTcpWaitsInTheKernelAndCostsBoundedMemory)
{
    constexpr qsizetype MiB = 1024 * 1024;
    ManualTimers timers;
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("DATA08"));
    NetCopy guest(timers, folder.path(), NetTimings{});
    guest.session.startJoining(QStringLiteral("Release 13.4"));
    guest.recordEveryCode();
    // The game takes nothing meanwhile: the frames wait in the queue until its cap.
    guest.session.hooks.engineReady = [] { return false; };
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    guest.session.attach(NetChannel::Main, TcpTransport::connectTo(QStringLiteral("127.0.0.1"), server.serverPort()));
    ASSERT_TRUE(server.waitForNewConnection(10000));
    const qintptr descriptor = server.nextPendingConnection()->socketDescriptor();

    // The peer, a thread of its own, writes 1 MiB frames as fast as the kernel takes them.
    const qint64 memoryBefore = peakMemoryKiB();
    std::atomic<bool> stop = false;
    std::atomic<int> written = 0;
    std::thread peer([&] {
        const QByteArray frame = frameOf("GPR,", MiB - 1) + '\n';
        for (int k = 0; k < 64 && !stop; ++k) {
            for (qint64 at = 0; at < frame.size() && !stop;) {
                // No SIGPIPE once the guest has closed its end: the write fails and the peer stops.
                const qint64 n
                    = ::send(int(descriptor), frame.constData() + at, std::size_t(frame.size() - at), MSG_NOSIGNAL);
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                    // Qt's descriptor does not block: wait until the kernel takes more.
                    pollfd writable{int(descriptor), POLLOUT, 0};
                    ::poll(&writable, 1, 100);
                    continue;
                }
                if (n <= 0)
                    return;
                at += n;
            }
            ++written;
        }
    });
    qsizetype mostQueued = 0;
    QElapsedTimer guard;
    guard.start();
    while (guest.ended.empty() && guard.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        timers.runDue();
        mostQueued = std::max(mostQueued, guest.session.queuedBytes());
    }
    stop = true;
    ::shutdown(int(descriptor), SHUT_RDWR);
    peer.join();
    EXPECT_EQ(guest.ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
    EXPECT_LE(mostQueued, NetSession::kMaxQueuedBytes);
    // The queue's 4 MiB, a frame in the splitter and the peer's own: what the socket reads
    // ahead stays out of memory (read whole, the kernel's megabytes came in at once).
    if (memoryBefore > 0)
        EXPECT_LT(peakMemoryKiB() - memoryBefore, 10 * 1024) << "KiB more at the peak, " << written << " frames";
}
