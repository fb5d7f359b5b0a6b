/*
 * Sets up a host and a guest in one process and drives them until they are idle or a condition
 * holds. Both sessions share one manual clock, so timeouts pass without real waiting. Over pipes
 * the caller moves bytes with pumpNow or settle; over TCP runUntil lets the Qt event loop deliver
 * them.
 */
#include "SessionPair.h"

#include "platform/net/TcpTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

NetCopy::NetCopy(Timers& timers, const QString& dataPath, NetTimings timings)
    : program(FakeServices::make(fakes))
    , session(program, timers, timings)
{
    program.app.DataPath = dataPath;
    // The hooks capture this, so a NetCopy must stay at its address once built; SessionPair holds
    // each through a unique_ptr.
    session.hooks.guestHello = [this] { ++guestHellos; };
    session.hooks.setPitcherSheet = [this] { ++pitcherSheetsSet; };
    session.hooks.sendPitcherSheet = [this] { ++pitcherSheetsSent; };
    session.hooks.sendSanityResult = [this] { ++sanityResultsSent; };
    session.hooks.sessionEnded = [this](SessionEnd how) { ended.push_back(how); };
}

void NetCopy::recordEveryCode()
{
    for (const CatalogueEntry& entry : catalogue())
        session.setHandler(entry.code, [this](const Message&, const QByteArray& wire) { handled.push_back(wire); });
}

QString NetCopy::logText() const
{
    // Both copies of a pair get the same data path, so host and guest read the log from the same
    // place. A log that cannot be opened reads as empty text.
    QFile file(InternetLog::pathIn(program.app.DataPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

SessionPair::SessionPair(Link link, NetTimings timings, int chunkSize)
{
    QDir(folder.path()).mkpath(QStringLiteral("DATA08"));
    host = std::make_unique<NetCopy>(timers, folder.path(), timings);
    guest = std::make_unique<NetCopy>(timers, folder.path(), timings);
    host->session.startHosting(QStringLiteral("Release 13.4"), QDateTime(QDate(1998, 4, 1), QTime(19, 5, 0)));
    guest->session.startJoining(QStringLiteral("Release 13.4"), QDateTime(QDate(1998, 4, 1), QTime(19, 5, 1)));
    if (link == Link::Pipe) {
        mainPipe.chunkSize = sidePipe.chunkSize = chunkSize;
        host->session.attach(NetChannel::Main, mainPipe.takeEnd(0));
        guest->session.attach(NetChannel::Main, mainPipe.takeEnd(1));
        host->session.attach(NetChannel::Side, sidePipe.takeEnd(0));
        guest->session.attach(NetChannel::Side, sidePipe.takeEnd(1));
        return;
    }
    // Two listeners on ephemeral ports of the loopback address, as the host listens on P and P + 1.
    for (NetChannel kind : {NetChannel::Main, NetChannel::Side}) {
        TcpListener listener;
        std::unique_ptr<TcpTransport> accepted;
        listener.accepted = [&](std::unique_ptr<TcpTransport> transport) { accepted = std::move(transport); };
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        auto connecting = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), listener.port());
        // Taken before the move, which leaves connecting empty; the session owns the transport
        // from then on.
        Transport* raw = connecting.get();
        guest->session.attach(kind, std::move(connecting));
        EXPECT_TRUE(runUntil([&] { return accepted && raw->connected(); }));
        if (!accepted)
            return;
        host->session.attach(kind, std::move(accepted));
    }
}

void SessionPair::pumpNow()
{
    // Each round does the first kind of work it finds: the main pipe, then the side pipe, then one
    // timer. It returns once all three report nothing to do.
    for (int i = 0; i < 100000; ++i)
        if (!mainPipe.pump() && !sidePipe.pump() && !timers.runOne())
            return;
    ADD_FAILURE() << "the copies never came to rest";
}

void SessionPair::settle()
{
    for (int i = 0; i < 100000; ++i) {
        pumpNow();
        const auto next = timers.nextDue();
        if (!next)
            return;
        // Jumps straight to the next timer, and the max keeps the clock from going back. A timer
        // that keeps setting itself again would end in the failure below.
        timers.now = std::max(timers.now, *next);
    }
    ADD_FAILURE() << "the copies never came to rest";
}

bool SessionPair::runUntil(const std::function<bool()>& done)
{
    // A bound against a hang, not a measure: a local exchange takes a fraction of it.
    QElapsedTimer guard;
    // This guard runs on real time, unlike the sessions' timers.
    guard.start();
    while (!done()) {
        if (guard.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        timers.runDue();
        // The clock moves by at most one second and not past the next timer: with a timer due in
        // 0.4 seconds it advances by 0.4. The condition is tested again so that time stands still
        // once it holds.
        if (!done() && timers.nextDue() && *timers.nextDue() > timers.now)
            timers.advance(std::min(1.0, *timers.nextDue() - timers.now));
    }
    return true;
}
