// The time the session adds to a throw over a local TCP connection: two copies in one process,
// joined on 127.0.0.1 on both channels (the main channel on a free port P, the side channel on
// P + 1), play messages back and forth through their sessions: the host's play result (GPR), the
// guest's state (GSR) in answer, and so on. Each message is timed from the send to its handler on
// the other copy. Prints the median and 95th percentile per message (goal: under 5 ms). Not run
// by ctest:
//   build/net_latency_benchmark [exchanges]
#include "net/SampleMessages.h"

#include "net/session/NetSession.h"
#include "net/session/Timers.h"
#include "platform/net/TcpTransport.h"
#include "program/Program.h"
#include "support/FakeServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Copy {
    explicit Copy(Timers& timers, const QString& dataPath)
        : program(FakeServices::make(fakes))
        , session(program, timers)
    {
        program.app.DataPath = dataPath;
    }
    FakeServices fakes;
    Program program;
    NetSession session;
};

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Joins the host and the guest on both channels of 127.0.0.1: P from the system, P + 1 for the
// side channel, tried again on another P when P + 1 is taken.
bool join(Copy& host, Copy& guest)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        TcpListener mainListener;
        TcpListener sideListener;
        if (!mainListener.listen(QHostAddress::LocalHost, 0)
            || !sideListener.listen(QHostAddress::LocalHost, quint16(mainListener.port() + 1)))
            continue;
        for (auto [kind, listener] :
            {std::pair{NetChannel::Main, &mainListener}, std::pair{NetChannel::Side, &sideListener}}) {
            std::unique_ptr<TcpTransport> accepted;
            listener->accepted = [&](std::unique_ptr<TcpTransport> transport) { accepted = std::move(transport); };
            auto connecting = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), listener->port());
            Transport* raw = connecting.get();
            guest.session.attach(kind, std::move(connecting));
            if (!waitFor([&] { return accepted && raw->connected(); }))
                return false;
            host.session.attach(kind, std::move(accepted));
        }
        return true;
    }
    return false;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(fraction * double(values.size() - 1) + 0.5));
    return values[at];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int exchanges = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("DATA08"));
    QtTimers timers;
    Copy host(timers, folder.path());
    Copy guest(timers, folder.path());
    host.session.startHosting(QStringLiteral("Release 13.4"));
    guest.session.startJoining(QStringLiteral("Release 13.4"));
    if (!join(host, guest)) {
        std::fprintf(stderr, "the copies could not be joined on 127.0.0.1\n");
        return 1;
    }

    const Message play = sampleMessage(MessageCode::GPR);
    const Message state = sampleMessage(MessageCode::GSR);
    QElapsedTimer clock;
    clock.start();
    std::vector<double> milliseconds;
    milliseconds.reserve(std::size_t(exchanges) * 2);
    qint64 sentAt = 0;
    int received = 0;
    const auto sendFrom = [&](Copy& copy, const Message& message) {
        sentAt = clock.nsecsElapsed();
        copy.session.send(message);
    };
    const auto arrived = [&](Copy& next, const Message& answer) {
        milliseconds.push_back(double(clock.nsecsElapsed() - sentAt) / 1e6);
        if (++received < 2 * exchanges)
            sendFrom(next, answer);
    };
    guest.session.setHandler(MessageCode::GPR, [&](const Message&, const QByteArray&) { arrived(guest, state); });
    host.session.setHandler(MessageCode::GSR, [&](const Message&, const QByteArray&) { arrived(host, play); });

    sendFrom(host, play);
    QElapsedTimer wall;
    wall.start();
    const bool done = waitFor([&] { return received >= 2 * exchanges; }) || received >= 2 * exchanges;
    const double seconds = double(wall.elapsed()) / 1000;
    if (!done || milliseconds.empty()) {
        std::fprintf(stderr, "only %d of %d messages arrived\n", received, 2 * exchanges);
        return 1;
    }
    const double median = percentile(milliseconds, 0.5);
    const double p95 = percentile(milliseconds, 0.95);
    std::printf("messages: %zu over 127.0.0.1 (GPR from the host, GSR back from the guest) in %.2f s\n",
        milliseconds.size(), seconds);
    std::printf("per message, send to handler: median %.3f ms, 95th percentile %.3f ms, max %.3f ms\n", median, p95,
        *std::max_element(milliseconds.begin(), milliseconds.end()));
    std::printf("goal under 5 ms per message: %s\n", p95 < 5 ? "met" : "NOT met");
    guest.session.endInternetSession(SessionEnd::GameOver);
    host.session.endInternetSession(SessionEnd::GameOver);
    return 0;
}
