// The session's sends, waits, boxes, dispatch and end, on the in-memory pipe and a manual clock.
#include "SampleMessages.h"
#include "SessionPair.h"

#include "game/engine/GameEngine.h"
#include "net/protocol/FieldCodec.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/ErrorBoxes.h"
#include "support/GameFakes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A transport whose written totals the test reports, one frame at a time.
class ScriptedTransport : public Transport {
public:
    // Not owned. The vector belongs to the test, so the frames can still be read once the
    // transport itself has been moved into the session.
    std::vector<QByteArray>* writes;
    Events events;
    bool open = true;
    explicit ScriptedTransport(std::vector<QByteArray>* log)
        : writes(log)
    {
    }
    // Kept so that the test can fire events.written by hand and decide when a send counts as
    // complete.
    void setEvents(Events e) override { events = std::move(e); }
    bool connected() const override { return open; }
    // Only records the frame and reports nothing written, so a send stays pending until the test
    // calls events.written with a total that covers it.
    void write(const QByteArray& bytes) override { writes->push_back(bytes); }
    void close() override { open = false; }
    QString peerAddress() const override { return QStringLiteral("127.0.0.1"); }
};

// Gives the running total that events.written takes: the bytes of the first frames from the start
// of the log, not the size of the newest one. With "GBR,3,0,1," and its LF at 11 bytes a frame,
// four frames give 44 and five give 55. The log must hold at least that many frames, as the index
// is unchecked.
qint64 bytesOf(const std::vector<QByteArray>& writes, std::size_t frames)
{
    qint64 total = 0;
    for (std::size_t i = 0; i < frames; ++i)
        total += writes[i].size();
    return total;
}

// The InternetControl value that makes the host the holder of control, which decides what a Yes to
// a timeout box sets going.
const QString kHostSide = QStringLiteral("H");

} // namespace

// The lineup reaches the guest and is handled there, and only the answer is lost, so the host
// cannot tell this from a guest that is still busy. The first argument of dropFrame picks the
// sender: 1 is the guest here, 0 the host in the start-up test.
TEST(Session, ALostAcknowledgementTimesOutAfterItsWaitAndNoEndsTheSession)
{
    SessionPair pair;
    pair.guest->recordEveryCode();
    pair.mainPipe.dropFrame(1, 1); // the guest's "ACK," is lost
    // Three states in one int: -1 while the callback has not run, 0 when the send failed, 1 when
    // it succeeded. A bool could not tell "not yet" from "failed".
    int done = -1;
    pair.host->session.send(sampleMessage(MessageCode::LVL), [&](bool ok) { done = ok; });
    pair.pumpNow();
    ASSERT_EQ(pair.guest->handled.size(), 1u);

    // On a link still up the wait goes on to the link's own silence limit.
    pair.timers.advance(119.9);
    EXPECT_TRUE(pair.host->fakes.messages->shown.empty());
    // Has to be set before the clock moves on, because the box is raised and answered inside the
    // next advance.
    pair.host->fakes.messages->answerNext(MsgAnswer::No);
    // 119.9 + 0.2 puts the clock at 120.1 s, so the two checks pin the limit between those times:
    // no box just before it, one box just after.
    pair.timers.advance(0.2);
    ASSERT_EQ(pair.host->fakes.messages->shown.size(), 1u);
    const MessageBoxRequest& box = pair.host->fakes.messages->last();
    EXPECT_EQ(box.text, timeoutErrorText(QStringLiteral("GL")));
    EXPECT_TRUE(box.text.contains(QStringLiteral("Error resulting from: (Game Play Lineups) \n")));
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.title, QStringLiteral("Tarquel Baseball Internet Game Play"));
    EXPECT_EQ(box.colors, schemeColors(DialogScheme::GameQuestion));
    // The answer No takes everything down within that same advance: the send reports failure, the
    // end is reported once, the host flag is cleared, the log is closed and the main channel is
    // dropped.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::TimeoutBox});
    EXPECT_FALSE(pair.host->program.app.InternetHost);
    EXPECT_TRUE(pair.host->session.state().InternetErrorActive);
    EXPECT_FALSE(pair.host->session.log().isOpen());
    EXPECT_FALSE(pair.host->session.channel(NetChannel::Main).connected());
}

TEST(Session, AnAcknowledgementThatCameWhileThisCopyWasHeldUpIsNoTimeOut)
{
    // The answer came at once, but this copy's program was held up (stopped, or its computer
    // busy) past the wait: when it runs again its deadline is due as the answer waits unread.
    for (const double heldUp : {20.5, 90.0, 300.0}) {
        SCOPED_TRACE(heldUp);
        SessionPair pair;
        pair.guest->recordEveryCode();
        int done = -1;
        pair.host->session.send(sampleMessage(MessageCode::LVL), [&](bool ok) { done = ok; });
        // Done by hand instead of with settle(), which would carry the answer home as well. One
        // pump takes the lineup over and runDue lets the guest handle it, which leaves the answer
        // lying in the pipe.
        pair.mainPipe.pump(); // the lineup reaches the guest
        pair.timers.runDue(); // which answers; the answer waits for the host
        ASSERT_EQ(pair.guest->handled.size(), 1u);

        // The whole delay passes in one step with no pump, so the deadline falls due before the
        // host has read anything. 300 s is even beyond the 120 s or so at which a lost answer
        // raises the box.
        pair.timers.advance(heldUp);
        pair.settle();
        // The streamed text is evaluated only when the expectation fails, so last() is not called
        // on an empty list in a passing run.
        EXPECT_TRUE(pair.host->fakes.messages->shown.empty()) << pair.host->fakes.messages->last().text.toStdString();
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(pair.host->ended.empty());
        EXPECT_TRUE(pair.host->session.channel(NetChannel::Main).connected());
    }
}

TEST(Session, ALineupAnsweredLateByABusyCopyIsNoTimeOutWhileTheLinkIsUp)
{
    // The other copy answers once its game is at rest: on a slow computer a long play (a home run
    // with the bases full) may keep it busy past the lineup's wait.
    struct Case {
        const char* what;
        double busyFor;
        bool linkBreaks; // at 50 s the link closes: the other copy is gone
        // Null means that no box may appear and the send must succeed; otherwise the word selects
        // which text the host's box is compared with.
        const char* box; // the host's box, if any
        // The default lets the first four rows leave it out.
        bool hostChanging = false; // the host's game waits for its own change and takes nothing in
    };
    for (const Case c : {Case{"busy 25 s", 25, false, nullptr}, Case{"busy 110 s", 110, false, nullptr},
             Case{"busy past the link's silence limit", 130, false, "timeout"},
             Case{"the link broken while waiting", 130, true, "connection"},
             Case{"the link broken while this copy's change waits", 130, true, "connection", true}}) {
        SCOPED_TRACE(c.what);
        SessionPair pair;
        pair.guest->recordEveryCode();
        bool busy = true;
        // Captures busy by reference, so clearing the flag further down frees the guest's game
        // without installing a new hook.
        pair.guest->session.hooks.engineReady = [&] { return !busy; };
        // A host whose game takes nothing in must still hear of the broken link, so that news may
        // not wait in the queue behind the game.
        if (c.hostChanging)
            pair.host->session.hooks.engineReady = [] { return false; };
        int done = -1;
        pair.host->session.send(sampleMessage(MessageCode::LVL), [&](bool ok) { done = ok; });
        pair.pumpNow();
        // The lineup has arrived but sits in the guest's queue. The acknowledgement follows the
        // handling and not the arrival, which is why a busy game leaves the host waiting.
        ASSERT_EQ(pair.guest->session.queuedCount(), 1u);

        pair.host->fakes.messages->answerNext(MsgAnswer::No);
        if (c.linkBreaks) {
            // The close comes at 50 s, well inside the silence limit, so a box seen at 51 s can
            // only come from the close and not from the wait running out.
            pair.timers.advance(50);
            pair.guest->session.channel(NetChannel::Main).close();
            pair.pumpNow();
            pair.timers.advance(1);
            pair.pumpNow();
            EXPECT_EQ(pair.host->fakes.messages->shown.size(), 1u) << "told when the link goes, not at the wait's end";
        }
        // Starts from the clock's present reading, so the broken-link rows, already moved on by 51
        // s, run only what is left up to 130 s. The pump after each second keeps whatever the two
        // copies send moving, as it would on a live link.
        for (double t = pair.timers.now; t < c.busyFor; t += 1) {
            pair.timers.advance(1);
            pair.pumpNow();
        }
        // Only now can the guest take the lineup and answer. In the 130 s row the host's box has
        // already come, and the late answer must neither add a second box nor turn the failed send
        // into a success.
        busy = false;
        pair.settle();

        if (!c.box) {
            EXPECT_TRUE(pair.host->fakes.messages->shown.empty())
                << pair.host->fakes.messages->last().text.toStdString();
            EXPECT_EQ(done, 1);
            EXPECT_EQ(pair.guest->handled.size(), 1u);
            EXPECT_TRUE(pair.host->ended.empty());
            // The remaining checks are for rows that expect a box, and front() below needs a list
            // that is not empty.
            continue;
        }
        // Exactly one box also in the broken-link rows, although the clock has run past the wait's
        // end since the close was told.
        ASSERT_EQ(pair.host->fakes.messages->shown.size(), 1u);
        const QString& text = pair.host->fakes.messages->shown.front().text;
        // Compared as std::string, since == on two char pointers would compare addresses and not
        // the words.
        if (std::string(c.box) == "timeout")
            EXPECT_EQ(text, timeoutErrorText(QStringLiteral("GL")));
        else
            EXPECT_TRUE(text.startsWith(QStringLiteral("An error has occurred with the Internet connection.")))
                << text.toStdString();
        EXPECT_EQ(done, 0);
    }
}

TEST(Session, AStartupRecordWithoutAcknowledgementStopsTheStartup)
{
    SessionPair pair;
    pair.mainPipe.dropFrame(0, 1); // S1 never arrives
    int done = -1;
    // The chain goes out one link at a time, each start-up record waiting for its acknowledgement.
    // With S1 lost, the two messages behind it must never leave the host.
    pair.host->session.send(SendChain()
                                .message(sampleMessage(MessageCode::S1))
                                .message(sampleMessage(MessageCode::SLR))
                                .message(BareMessage{MessageCode::Done}),
        [&](bool ok) { done = ok; });
    pair.pumpNow();
    // pumpNow lets no waiting time pass, so these steps bracket the start-up wait: nothing at 4.9
    // s, the box by 5.1 s. That is far shorter than the wait for a lineup during play.
    pair.timers.advance(4.9);
    EXPECT_TRUE(pair.host->fakes.messages->shown.empty());
    pair.timers.advance(0.2);
    pair.settle();
    ASSERT_EQ(pair.host->fakes.messages->shown.size(), 1u);
    EXPECT_EQ(pair.host->fakes.messages->last().text, QString::fromLatin1(kStartupTimeoutText));
    EXPECT_EQ(pair.host->fakes.messages->last().title, QStringLiteral("Host Internet Game"));
    EXPECT_TRUE(pair.host->session.state().StartupAborted);
    // One result for the whole chain: the first message that fails makes it false, and the
    // callback does not wait for the messages that were never sent.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::StartupTimeout});
    EXPECT_EQ(pair.guest->session.queuedCount(), 0u); // neither SLR nor Done was sent
    EXPECT_TRUE(pair.guest->handled.empty());
}

TEST(Session, AStartupRecordNothingHereTakesIsRefusedNotAcknowledged)
{
    SessionPair pair; // the guest has no start-up receiver
    int done = -1;
    // The record itself is well formed; what the guest lacks is anything to take it. An
    // acknowledgement would let the host go on as if it had been stored, so the guest stays silent
    // and the host's wait runs out inside settle().
    pair.host->session.send(SendChain().message(sampleMessage(MessageCode::S1)), [&](bool ok) { done = ok; });
    pair.settle();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::StartupTimeout});
    const QString log = pair.guest->logText();
    // The leading line break ties the match to the start of a log line, and the count shows the
    // record was logged once, not once as received and again as refused.
    EXPECT_EQ(log.count(QStringLiteral("\nS1,")), 1) << log.toStdString();
    // [^\n]* cannot cross a line end, so the error mark has to stand on the record's own line.
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("\nS1,[^\n]*,Data Arrival Error  "))))
        << log.toStdString();
    // The error report, then the host that gave up is told once, and the guest's session ends.
    ASSERT_EQ(pair.guest->fakes.messages->shown.size(), 2u);
    EXPECT_TRUE(pair.guest->fakes.messages->shown[0].text.contains(QStringLiteral("S1")));
    EXPECT_TRUE(pair.guest->fakes.messages->last().text.contains(QStringLiteral(" (Connection Lost) ")));
    EXPECT_EQ(pair.guest->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
}

TEST(Session, TheSideChannelClosedAloneIsTheConnectionLostOnceTheOtherCopyHasBeenHeard)
{
    // Control and its hand-backs travel on the side channel: without it both copies would wait for
    // each other for good. Before anything has come, hosting and joining deal with the call.
    for (const bool heard : {true, false}) {
        for (const bool guestCloses : {true, false}) {
            SCOPED_TRACE(std::string(guestCloses ? "the guest closes" : "the host closes")
                + (heard ? ", heard" : ", nothing heard"));
            SessionPair pair;
            NetCopy& closer = guestCloses ? *pair.guest : *pair.host;
            NetCopy& told = guestCloses ? *pair.host : *pair.guest;
            if (heard) {
                // Sent by the copy that will close, because what matters is that the told copy has
                // received something from it. A message in the other direction would not set up
                // the case.
                closer.session.send(BareMessage{MessageCode::AKG});
                pair.settle();
            }
            // Only the side channel goes. The main channel is left open, so the box cannot come
            // from a close there.
            closer.session.channel(NetChannel::Side).close();
            pair.settle();
            if (heard) {
                ASSERT_FALSE(told.fakes.messages->shown.empty());
                EXPECT_TRUE(told.fakes.messages->last().text.contains(QStringLiteral(" (Connection Lost) ")));
                EXPECT_EQ(told.ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
            } else {
                // With nothing heard before, the session neither shows a box nor reports an end.
                EXPECT_TRUE(told.fakes.messages->shown.empty());
                EXPECT_TRUE(told.ended.empty());
            }
        }
    }
}

TEST(Session, TheSideChannelsCloseWaitsForTheMainChannelsLastMessages)
{
    // The other copy leaves closing both channels, each its own connection: the side channel's
    // close can come first while its last play is still on the way on the main channel.
    SessionPair pair;
    pair.host->recordEveryCode();
    // Makes the host hear the guest first. Without it the side channel's close would be passed
    // over, as the test above shows, and the wait checked here would not be exercised.
    pair.guest->session.send(BareMessage{MessageCode::AKG});
    pair.settle();
    pair.guest->session.send(SendChain().message(sampleMessage(MessageCode::GPR)));
    // Runs the timers without pumping, so the guest's message is handed to the main pipe and stays
    // there.
    while (pair.timers.runOne()) { }
    pair.guest->session.channel(NetChannel::Main).close();
    pair.guest->session.channel(NetChannel::Side).close();
    // Pumps the side pipe alone, so the host learns of that close while the play and the main
    // channel's own close are still under way. The loop stops once neither the pipe nor the timers
    // have anything left to do.
    while (pair.sidePipe.pump() || pair.timers.runOne()) { }
    EXPECT_TRUE(pair.host->fakes.messages->shown.empty()) << "told before the main channel's last message";
    EXPECT_TRUE(pair.host->ended.empty());

    // Now the main pipe moves too. The play must be handled before the end is reported, and the
    // two closes together give one box and one end.
    pair.settle();
    ASSERT_EQ(pair.host->handled.size(), 1u);
    EXPECT_TRUE(pair.host->handled[0].startsWith("GPR,"));
    ASSERT_EQ(pair.host->fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(pair.host->fakes.messages->last().text.contains(QStringLiteral(" (Connection Lost) ")));
    EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
}

TEST(Session, ALateOrStrayAcknowledgementCompletesNothing)
{
    SessionPair pair;
    // The host has no send out, so this acknowledgement has nothing to complete. It is logged and
    // changes nothing else.
    pair.guest->session.send(BareMessage{MessageCode::ACK});
    pair.settle();
    EXPECT_TRUE(pair.host->logText().contains(QStringLiteral("ACK,Unexpected Acknowledgement  ")));
    EXPECT_TRUE(pair.host->fakes.messages->shown.empty());
}

TEST(Session, EachCompletionIsMatchedToItsOwnFrame)
{
    ManualTimers timers;
    FakeServices fakes;
    Program program(FakeServices::make(fakes));
    NetSession session(program, timers);
    std::vector<QByteArray> writes;
    auto transport = std::make_unique<ScriptedTransport>(&writes);
    // Taken before the move, as the session owns the transport from then on. The pointer holds
    // good only while the session keeps that transport.
    ScriptedTransport* wire = transport.get();
    session.attach(NetChannel::Main, std::move(transport));

    int gdv = -1;
    int gbr = -1;
    // The channel's count starts at 1, so its first send gets number 2.
    session.send(sampleMessage(MessageCode::GDV), [&](bool ok) { gdv = ok; }); // sequence 2
    session.send(sampleMessage(MessageCode::GBR), [&](bool ok) { gbr = ok; }); // sequence 3
    ASSERT_EQ(writes.size(), 2u);
    // The total covers the first frame exactly and no byte of the second, so only the first send
    // may complete.
    wire->events.written(bytesOf(writes, 1));
    timers.runDue(); // a completion is taken up on a turn of its own
    EXPECT_EQ(gdv, 1);
    EXPECT_EQ(gbr, -1); // the later send is still out

    // Yes keeps the session going but does not rescue the send: its callback still gets false
    // after the 10 s.
    fakes.messages->answerNext(MsgAnswer::Yes);
    timers.advance(10);
    EXPECT_EQ(gbr, 0);
    // The reason code chooses the words in brackets in the box, so code and text are checked
    // together.
    EXPECT_EQ(program.net.ReasonCode, QStringLiteral("SM"));
    EXPECT_TRUE(fakes.messages->last().text.contains(QStringLiteral(" (Send Mgr Decision Sheet) ")));
    EXPECT_FALSE(program.net.InternetErrorActive); // Yes with the connection still there
}

TEST(Session, WaitForInternetReplyWatchesTheFiveSendsBeforeAndThenGoesOn)
{
    ManualTimers timers;
    FakeServices fakes;
    Program program(FakeServices::make(fakes));
    NetSession session(program, timers);
    std::vector<QByteArray> writes;
    auto transport = std::make_unique<ScriptedTransport>(&writes);
    ScriptedTransport* wire = transport.get();
    session.attach(NetChannel::Main, std::move(transport));

    // Below a count of 3 it returns at once.
    bool went = false;
    // The count is still 1, so the continuation runs before the call returns, with no timer turn
    // needed.
    session.WaitForInternetReply([&] { went = true; });
    EXPECT_TRUE(went);

    // These sends go straight out although none before them has completed, unlike the GDV and GDH
    // sends further down, which first wait for earlier ones.
    for (int i = 0; i < 6; ++i)
        session.send(sampleMessage(MessageCode::GBR)); // sequences 2 to 7, none complete
    // The starting 1 plus six sends.
    EXPECT_EQ(session.channel(NetChannel::Main).count(), 7);
    int gdv = -1;
    // With the count at 7, the five watched numbers are 6, 5, 4, 3 and 2. The latest send, 7, is
    // left out, so the GDV may go while that one is still pending.
    session.send(sampleMessage(MessageCode::GDV), [&](bool ok) { gdv = ok; });
    EXPECT_EQ(writes.size(), 6u); // waits for 6 down to 2
    wire->events.written(bytesOf(writes, 4)); // 2 to 5 out; 6 still pending
    timers.runDue();
    EXPECT_EQ(writes.size(), 6u);
    wire->events.written(bytesOf(writes, 5)); // 6 out; 7 is not watched
    timers.runDue();
    ASSERT_EQ(writes.size(), 7u);
    // A frame on the wire is the encoded message and one LF.
    EXPECT_EQ(writes.back(), encodeMessage(sampleMessage(MessageCode::GDV)) + '\n');
    // The seven frames are the six GBR sends and the GDV itself, so this total completes the GDV
    // along with the number 7 that was passed over.
    wire->events.written(bytesOf(writes, 7));
    timers.runDue();
    EXPECT_EQ(gdv, 1);
    EXPECT_TRUE(fakes.messages->shown.empty());

    // Earlier sends that never complete: after 7.5 s the "IW" box, then the send goes on.
    session.send(sampleMessage(MessageCode::GBR));
    // The two GBR sends get numbers 9 and 10. The GDH then watches 9 down to 5, finds 9 pending
    // and is held back, so the log stops at 7 + 2 = 9 frames.
    session.send(sampleMessage(MessageCode::GBR));
    session.send(sampleMessage(MessageCode::GDH));
    EXPECT_EQ(writes.size(), 9u);
    fakes.messages->answerNext(MsgAnswer::Yes);
    timers.advance(7.4);
    EXPECT_TRUE(fakes.messages->shown.empty());
    timers.advance(0.1);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(fakes.messages->last().text.contains(QStringLiteral(" (Internet Previous Result) ")));
    // The held send goes out as the tenth frame although number 9 never completed: the wait delays
    // a send for a while but does not cancel it.
    EXPECT_EQ(writes.size(), 10u);
}

TEST(Session, TimeoutYesRecoversOnTheHolderAndFallsToTheConnectionBoxWhenCut)
{
    {
        SessionPair pair;
        // Frames still cross, but the sender never hears that they were written, so each send runs
        // into its time limit.
        pair.mainPipe.holdCompletions = true;
        // Recovery after Yes is the holder's task: the host sets and sends the pitcher sheets and
        // the sanity results once each, and the session stays up.
        pair.host->session.state().InternetControl = kHostSide;
        pair.host->fakes.messages->answerNext(MsgAnswer::Yes);
        pair.host->session.send(sampleMessage(MessageCode::GPR));
        pair.timers.advance(30);
        EXPECT_EQ(pair.host->session.state().ReasonCode, QStringLiteral("SR"));
        EXPECT_EQ(pair.host->pitcherSheetsSet, 1);
        EXPECT_EQ(pair.host->pitcherSheetsSent, 1);
        EXPECT_EQ(pair.host->sanityResultsSent, 1);
        EXPECT_FALSE(pair.host->session.state().InternetErrorActive);
        EXPECT_TRUE(pair.host->ended.empty());
    }
    {
        SessionPair pair;
        pair.mainPipe.holdCompletions = true;
        pair.host->fakes.messages->answerNext(MsgAnswer::Yes);
        pair.host->session.send(sampleMessage(MessageCode::GGS));
        // Cut after the send. On a link already down the send would fail at once with the
        // connection box, and the timeout box would never be seen.
        pair.mainPipe.breakConnection();
        pair.timers.advance(10);
        // First the timeout box, answered Yes; then, as there is no connection to go on with, the
        // connection box, which ends the session.
        ASSERT_EQ(pair.host->fakes.messages->shown.size(), 2u);
        const MessageBoxRequest& box = pair.host->fakes.messages->last();
        // "IS" is no reason of the connection-error box: nothing follows the words.
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("An error has occurred with the Internet connection. Error "
                                                       "resulting from:\nPlease confirm")));
        EXPECT_EQ(box.colors, schemeColors(DialogScheme::GameWarning));
        EXPECT_EQ(box.title, QStringLiteral("Internet Game Play"));
        EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
    }
}

TEST(Session, ASendOnAClosedSocketShowsTheConnectionBoxWithItsReason)
{
    SessionPair pair;
    // Selects the longer text with the advice about the lineup screen. The box has to be built
    // before the end of the session clears this flag, which is checked below.
    pair.host->program.game.InGameLineupChange = true;
    pair.mainPipe.breakConnection();
    int done = -1;
    pair.host->session.send(sampleMessage(MessageCode::GDH), [&](bool ok) { done = ok; });
    // Fails inside the call itself: no pump and no clock step comes before this check, so a caller
    // must be ready for its callback to run before send returns.
    EXPECT_EQ(done, 0);
    const MessageBoxRequest& box = pair.host->fakes.messages->last();
    EXPECT_EQ(box.text, connectionErrorText(QStringLiteral("SH"), true));
    EXPECT_TRUE(box.text.contains(QStringLiteral("Game Play Linups screen.\nRefer to the Help chapter")));
    EXPECT_FALSE(pair.host->program.game.InGameLineupChange);
    EXPECT_FALSE(pair.host->program.app.InternetHost);
}

TEST(Session, ABadFieldIsNeverHalfAppliedAndTheRecoveryRuns)
{
    SessionPair pair;
    pair.guest->recordEveryCode();
    // The host's session writes a GPR whose dice do not make its chart number.
    pair.host->session.channel(NetChannel::Main).send("GPR,27,B,2,3,5,1,1,1,10,1,1,1,1,1,10,10,,,", true);
    pair.settle();
    // The message is checked as a whole before any handler sees it, so a bad field leaves no
    // earlier field of the same message applied.
    EXPECT_TRUE(pair.guest->handled.empty());
    // The first fault is answered with a recovery: the pitcher sheets are set and sent once, the
    // box tells of the attempt, and the session goes on.
    EXPECT_EQ(pair.guest->pitcherSheetsSent, 1);
    EXPECT_EQ(pair.guest->pitcherSheetsSet, 1);
    ASSERT_EQ(pair.guest->fakes.messages->shown.size(), 1u);
    const MessageBoxRequest& box = pair.guest->fakes.messages->last();
    EXPECT_EQ(box.text,
        QStringLiteral("Run Time Error Occurred - Attempting Program Recovery\nWinsock Data "
                       "Arrival,Protocol Error: GPR field 3\n"));
    EXPECT_EQ(box.title, QStringLiteral("Tarquel Baseball Internet Play"));
    EXPECT_EQ(box.colors, schemeColors(DialogScheme::Warning));
    EXPECT_TRUE(pair.guest->logText().contains(
        QStringLiteral("GPR,27,B,2,3,5,1,1,1,10,1,1,1,1,1,10,10,,,Data Arrival Error  ")));

    // A second fault of the session ends it once, whatever it was: no second recovery box.
    pair.host->session.send(StartupRecord{MessageCode::SLR, {QStringLiteral("too few")}});
    pair.settle();
    EXPECT_TRUE(pair.guest->handled.empty());
    // Two boxes in all: the recovery box from the first fault and the protocol error box that ends
    // the session.
    ASSERT_EQ(pair.guest->fakes.messages->shown.size(), 2u);
    EXPECT_TRUE(pair.guest->fakes.messages->last().text.contains(QStringLiteral(" (Protocol Error) ")));
    EXPECT_EQ(pair.guest->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
    EXPECT_TRUE(pair.guest->logText().contains(QStringLiteral("SLR,too few,Data Arrival Error")));
    EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox}) << "told the guest has gone";
}

TEST(Session, AStartupRecordRefusedIsNotAcknowledgedAndTheHostsWaitRunsOut)
{
    SessionPair pair;
    // Unlike the S1 test above, the guest has a handler for this code, so the refusal comes from
    // the wrong number of fields and not from a lack of takers.
    pair.guest->recordEveryCode();
    pair.host->session.send(StartupRecord{MessageCode::SLR, {QStringLiteral("too few")}});
    // settle() also lets time pass, and so the host's start-up wait runs out here without an
    // explicit advance.
    pair.settle();
    EXPECT_TRUE(pair.guest->handled.empty());
    EXPECT_TRUE(pair.host->session.state().StartupAborted);
    EXPECT_TRUE(pair.guest->logText().contains(QStringLiteral("Data Arrival Error")));
}

TEST(Session, TheDispatcherLogsOrDropsWhatIsNoMessage)
{
    SessionPair pair;
    pair.host->recordEveryCode();
    // Sent on the channel as raw text, past the session's typed send. Two of the four must show up
    // in the guest's log as invalid commands; the empty text and GCY leave no error behind.
    for (const char* text : {"XYZ,1,", "", "GCY", "OK,1,"})
        pair.host->session.channel(NetChannel::Main).send(text, false);
    pair.host->session.channel(NetChannel::Side).send("GPR,", false);
    pair.host->session.channel(NetChannel::Side).send("RCG", false);
    pair.settle();
    const QString log = pair.guest->logText();
    EXPECT_TRUE(log.contains(QStringLiteral("\nXYZ,1,Received Invalid Command  ")));
    EXPECT_TRUE(log.contains(QStringLiteral("\nOK,1,Received Invalid Command  "))); // OK on the guest
    EXPECT_TRUE(log.contains(QStringLiteral("\nGPR,Received Invalid Command  "))); // a main code on the side
    EXPECT_FALSE(log.contains(QStringLiteral("GCY")));
    EXPECT_FALSE(log.contains(QStringLiteral("RCG")));
    // Text that is no known command counts as noise and not as a protocol error: no box and no
    // recovery.
    EXPECT_TRUE(pair.guest->fakes.messages->shown.empty());
}

TEST(Session, QueuedMessagesWaitForTheGameThePausesAndTheHandlerBefore)
{
    SessionPair pair;
    bool ready = false;
    pair.guest->session.hooks.engineReady = [&] { return ready; };
    int nestedDeliveries = 0;
    // This handler tries to start a second delivery from within the first, both directly and
    // through a timer turn. Its own message is pushed before the size is taken, so only deliveries
    // nested inside it would raise the count.
    pair.guest->session.setHandler(MessageCode::GDV, [&](const Message&, const QByteArray& wire) {
        pair.guest->handled.push_back(wire);
        const std::size_t before = pair.guest->handled.size();
        pair.guest->session.deliverQueued();
        pair.timers.runDue(); // a turn of the event loop inside the handler delivers nothing
        nestedDeliveries += int(pair.guest->handled.size() - before);
    });
    // Set by hand so that the check below can show that a delivery clears it.
    pair.guest->session.state().WaitingForOpponent = true;
    pair.host->session.send(sampleMessage(MessageCode::GDV));
    pair.host->session.send(sampleMessage(MessageCode::GDV));
    pair.pumpNow();
    pair.timers.advance(1);
    EXPECT_EQ(pair.guest->session.queuedCount(), 2u);
    EXPECT_TRUE(pair.guest->handled.empty());
    ready = true;
    // The session is not told when the game becomes ready; it asks again on a timer. One retry
    // interval is enough, and both waiting messages then go through in turn.
    pair.timers.advance(NetSession::kBusyRetrySeconds);
    pair.pumpNow();
    EXPECT_EQ(pair.guest->handled.size(), 2u);
    EXPECT_EQ(nestedDeliveries, 0);
    EXPECT_FALSE(pair.guest->session.state().WaitingForOpponent);

    // While this copy pauses after a notice, nothing is delivered.
    pair.guest->session.send(TextMessageFields{MessageCode::CG, QStringLiteral("Opponent is thinking")});
    // Sent after the guest's notice, so that the pause has begun by the time this arrives. It
    // stays queued although the game is ready, and is handed over once 2.5 s have passed.
    pair.host->session.send(sampleMessage(MessageCode::GDV));
    pair.pumpNow();
    EXPECT_EQ(pair.guest->session.queuedCount(), 1u);
    pair.timers.advance(2.5);
    pair.pumpNow();
    EXPECT_EQ(pair.guest->session.queuedCount(), 0u);
    EXPECT_EQ(pair.guest->handled.size(), 3u);
}

// The link the engine reads: the message the session is handing over.
class SessionLink : public NetLink {
public:
    // Holds a reference, so the session must outlive the link. In the test below the pair is
    // declared before the engine that owns the link, and is therefore destroyed after it.
    explicit SessionLink(NetSession& session)
        : session_(session)
    {
    }
    bool live() const override { return true; }
    bool holdsControl() const override { return false; }
    bool manages(Side) const override { return true; }
    // The engine's own outgoing messages are dropped, as the test looks only at the incoming path.
    void send(const QString&) override { }
    // Yields the message now being handed over, and nothing when there is none, which is how the
    // engine's poll knows that it can stop.
    std::optional<QString> receive() override { return session_.takeEngineMessage(); }

private:
    NetSession& session_;
};

TEST(Session, InGameMessagesReachTheEngineThroughPollNetwork)
{
    SessionPair pair;
    FakeGameSeams fakes;
    GameSeams seams = FakeGameSeams::make(fakes);
    // Replaces the fake link before the seams are moved into the engine, which owns them from then
    // on.
    seams.net = std::make_unique<SessionLink>(pair.guest->session);
    GameEngine engine(pair.guest->program, std::move(seams));
    std::vector<QString> reached;
    engine.setRemoteHandler([&](GameEngine&, const QString& message) { reached.push_back(message); });
    // Keeps messages in the queue while the engine is working, so that a poll does not start in
    // the middle of a play.
    pair.guest->session.hooks.engineReady = [&] { return !pair.guest->program.game.EngineBusy; };
    // The path of an in-game message: the session calls this hook, the engine polls its link, the
    // link takes the message from the session, and the engine passes it to the remote handler.
    pair.guest->session.hooks.pollEngine = [&] { engine.pollNetwork(); };

    pair.host->session.send(sampleMessage(MessageCode::GBR));
    pair.host->session.send(sampleMessage(MessageCode::GPR));
    pair.settle();
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0], QStringLiteral("GBR,3,0,1,"));
    EXPECT_EQ(reached[1].left(4), QStringLiteral("GPR,"));
    // Each message was taken once, and outside a delivery there is nothing left to take.
    EXPECT_FALSE(pair.guest->session.takeEngineMessage().has_value());

    // A cross-check of the game that refuses a message runs the same recovery.
    engine.setRemoteHandler([](GameEngine&, const QString&) {
        throw ProtocolFailure({QStringLiteral("GDV"), 1, QStringLiteral("the visitors are not in the field")});
    });
    pair.host->session.send(sampleMessage(MessageCode::GDV));
    pair.settle();
    ASSERT_EQ(pair.guest->fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(pair.guest->fakes.messages->last().text.contains(QStringLiteral("Protocol Error: GDV field 1")));
    EXPECT_EQ(pair.guest->pitcherSheetsSent, 1);
    // The flag is let go even when the handler throws. Were it left set, engineReady would answer
    // false from then on and hold back every later message.
    EXPECT_FALSE(pair.guest->program.game.EngineBusy);
}

TEST(Session, AFramingErrorAFloodOrAnotherVersionEndsTheSession)
{
    {
        SessionPair pair;
        // Makes the long frame arrive in pieces, so the limit has to hold for what has gathered so
        // far and not just for one read.
        pair.mainPipe.chunkSize = 4096;
        // Its LF comes one byte too late.
        pair.host->session.channel(NetChannel::Main).send(QByteArray(kMaxFrameBytes + 1, 'x'), false);
        pair.settle();
        ASSERT_EQ(pair.guest->fakes.messages->shown.size(), 1u);
        EXPECT_TRUE(pair.guest->fakes.messages->last().text.contains(QStringLiteral(" (Protocol Error) ")));
        EXPECT_EQ(pair.guest->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
    }
    {
        // A flood of messages the game cannot take yet.
        SessionPair pair;
        pair.guest->session.hooks.engineReady = [] { return false; };
        QByteArray flood;
        // The <= is on purpose: it builds one message more than the queue may hold.
        for (std::size_t i = 0; i <= NetSession::kMaxQueuedMessages; ++i)
            flood += "AKG,\n";
        // The channel adds the final LF itself, so the last one is cut off here; otherwise an
        // empty frame would follow the flood.
        pair.host->session.channel(NetChannel::Main).send(flood.chopped(1), false);
        pair.pumpNow();
        ASSERT_EQ(pair.guest->fakes.messages->shown.size(), 1u);
        EXPECT_TRUE(pair.guest->fakes.messages->last().text.contains(QStringLiteral(" (Protocol Error) ")));
        EXPECT_EQ(pair.guest->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
        // The end of the session empties the queue, so nothing from the flood reaches the game
        // later.
        EXPECT_EQ(pair.guest->session.queuedCount(), 0u);
    }
    {
        SessionPair pair;
        pair.guest->recordEveryCode();
        pair.guest->session.send(Hello{2});
        pair.settle();
        // The greeting is turned down for its version before the host's own handling of greetings
        // sees it.
        EXPECT_EQ(pair.host->guestHellos, 0);
        EXPECT_TRUE(pair.host->fakes.messages->last().text.contains(QStringLiteral(" (Protocol Version) ")));
        EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
        // The guest was told before the host closed.
        EXPECT_TRUE(pair.guest->fakes.messages->shown.size() == 1u
            && pair.guest->fakes.messages->last().text.startsWith(QStringLiteral("Your Internet opponent has left")));
    }
}

TEST(Session, QuitTellsTheOpponentOnceAndEnds)
{
    SessionPair pair;
    // Makes the guest's box use the wording for a player who is in the lineup screen, the true
    // variant compared below.
    pair.guest->program.game.InGameLineupChange = true;
    pair.host->session.quit();
    pair.pumpNow();
    // Ended at once; the link closes behind the QG after its pause.
    EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::UserLeft});
    // The link has to stay up for the moment, or the close could overtake the message that tells
    // the guest of the quit.
    EXPECT_TRUE(pair.guest->session.channel(NetChannel::Main).connected());
    pair.settle();
    // Still a single entry: the later closing of the link must not be reported as a second end.
    EXPECT_EQ(pair.host->ended, std::vector<SessionEnd>{SessionEnd::UserLeft});
    EXPECT_FALSE(pair.guest->session.channel(NetChannel::Main).connected());
    // Both the quit message and the close of the link reach the guest, yet it is told only once.
    ASSERT_EQ(pair.guest->fakes.messages->shown.size(), 1u);
    const MessageBoxRequest& box = pair.guest->fakes.messages->last();
    EXPECT_EQ(box.text, opponentQuitText(true));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("Click Quit Game to quit this online session. ")));
    EXPECT_EQ(box.buttons, MsgButtons::OKOnly);
    EXPECT_EQ(box.icon, MsgIcon::None);
    // Remembered so that the guest's own quit knows there is nobody left to tell.
    EXPECT_TRUE(pair.guest->session.state().OpponentQuit);
    // The guest's own quit then sends no QG back.
    pair.guest->session.quit();
    pair.settle();
    EXPECT_EQ(pair.guest->ended, std::vector<SessionEnd>{SessionEnd::UserLeft});
    EXPECT_FALSE(pair.guest->program.app.InternetGuest);
    EXPECT_TRUE(pair.guest->session.state().GuestTeamSide.isEmpty());
}

TEST(Session, TheLogKeepsEverySessionWithItsLines)
{
    SessionPair pair;
    pair.guest->recordEveryCode();
    pair.host->session.send(sampleMessage(MessageCode::GDV));
    pair.host->session.send(sampleMessage(MessageCode::GBT));
    pair.settle();
    pair.host->session.endInternetSession(SessionEnd::GameOver);
    pair.guest->session.endInternetSession(SessionEnd::GameOver);
    const QString log = pair.host->logText();
    // Every line ends in CR LF, so the split leaves an empty piece after the last one, which is
    // skipped.
    const QStringList lines = log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One file for both copies here: the host's header, the guest's, then the lines in order.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Hosting game @ 04/01/1998 19:05:00 ==> Release 13.4"));
    EXPECT_EQ(lines[1], QStringLiteral("Joining new game @ 04/01/1998 19:05:01 ==> Release 13.4"));
    // Anchored at both ends, so the line must hold just the prefix, the message and a time, and a
    // size of 1 means that it was written exactly once.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^S:GDV,DP,Y,  \\d\\d:\\d\\d:\\d\\d$"))).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^R:GDV,DP,Y,  \\d\\d:\\d\\d:\\d\\d$"))).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^GBT,3,Z,  \\d\\d:\\d\\d:\\d\\d$"))).size(), 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("S:GBT")).isEmpty()); // GBT has no sent line

    // A later session appends; nothing is emptied.
    SessionPair again;
    // Must come before startHosting: it points the new host at the first pair's folder, so both
    // sessions write to the same file.
    again.host->program.app.DataPath = pair.folder.path();
    again.host->session.startHosting(QStringLiteral("Release 13.4"), QDateTime(QDate(1998, 4, 2), QTime(8, 0, 0)));
    again.host->session.endInternetSession(SessionEnd::UserLeft);
    const QString after = pair.host->logText();
    // The whole earlier text must still stand at the front, which a log opened with truncation
    // would fail.
    EXPECT_TRUE(after.startsWith(log));
    EXPECT_TRUE(after.endsWith(QStringLiteral("Hosting game @ 04/02/1998 08:00:00 ==> Release 13.4\r\n")));
}

TEST(ErrorBoxes, EachBoxKnowsItsOwnReasons)
{
    const struct {
        const char* code;
        bool connection;
        bool timeout;
    } cases[] = {
        {"GL", true, true},
        {"CW", true, false},
        {"RS", false, true},
        {"GG", false, true},
        {"IW", false, true},
        {"PE", true, false},
        {"PV", true, false},
        {"ZZ", false, false},
    };
    // A box gives text only for its own codes and an empty string for others. GL belongs to both
    // boxes, CW to the connection box alone, RS to the timeout box alone, and ZZ to neither.
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(!connectionReasonText(code).isEmpty(), c.connection) << c.code;
        EXPECT_EQ(!timeoutReasonText(code).isEmpty(), c.timeout) << c.code;
    }
    // Without a lineup change under way the text must not offer to resume anything.
    EXPECT_FALSE(connectionErrorText(QStringLiteral("GL"), false).contains(QStringLiteral("resume")));
    EXPECT_TRUE(opponentQuitText(false).endsWith(QStringLiteral("to start new online game.")));
}
