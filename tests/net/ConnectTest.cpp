/*
 * Plays a host and a guest against each other over real loopback sockets, with the waits kept on a
 * manual clock. Socket events come from Qt's event loop while deadlines pass when a test moves the
 * clock, so a test first pumps both until something has happened and then advances to the second
 * it wants to examine. The side channel uses the port after the main one, and the tests that stand
 * in for one end with sockets of their own count on that. Two table tests ahead of these cover the
 * check of a typed address and the reading of an address out of an answer's text.
 */
#include "SessionPair.h"

#include "net/connect/EchoAddress.h"
#include "net/connect/GuestJoin.h"
#include "net/connect/HostListener.h"
#include "net/connect/Ipv4Check.h"
#include "platform/net/TcpTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Handles socket events and runs what is due on the manual clock, without moving it, until
// `done` holds; false when it never did (a bound against a hang, not a measure).
bool pumpUntil(ManualTimers& timers, const std::function<bool()>& done)
{
    // The guard runs on real time because the manual clock stands still in here; 20000 is in
    // milliseconds.
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > 20000)
            return false;
        // The 5 caps the milliseconds spent on one round. Without WaitForMoreEvents the call
        // returns when nothing is pending, so the loop polls and gets back to the timers and to
        // `done`.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Work due at the present manual time has to run here for the exchange to go on. No
        // deadline can expire meanwhile, however slow the sockets are, since the clock is not
        // moved.
        timers.runDue();
    }
    return true;
}

// Handles socket events for a while, as a person's question open on the host does.
void handleEventsFor(qint64 ms)
{
    // Unlike pumpUntil, this leaves the manual timers alone: what a socket event schedules there
    // waits for the next runDue or advance.
    QElapsedTimer open;
    open.start();
    while (open.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One clock and one folder for all the copies of a test, so that a single advance moves host and
// guest together. The tests declare it before the copies, which makes it the last to be destroyed.
struct Copies {
    // The members are initialised before this body runs, so the temporary folder exists by now and
    // its subfolder is there before a copy is made.
    Copies() { QDir(folder.path()).mkpath(QStringLiteral("DATA08")); }
    std::unique_ptr<NetCopy> copy() { return std::make_unique<NetCopy>(timers, folder.path(), NetTimings{}); }
    ManualTimers timers;
    QTemporaryDir folder;
};

// A port on the loopback whose calls go unanswered, as a machine's that drops them: it listens
// with its queue of calls full and never takes one. False when the port is taken.
class UnansweredPort {
public:
    // Fills the queue itself with calls to its own address. Afterwards a new connection attempt
    // gets neither an acceptance nor a refusal, which is how a dropped call looks to the caller.
    explicit UnansweredPort(quint16 port)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The && skips listen after a failed bind. With open_ false no filler is made either, and
        // the destructor closes just the listener.
        open_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(listener_, 0) == 0;
        // Linux still lets a connection into a queue of length 0, so one filler would not be
        // enough; three leave no room for the join's call.
        for (int i = 0; open_ && i < 3; ++i) {
            // Non-blocking, because a connect to the full queue would otherwise hold up the test
            // itself. The sockets stay open in fillers_ so that their places in the queue remain
            // taken.
            const int caller = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(caller, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers_.push_back(caller);
        }
    }
    ~UnansweredPort()
    {
        // Closing the fillers and the listener frees the port, so a later case of the same test
        // can find its own port pair open.
        for (int caller : fillers_)
            ::close(caller);
        ::close(listener_);
    }
    bool open() const { return open_; }

private:
    int listener_ = -1;
    bool open_ = false;
    std::vector<int> fillers_;
};

} // namespace

// Value alone does not decide: "0010" is ten, yet four digits are refused, while "010" passes in
// the leading zeros test below. Blanks and signs are in the table because ordinary number parsing
// often lets them through.
TEST(Ipv4Check, FourNumbersNoneAbove255)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"192.168.0.10", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"192.168.0", false},
        {"192.168.0.10.1", false},
        {"192.168.0.256", false},
        {"192.168.a.10", false},
        {"192.168..10", false},
        {"192.168.0.", false},
        {"", false},
        {" 192.168.0.10", false},
        {"+1.2.3.4", false},
        {"1.2.3.0010", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ipv4Check(QLatin1String(c.text)), c.valid) << c.text;
}

TEST(EchoAddress, TakesTheAddressBetweenTheColonAndTheMarkup)
{
    const struct {
        const char* answer;
        const char* address;
    } cases[] = {
        {"<html><body>Current IP Address: 203.0.113.7</body></html>", "203.0.113.7"},
        {"Current IP Address: 203.0.113.7", "N/A"},
        {"no colon at all <b>", "N/A"},
        {"Address: not-an-address</body>", "N/A"},
        {"Address: 203.0.113.7; drop table</body>", "N/A"},
        {"", "N/A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(echoedAddress(QLatin1String(c.answer)), QLatin1String(c.address)) << c.answer;
}

TEST(HostAndJoin, TheGuestConnectsBothChannelsAndSaysHelloAfterTheHostSaysYes)
{
    Copies copies;
    auto host = copies.copy();
    auto guest = copies.copy();
    host->session.startHosting(QStringLiteral("Release 13.4"));
    guest->session.startJoining(QStringLiteral("Release 13.4"));

    HostListener listener(host->session, copies.timers);
    int asked = 0;
    // Stands for the person at the host answering Yes; the count shows later that the second
    // caller raised no new question.
    listener.acceptGuest = [&] {
        ++asked;
        return true;
    };
    int hostConnected = 0;
    listener.connected = [&] { ++hostConnected; };
    // Port 0 lets the system pick a free port, so tests running side by side do not collide; the
    // number has to be read back from mainPort(). A nullopt means that listening began, otherwise
    // the value is the message to show.
    ASSERT_EQ(listener.listen(QHostAddress::LocalHost, 0), std::nullopt);
    const quint16 port = listener.mainPort();

    GuestJoin join(guest->session, copies.timers);
    QString failure;
    join.failed = [&](const QString& message) { failure = message; };
    join.join(QStringLiteral("127.0.0.1"), port);
    // Waits for both signs, since the hello's arrival and the listener's `connected` are separate
    // events and either may come last.
    ASSERT_TRUE(pumpUntil(copies.timers, [&] { return host->guestHellos == 1 && hostConnected == 1; }));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The join must stop waiting once it has succeeded, or its time-out could still report a
    // failure later in the game.
    EXPECT_FALSE(join.waiting());
    EXPECT_TRUE(host->session.channel(NetChannel::Side).connected());
    EXPECT_TRUE(guest->session.channel(NetChannel::Side).connected());

    // A second caller finds nothing listening on either port.
    auto intruder = copies.copy();
    intruder->session.startJoining(QStringLiteral("Release 13.4"));
    GuestJoin second(intruder->session, copies.timers);
    QString refusal;
    second.failed = [&](const QString& message) { refusal = message; };
    second.join(QStringLiteral("127.0.0.1"), port);
    // The refusal comes from the socket, so it shows up without the clock being advanced to the
    // join's deadline.
    ASSERT_TRUE(pumpUntil(copies.timers, [&] { return !refusal.isEmpty(); }));
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Unable to connect to host 127.0.0.1 on port ")))
        << refusal.toStdString();
    EXPECT_FALSE(second.waiting());
    // Still one question and one hello: the second caller was turned away before it reached the
    // person or the session.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host->guestHellos, 1);
}

TEST(HostAndJoin, AnAddressTypedWithLeadingZerosReachesTheHostItsNumbersName)
{
    // "010" is ten to the person; read as octal it is 8, another machine (or, as "08", none).
    const struct {
        const char* typed;
        const char* listening;
    } cases[] = {
        {"127.000.000.010", "127.0.0.10"},
        {"127.0.0.08", "127.0.0.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Copies copies;
        auto host = copies.copy();
        auto guest = copies.copy();
        host->session.startHosting(QStringLiteral("Release 13.4"));
        guest->session.startJoining(QStringLiteral("Release 13.4"));
        HostListener listener(host->session, copies.timers);
        int hostConnected = 0;
        // acceptGuest is left unset in this test and the guest is still expected to get in, so a
        // listener without that callback takes the caller.
        listener.connected = [&] { ++hostConnected; };
        ASSERT_EQ(listener.listen(QHostAddress(QLatin1String(c.listening)), 0), std::nullopt);
        GuestJoin join(guest->session, copies.timers);
        QString failure;
        join.failed = [&](const QString& message) { failure = message; };
        // The typed form must pass the check too; otherwise the join would be tried with text that
        // a person could not have entered.
        ASSERT_TRUE(Ipv4Check(QLatin1String(c.typed)));
        join.join(QLatin1String(c.typed), listener.mainPort());
        // A failure ends the wait as well, so a misread address is reported at once and not after
        // the pump's 20 seconds.
        EXPECT_TRUE(pumpUntil(
            copies.timers, [&] { return (host->guestHellos == 1 && hostConnected == 1) || !failure.isEmpty(); }));
        EXPECT_EQ(host->guestHellos, 1);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
}

TEST(HostAndJoin, AHostWhoseSecondPortCannotBeReachedIsToldAndNeverHearsTheHello)
{
    // A router that passes the first port alone: the second refuses the call, or drops it, and
    // the join's wait runs out, the host closing the silent caller first or not.
    enum class Second { Refused, UnansweredUntilTheWaitEnds, UnansweredUntilTheHostCloses };
    for (const Second second :
        {Second::Refused, Second::UnansweredUntilTheWaitEnds, Second::UnansweredUntilTheHostCloses}) {
        SCOPED_TRACE(int(second));
        Copies copies;
        auto guest = copies.copy();
        guest->session.startJoining(QStringLiteral("Release 13.4"));
        // A bare listener plays the host, so the first port answers while the test decides what
        // happens on the second.
        TcpListener main;
        QByteArray heard;
        // Owns the accepted connections for the length of the case; letting the pointer go at the
        // end of the callback would destroy the transport just accepted.
        std::vector<std::unique_ptr<TcpTransport>> callers;
        main.accepted = [&](std::unique_ptr<TcpTransport> caller) {
            Transport::Events events;
            events.received = [&](const QByteArray& bytes) { heard += bytes; };
            caller->setEvents(std::move(events));
            callers.push_back(std::move(caller));
        };
        ASSERT_TRUE(main.listen(QHostAddress::LocalHost, 0));
        // In the refused case nothing is opened on this port, and the loopback then turns the call
        // down by itself.
        const quint16 sidePort = quint16(main.port() + 1);
        // Built in place by emplace, so the object that owns the descriptors is never copied or
        // moved.
        std::optional<UnansweredPort> dropping;
        if (second != Second::Refused) {
            dropping.emplace(sidePort);
            // The system chose the first port without regard to its neighbour, so the second may
            // be in use; the case is then passed over and does not fail.
            if (!dropping->open())
                continue; // another program holds it
        }
        GuestJoin join(guest->session, copies.timers);
        QString failure;
        join.failed = [&](const QString& message) { failure = message; };
        join.join(QStringLiteral("127.0.0.1"), main.port());
        // The first connection has to be up before the cases part, or the failure could be about
        // the main port.
        ASSERT_TRUE(pumpUntil(copies.timers, [&] { return !callers.empty(); }));
        const QString unanswered = QStringLiteral("The host 127.0.0.1 did not answer on port %1.").arg(sidePort);
        switch (second) {
        case Second::Refused:
            ASSERT_TRUE(pumpUntil(copies.timers, [&] { return !failure.isEmpty(); }));
            EXPECT_TRUE(
                failure.startsWith(QStringLiteral("Unable to connect to host 127.0.0.1 on port %1: ").arg(sidePort)))
                << failure.toStdString();
            break;
        case Second::UnansweredUntilTheWaitEnds:
            // Real time passes here but no manual time, so the join has to be waiting still. The
            // advance that follows then covers the whole wait in one step.
            handleEventsFor(300);
            EXPECT_TRUE(join.waiting());
            copies.timers.advance(GuestJoin::kAnswerSeconds);
            EXPECT_EQ(failure, unanswered);
            break;
        case Second::UnansweredUntilTheHostCloses:
            handleEventsFor(300);
            // Losing the main connection must not end the join early. The report comes at the same
            // deadline and with the same text as when the host stays silent, naming the second
            // port.
            callers.front()->close();
            handleEventsFor(300);
            EXPECT_TRUE(failure.isEmpty()) << "the second port may yet answer";
            copies.timers.advance(GuestJoin::kAnswerSeconds);
            EXPECT_EQ(failure, unanswered);
            break;
        }
        // Gives a hello sent by mistake, even after the failure, time to arrive before `heard` is
        // checked.
        handleEventsFor(200);
        EXPECT_TRUE(heard.isEmpty()) << "a hello starts the host's start-up: " << heard.toStdString();
        EXPECT_TRUE(guest->fakes.messages->shown.empty()) << "no connection box besides the join's own";
        EXPECT_FALSE(join.waiting());
        // Nothing may stay attached after a failed join, so the guest's session is left without a
        // half-made connection.
        EXPECT_FALSE(guest->session.channel(NetChannel::Main).attached());
    }
}

TEST(HostAndJoin, TheHelloSentWhileThePersonIsStillAskedStartsTheStartUpAfterYes)
{
    Copies copies;
    auto host = copies.copy();
    auto guest = copies.copy();
    host->session.startHosting(QStringLiteral("Release 13.4"));
    guest->session.startJoining(QStringLiteral("Release 13.4"));
    HostListener listener(host->session, copies.timers);
    // The person takes a while to answer: the guest's hello reaches the host's socket meanwhile.
    listener.acceptGuest = [&] {
        // This runs inside the question, which itself runs inside the outer pump, so events must
        // be handled here for the guest to get on. lastComplete tells that the guest's sending has
        // ended; the 200 ms after it let the bytes cross to the host's socket.
        EXPECT_TRUE(pumpUntil(copies.timers, [&] { return guest->session.channel(NetChannel::Main).lastComplete(); }));
        handleEventsFor(200);
        return true;
    };
    ASSERT_EQ(listener.listen(QHostAddress::LocalHost, 0), std::nullopt);
    GuestJoin join(guest->session, copies.timers);
    join.join(QStringLiteral("127.0.0.1"), listener.mainPort());
    EXPECT_TRUE(pumpUntil(copies.timers, [&] { return host->guestHellos == 1; }))
        << "the hello that came before Yes was dropped";
}

TEST(HostAndJoin, ACallerGoneOrSilentIsNotKeptAndTheNextOneIsAsked)
{
    Copies copies;
    auto host = copies.copy();
    host->session.startHosting(QStringLiteral("Release 13.4"));
    HostListener listener(host->session, copies.timers);
    int asked = 0;
    // Swapped between callers, so that one listener can meet a different event during each
    // question.
    std::function<void()> whileAsked;
    listener.acceptGuest = [&] {
        ++asked;
        if (whileAsked)
            whileAsked();
        return true;
    };
    ASSERT_EQ(listener.listen(QHostAddress::LocalHost, 0), std::nullopt);
    const quint16 port = listener.mainPort();

    // A caller that hangs up while the person is asked is not taken.
    std::unique_ptr<TcpTransport> gone = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), port);
    // The events handled after close() let the host's socket notice the hang-up before the answer
    // Yes is returned.
    whileAsked = [&] {
        gone->close();
        handleEventsFor(200);
    };
    // The count rises before whileAsked runs, but this condition is looked at again only after the
    // callback has returned, so the caller has hung up by then.
    ASSERT_TRUE(pumpUntil(copies.timers, [&] { return asked == 1; }));
    EXPECT_TRUE(pumpUntil(copies.timers, [&] { return !listener.mainTaken(); }));
    EXPECT_FALSE(host->session.channel(NetChannel::Main).attached());
    // Cleared so that the next questions do not run the hang-up again.
    whileAsked = nullptr;

    // A caller that says nothing is let go at the hello's deadline.
    std::unique_ptr<TcpTransport> silent = TcpTransport::connectTo(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(pumpUntil(copies.timers, [&] { return listener.mainTaken(); }));
    EXPECT_EQ(asked, 2);
    // One second short of the deadline the caller must still be kept, and the next second must let
    // it go; the two steps pin the limit from both sides.
    copies.timers.advance(HostListener::kHelloSeconds - 1);
    EXPECT_TRUE(listener.mainTaken());
    copies.timers.advance(1);
    EXPECT_FALSE(listener.mainTaken());
    EXPECT_FALSE(host->session.channel(NetChannel::Main).connected());

    // A real guest is asked next and joins.
    auto guest = copies.copy();
    guest->session.startJoining(QStringLiteral("Release 13.4"));
    GuestJoin join(guest->session, copies.timers);
    join.join(QStringLiteral("127.0.0.1"), port);
    EXPECT_TRUE(pumpUntil(copies.timers, [&] { return host->guestHellos == 1; }));
    // Three questions in all: the caller that hung up, the silent one and the real guest.
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(host->session.channel(NetChannel::Side).connected());
}

// The answer No has to undo the main connection and also keep the side channel from being
// attached, and no hello may be counted although the guest connected.
TEST(HostAndJoin, NoClosesEverythingAndTheGuestStaysUnanswered)
{
    Copies copies;
    auto host = copies.copy();
    auto guest = copies.copy();
    host->session.startHosting(QStringLiteral("Release 13.4"));
    guest->session.startJoining(QStringLiteral("Release 13.4"));
    HostListener listener(host->session, copies.timers);
    listener.acceptGuest = [] { return false; };
    bool declined = false;
    listener.declined = [&] { declined = true; };
    ASSERT_EQ(listener.listen(QHostAddress::LocalHost, 0), std::nullopt);

    GuestJoin join(guest->session, copies.timers);
    join.join(QStringLiteral("127.0.0.1"), listener.mainPort());
    ASSERT_TRUE(pumpUntil(copies.timers, [&] { return declined; }));
    EXPECT_FALSE(listener.mainTaken());
    EXPECT_FALSE(host->session.channel(NetChannel::Main).attached());
    EXPECT_FALSE(host->session.channel(NetChannel::Side).attached());
    EXPECT_EQ(host->guestHellos, 0);
}

TEST(HostAndJoin, AnotherProtocolVersionIsRefusedWithItsReason)
{
    Copies copies;
    auto host = copies.copy();
    auto guest = copies.copy();
    host->session.startHosting(QStringLiteral("Release 13.4"));
    guest->session.startJoining(QStringLiteral("Release 13.4"));
    HostListener listener(host->session, copies.timers);
    listener.acceptGuest = [] { return true; };
    ASSERT_EQ(listener.listen(QHostAddress::LocalHost, 0), std::nullopt);

    bool up = false;
    // The channels are attached by hand, without GuestJoin, so that the test itself chooses the
    // version in the hello.
    guest->session.attach(NetChannel::Main, TcpTransport::connectTo(QStringLiteral("127.0.0.1"), listener.mainPort()));
    guest->session.attach(
        NetChannel::Side, TcpTransport::connectTo(QStringLiteral("127.0.0.1"), quint16(listener.mainPort() + 1)));
    guest->session.channel(NetChannel::Main).connectedEvent = [&] {
        up = true;
        guest->session.send(Hello{kProtocolVersion + 1});
    };
    // The host's session ends by itself on the foreign version, and the list compared below
    // requires that it ended exactly once.
    ASSERT_TRUE(pumpUntil(copies.timers, [&] { return up && !host->ended.empty(); }));
    EXPECT_EQ(host->guestHellos, 0);
    EXPECT_TRUE(host->fakes.messages->last().text.contains(QStringLiteral(" (Protocol Version) ")));
    EXPECT_EQ(host->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
}

TEST(HostAndJoin, AHostThatNeverAnswersIsReportedAfterTheTimeOut)
{
    Copies copies;
    auto guest = copies.copy();
    guest->session.startJoining(QStringLiteral("Release 13.4"));
    GuestJoin join(guest->session, copies.timers);
    QString failure;
    join.failed = [&](const QString& message) { failure = message; };
    // No socket event is handled, so the call is never answered; only the clock moves.
    join.join(QStringLiteral("127.0.0.1"), 1024);
    // As with the hello's deadline, the second before is checked as well as the deadline. The
    // sockets are left unhandled so that a refusal from port 1024 cannot arrive first.
    copies.timers.advance(GuestJoin::kAnswerSeconds - 1);
    EXPECT_TRUE(failure.isEmpty());
    EXPECT_TRUE(join.waiting());
    copies.timers.advance(1);
    // This text names no port, unlike the one for a second port that stays silent, so the two
    // cases can be told apart.
    EXPECT_EQ(failure, QStringLiteral("The host 127.0.0.1 did not answer."));
    EXPECT_FALSE(join.waiting());
    EXPECT_FALSE(guest->session.channel(NetChannel::Main).attached());
}

TEST(HostAndJoin, APortInUseIsReported)
{
    TcpListener busy;
    ASSERT_TRUE(busy.listen(QHostAddress::LocalHost, 0));
    Copies copies;
    auto host = copies.copy();
    HostListener listener(host->session, copies.timers);
    // The listener needs two ports in a row. With `busy` on 40001 it is asked for 40000, so its
    // main port may open but its side port cannot, and that too has to fail the whole listen.
    const auto message = listener.listen(QHostAddress::LocalHost, quint16(busy.port() - 1));
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(QStringLiteral("Unable to listen on port "))) << message->toStdString();
}
