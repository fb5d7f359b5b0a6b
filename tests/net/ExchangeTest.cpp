// Two sessions exchange every message of the catalogue, both ways, over the in-memory pipe in
// any pieces and over local TCP connections: each arrives whole, in order, once, and every send
// operation ends well.
#include "SampleMessages.h"
#include "SessionPair.h"

#include "net/protocol/MessageCodec.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What a copy sends of the catalogue, main-channel messages in one operation and side-channel
// ones in another; ACK, OK and QG have exchanges of their own.
struct Sent {
    std::vector<QByteArray> texts;
    int completed = 0;
    int failed = 0;
};

bool exchangedOnItsOwn(MessageCode code)
{
    return code == MessageCode::ACK || code == MessageCode::OK || code == MessageCode::QG;
}

void sendEverything(NetCopy& from, Sent& sent)
{
    SendChain mainChain;
    SendChain sideChain;
    for (const Message& message : sampleMessages()) {
        const MessageCode code = codeOf(message);
        if (exchangedOnItsOwn(code))
            continue;
        (catalogueEntry(code).channel == NetChannel::Main ? mainChain : sideChain).message(message);
        if (code != MessageCode::AKG) // accepted and dropped
            sent.texts.push_back(encodeMessage(message));
    }
    auto done = [&sent](bool ok) { ++(ok ? sent.completed : sent.failed); };
    from.session.send(mainChain, done);
    from.session.send(sideChain, done);
}

// The same messages, each once, whatever their order.
bool sameMessages(std::vector<QByteArray> handled, std::vector<QByteArray> sent)
{
    std::sort(handled.begin(), handled.end());
    std::sort(sent.begin(), sent.end());
    return handled == sent;
}

// The queued messages of one channel, which keep their order; chat lines are shown on arrival.
std::vector<QByteArray> queuedOn(const std::vector<QByteArray>& texts, NetChannel channel)
{
    std::vector<QByteArray> kept;
    for (const QByteArray& text : texts)
        if (const CatalogueEntry* entry = findCatalogueEntry(channel, receivedCode(text));
            entry && entry->delivery == Delivery::Queued)
            kept.push_back(text);
    return kept;
}

void expectExchanged(SessionPair& pair, const Sent& fromHost, const Sent& fromGuest)
{
    for (NetChannel channel : {NetChannel::Main, NetChannel::Side}) {
        EXPECT_EQ(queuedOn(pair.guest->handled, channel), queuedOn(fromHost.texts, channel));
        EXPECT_EQ(queuedOn(pair.host->handled, channel), queuedOn(fromGuest.texts, channel));
    }
    EXPECT_TRUE(sameMessages(pair.guest->handled, fromHost.texts));
    EXPECT_TRUE(sameMessages(pair.host->handled, fromGuest.texts));
    EXPECT_EQ(fromHost.completed, 2);
    EXPECT_EQ(fromGuest.completed, 2);
    EXPECT_EQ(fromHost.failed + fromGuest.failed, 0);
    for (NetCopy* copy : {pair.host.get(), pair.guest.get()}) {
        EXPECT_TRUE(copy->fakes.messages->shown.empty()) << copy->fakes.messages->last().text.toStdString();
        EXPECT_TRUE(copy->ended.empty());
        EXPECT_FALSE(copy->logText().contains(QStringLiteral("Data Arrival Error")));
        EXPECT_FALSE(copy->logText().contains(QStringLiteral("Unexpected")));
    }
}

} // namespace

TEST(Exchange, EveryMessageCrossesThePipeInAnyPieces)
{
    for (int chunk : {0, 1, 5}) {
        SCOPED_TRACE(chunk);
        SessionPair pair(SessionPair::Link::Pipe, {}, chunk);
        pair.host->recordEveryCode();
        pair.guest->recordEveryCode();
        pair.guest->session.sendHello();
        pair.settle();
        EXPECT_EQ(pair.host->guestHellos, 1);

        Sent fromHost;
        Sent fromGuest;
        sendEverything(*pair.host, fromHost);
        sendEverything(*pair.guest, fromGuest);
        pair.settle();
        expectExchanged(pair, fromHost, fromGuest);
    }
}

TEST(Exchange, EveryMessageCrossesLocalTcpConnections)
{
    NetTimings timings;
    // Deadlines the manual clock never reaches while the sockets work; the pauses stay.
    timings.startupAck = timings.lineupAck = timings.completion = timings.sanityCompletion = timings.playCompletion
        = timings.earlierSends = 1e7;
    SessionPair pair(SessionPair::Link::Tcp, timings);
    pair.host->recordEveryCode();
    pair.guest->recordEveryCode();
    pair.guest->session.sendHello();
    ASSERT_TRUE(pair.runUntil([&] { return pair.host->guestHellos == 1; }));

    Sent fromHost;
    Sent fromGuest;
    sendEverything(*pair.host, fromHost);
    sendEverything(*pair.guest, fromGuest);
    ASSERT_TRUE(pair.runUntil(
        [&] { return fromHost.completed + fromGuest.completed + fromHost.failed + fromGuest.failed == 4; }));
    ASSERT_TRUE(pair.runUntil([&] {
        return pair.host->handled.size() == fromGuest.texts.size()
            && pair.guest->handled.size() == fromHost.texts.size();
    }));
    expectExchanged(pair, fromHost, fromGuest);

    pair.guest->session.quit();
    ASSERT_TRUE(pair.runUntil([&] { return pair.host->session.state().OpponentQuit && !pair.guest->ended.empty(); }));
    EXPECT_FALSE(pair.guest->program.app.InternetGuest);
}

TEST(Exchange, ASendWhoseEndStartsAPauseDoesNotHideTheEndOfTheNext)
{
    // The host's Play: the GGS's completion opens the game screen, whose first throw sends GPR and
    // then animates it; a lineup's "ACK," goes on to a step that pauses likewise. The next send
    // must end while that pause runs, over real sockets.
    const struct {
        const char* what;
        MessageCode first;
        MessageCode next;
    } cases[] = {
        {"a completion, then a send waiting for its completion", MessageCode::GGS, MessageCode::GPR},
        {"an acknowledgement, then a send waiting for its acknowledgement", MessageCode::LVL, MessageCode::LHL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NetTimings timings;
        timings.lineupAck = timings.completion = timings.playCompletion = timings.earlierSends = 1e7;
        SessionPair pair(SessionPair::Link::Tcp, timings);
        pair.guest->recordEveryCode();
        bool nextEnded = false;
        bool endedInsidePause = false;
        pair.host->session.send(sampleMessage(c.first), [&](bool) {
            pair.host->session.send(sampleMessage(c.next), [&](bool completed) { nextEnded = completed; });
            QEventLoop pause;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, &pause, [&] {
                pair.timers.runDue();
                if (nextEnded)
                    pause.quit();
            });
            look.start(5);
            QTimer::singleShot(5000, &pause, &QEventLoop::quit);
            pause.exec();
            endedInsidePause = nextEnded;
        });
        ASSERT_TRUE(pair.runUntil([&] { return nextEnded; }));
        EXPECT_TRUE(endedInsidePause);
        EXPECT_EQ(pair.guest->handled.size(), 2u);
    }
}
