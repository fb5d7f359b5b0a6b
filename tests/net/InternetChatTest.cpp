// Chat lines and notices between two copies over the in-memory pipes: the chat window's lines and
// the lineup screen's lines both ways, kept whole and in each box's order, the sound only when
// asked for, and a line that cannot go is not kept.
#include "SampleMessages.h"
#include "SessionPair.h"

#include "net/ingame/InternetChat.h"
#include "net/protocol/MessageCodec.h"

#include <gtest/gtest.h>

namespace {

// The windows of two copies without any forms: each InternetChat sits on its own side of one
// SessionPair, and the hooks write what they are told into the lists below. The hooks hold
// pointers to members and to this object, so a ChatCopies must stay where it was built; the tests
// make a new one for each independent case.
struct ChatCopies {
    ChatCopies()
        : hostChat(pair.host->program, pair.host->session)
        , guestChat(pair.guest->program, pair.guest->session)
    {
        // The init-capture copies the list's pointer into the hook, so it does not depend on the
        // loop's structured binding, which is gone after each turn.
        for (auto [chat, heard] : {std::pair{&hostChat, &hostSounds}, std::pair{&guestChat, &guestSounds}})
            chat->playSound = [sounds = heard](const QString& file) { sounds->push_back(file); };
        // Just the guest's arrivals are recorded; what reaches the host is checked through the
        // lines of its boxes.
        guestChat.chatWindowLineArrived = [this](const QString& line) { guestWindowTold.push_back(line); };
        guestChat.lineupLineArrived = [this](const QString& line) { guestLineupTold.push_back(line); };
    }

    // The pair comes first because both chats are built on its programs and sessions, and it must
    // outlive them.
    SessionPair pair;
    InternetChat hostChat, guestChat;
    QStringList hostSounds, guestSounds, guestWindowTold, guestLineupTold;
};

TEST(InternetChat, ChatWindowLinesGoBothWaysWholeWithTheNewestAtTheBottom)
{
    ChatCopies copies;
    // A setting of -1 means on. The host's is left alone, and the test relies on it being off when
    // the guest answers.
    copies.pair.guest->program.settings.SoundWhenMsgReceived = -1;
    const QStringList lines = {
        QStringLiteral("Ready, set, go, 100% sure"), // commas and a percent sign arrive whole
        QStringLiteral("   "), // blanks only are sent and shown unchanged
        QStringLiteral("<b>bold?</b> & ünïcode"),
    };
    for (const QString& line : lines)
        EXPECT_TRUE(copies.hostChat.sendChatWindowLine(line));
    // A refused line must leave no trace: one more entry in either box or one more beep would
    // break the comparisons with the three lines below.
    EXPECT_FALSE(copies.hostChat.sendChatWindowLine(QString())) << "an empty line sends nothing";
    copies.pair.settle();
    EXPECT_EQ(copies.hostChat.chatWindow().lines(), lines);
    EXPECT_EQ(copies.guestChat.chatWindow().lines(), lines);
    EXPECT_EQ(copies.guestWindowTold, lines);
    EXPECT_EQ(copies.guestChat.chatWindow().text(), lines.join('\n'));
    // One beep for each line received. The ASSERT stops the test before the list is indexed.
    ASSERT_EQ(copies.guestSounds.size(), 3);
    EXPECT_TRUE(copies.guestSounds[0].endsWith("/Sound Files/chatbeep.mp3"));
    EXPECT_TRUE(copies.hostSounds.isEmpty()) << "no sound on sending";

    // The guest answers; the host asks for no sound.
    EXPECT_TRUE(copies.guestChat.sendChatWindowLine(QStringLiteral("Hi")));
    copies.pair.settle();
    // The sender's own box and the receiver's both add the newest line at the end, so last() finds
    // it in either.
    EXPECT_EQ(copies.hostChat.chatWindow().lines().last(), "Hi");
    EXPECT_EQ(copies.guestChat.chatWindow().lines().last(), "Hi");
    EXPECT_TRUE(copies.hostSounds.isEmpty());
    EXPECT_TRUE(copies.guestChat.lineupScreen().lines().isEmpty()) << "each box has its own lines";
    // Chat lines leave no "S:" line in the log; the received one is logged.
    EXPECT_FALSE(copies.pair.guest->logText().contains(QStringLiteral("S:CW")));
    // The newline in front ties the match to the start of a log line, so an entry that began with
    // "S:" could not satisfy it.
    EXPECT_TRUE(copies.pair.host->logText().contains(QStringLiteral("\nCW,Hi  ")));
}

TEST(InternetChat, LineupScreenLinesGoBothWaysWithTheNewestOnTop)
{
    ChatCopies copies;
    copies.pair.guest->program.settings.SoundWhenMsgReceived = -1;
    EXPECT_TRUE(copies.hostChat.sendLineupLine(QStringLiteral("first, with a comma")));
    EXPECT_TRUE(copies.hostChat.sendLineupLine(QStringLiteral("second")));
    copies.pair.settle();
    // The box is read from the top: "first, with a comma" was sent before "second", yet stands
    // below it on both copies.
    const QStringList newestFirst = {QStringLiteral("second"), QStringLiteral("first, with a comma")};
    EXPECT_EQ(copies.hostChat.lineupScreen().lines(), newestFirst);
    EXPECT_EQ(copies.guestChat.lineupScreen().lines(), newestFirst);
    // The hook is told in the order of arrival, the reverse of the order in the box.
    EXPECT_EQ(copies.guestLineupTold, (QStringList{QStringLiteral("first, with a comma"), QStringLiteral("second")}));
    // Two sounds, both the same file. value(0) gives an empty string when nothing was played, so
    // the check then fails on the size instead of reading past the list.
    EXPECT_EQ(copies.guestSounds, QStringList(2, copies.guestSounds.value(0)));
    EXPECT_TRUE(copies.guestSounds.value(0).endsWith("/Sound Files/chatbeep.mp3"));

    EXPECT_TRUE(copies.guestChat.sendLineupLine(QStringLiteral("back")));
    copies.pair.settle();
    EXPECT_EQ(copies.hostChat.lineupScreen().lines().first(), "back");
    EXPECT_TRUE(copies.guestChat.chatWindow().lines().isEmpty());
}

TEST(InternetChat, ALineThatCannotGoShowsTheConnectionErrorAndIsNotKept)
{
    // The two kinds of line travel on different channels: chat window lines on Side, lineup lines
    // on Main. Each case breaks one pipe and sends the kind of line that needs it.
    const struct {
        NetChannel channel;
        const char* reason;
    } cases[] = {{NetChannel::Side, " (Online Chat) "}, {NetChannel::Main, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.channel));
        ChatCopies copies;
        (c.channel == NetChannel::Side ? copies.pair.sidePipe : copies.pair.mainPipe).breakConnection();
        copies.pair.pumpNow();
        const bool sent = c.channel == NetChannel::Side ? copies.hostChat.sendChatWindowLine(QStringLiteral("lost"))
                                                        : copies.hostChat.sendLineupLine(QStringLiteral("lost"));
        copies.pair.settle();
        EXPECT_FALSE(sent);
        // A line that goes is shown in the sender's own box too, so an empty box proves that a
        // failed one is not added there.
        EXPECT_TRUE(copies.hostChat.chatWindow().lines().isEmpty());
        EXPECT_TRUE(copies.hostChat.lineupScreen().lines().isEmpty());
        // Without a box shown, front() below would read an empty list.
        ASSERT_FALSE(copies.pair.host->fakes.messages->shown.empty());
        EXPECT_TRUE(copies.pair.host->fakes.messages->shown.front().text.contains(QLatin1String(c.reason)));
        EXPECT_FALSE(copies.pair.host->program.app.InternetHost) << "the connection error ends the game";
    }
}

TEST(InternetChat, ALongestLineGoesAndALongerOneIsCutToIt)
{
    ChatCopies copies;
    const QString longest(kMaxChatChars, QLatin1Char('x'));
    // Two characters too many are dropped from the end, and the send still counts as done.
    EXPECT_TRUE(copies.hostChat.sendChatWindowLine(longest + QStringLiteral("yz")));
    copies.pair.settle();
    EXPECT_EQ(copies.guestChat.chatWindow().lines(), QStringList{longest});
    // The sender keeps the cut line, not what was typed, so both copies show the same text.
    EXPECT_EQ(copies.hostChat.chatWindow().lines(), QStringList{longest});
}

// A character outside the basic plane takes two units: the cut never keeps its first half alone.
TEST(InternetChat, ACutThroughACharacterDropsItsFirstHalf)
{
    // Four bytes in UTF-8 are two units in a QString, so left(1) below is a first half alone.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Two units short of the limit leaves room for exactly one such character. With one more x,
    // the first half takes the last place and is dropped, which leaves kMaxChatChars - 1 units.
    // The second case is no longer than the limit but ends in a lone half, which goes as well. In
    // the third the pair fills the limit and just the y is lost.
    const QString x1998(kMaxChatChars - 2, QLatin1Char('x'));
    const struct {
        QString typed;
        QString sent;
    } cases[] = {
        {x1998 + QLatin1Char('x') + face, x1998 + QLatin1Char('x')}, // cut between the halves
        {x1998 + QLatin1Char('x') + face.left(1), x1998 + QLatin1Char('x')}, // cut by the box
        {x1998 + face + QLatin1Char('y'), x1998 + face}, // the whole character fits
    };
    for (const auto& c : cases) {
        ChatCopies copies;
        EXPECT_TRUE(copies.hostChat.sendChatWindowLine(c.typed));
        // The lineup line must be cut by the same rule as the chat window line, though it goes by
        // another method and channel.
        EXPECT_TRUE(copies.hostChat.sendLineupLine(c.typed));
        copies.pair.settle();
        EXPECT_EQ(copies.guestChat.chatWindow().lines(), QStringList{c.sent});
        EXPECT_EQ(copies.hostChat.chatWindow().lines(), QStringList{c.sent});
        EXPECT_EQ(copies.guestChat.lineupScreen().lines(), QStringList{c.sent});
    }
}

TEST(InternetChat, NoticesGoOnTopAndAllButTwoMakeTheCopyWait)
{
    ChatCopies copies;
    copies.pair.guest->program.settings.SoundWhenMsgReceived = -1;
    std::vector<std::pair<QString, bool>> shown;
    copies.guestChat.noticeShown = [&](const QString& notice, bool waits) { shown.emplace_back(notice, waits); };
    // The last entry stands for any unknown text: a notice makes the copy wait unless it is one of
    // the two that do not.
    const struct {
        const char* notice;
        bool waits;
    } cases[] = {
        {"Opponent pending Defensive Decision", true},
        {"Opponent has issued intentional walk", false},
        {"Game Control Request Denied", false},
        {"Opponent is viewing the Game Play Lineups screen.", true},
        {"Something no table lists", true},
    };
    QStringList newestFirst;
    // One chat serves all the cases here, so that the notices pile up and their order can be
    // checked at the end.
    for (const auto& c : cases) {
        copies.guestChat.showNotice(QLatin1String(c.notice));
        newestFirst.prepend(QLatin1String(c.notice));
        // The static rule and the value handed to the hook must agree for the same notice.
        EXPECT_EQ(InternetChat::noticeWaits(QLatin1String(c.notice)), c.waits) << c.notice;
        EXPECT_EQ(shown.back(), std::make_pair(QString::fromLatin1(c.notice), c.waits));
    }
    EXPECT_EQ(copies.guestChat.opponentActions().lines(), newestFirst);
    // Every notice sounds, whether it waits or not: five notices, five sounds.
    ASSERT_EQ(copies.guestSounds.size(), std::size(cases));
    EXPECT_TRUE(copies.guestSounds[0].endsWith("/Sound Files/Gamebeep.wav"));
}

TEST(InternetChat, AWaitingNoticeIsOverWithTheAnswerItAnnouncedOrTheOpponentsNextPlay)
{
    using C = MessageCode;
    // Each code in a row ends that notice's wait by itself. The last two notices do not wait, so
    // their rows are empty and they are checked just against the codes below.
    const struct {
        const char* notice;
        std::vector<MessageCode> over;
    } cases[] = {
        {"Opponent pending Defensive Decision", {C::GDV, C::GDH, C::GPR, C::GSR}},
        {"Opponent pending Mgr Decision", {C::GMD, C::GBR, C::GPR, C::GSR}},
        {"Opponent pending second Bunt attempt", {C::GBT, C::GPS, C::GPR}},
        {"Opponent is viewing the Game Play Lineups screen.", {C::LVL, C::LHL, C::GCY, C::GPR}},
        {"Opponent pending Lineup Change", {C::LVL, C::LHL, C::GSR}},
        {"Something no table lists", {C::GPR, C::LVL}},
        {"Opponent has issued intentional walk", {}},
        {"Game Control Request Denied", {}},
    };
    // These codes end the wait of none of the notices above, the unknown one included.
    const std::vector<MessageCode> notOver{C::LCC, C::PSV, C::VPR, C::CG, C::RCG, C::SPS};
    for (const auto& c : cases) {
        for (MessageCode code : c.over)
            EXPECT_TRUE(InternetChat::noticeOver(QLatin1String(c.notice), code))
                << c.notice << " " << codeText(code).constData();
        for (MessageCode code : notOver)
            EXPECT_FALSE(InternetChat::noticeOver(QLatin1String(c.notice), code))
                << c.notice << " " << codeText(code).constData();
    }
    // GMD does end "Opponent pending Mgr Decision", so this shows that the answer is matched to
    // its own notice.
    EXPECT_FALSE(InternetChat::noticeOver(QStringLiteral("Opponent pending Lineup Change"), C::GMD))
        << "another decision's answer";
}

TEST(InternetChat, TheOpponentsLineupMessageEndsTheWait)
{
    for (MessageCode code : {MessageCode::LVL, MessageCode::LHL}) {
        SessionPair pair;
        // The flag is set by hand and no InternetChat exists here, so it is the session that
        // clears it when the message arrives.
        pair.guest->session.state().WaitingForOpponent = true;
        pair.host->session.send(sampleMessage(code));
        pair.settle();
        EXPECT_FALSE(pair.guest->session.state().WaitingForOpponent) << codeText(code).constData();
    }
}

TEST(InternetChat, TheChatWindowMakesWayForTheOpponentsRequestPlayAndLineup)
{
    // GSR and GDV end some waits in the table above, yet they leave the chat window where it is.
    const struct {
        MessageCode code;
        bool makesWay;
    } cases[] = {
        {MessageCode::RCG, true},
        {MessageCode::GPR, true},
        {MessageCode::LVL, true},
        {MessageCode::LHL, true},
        {MessageCode::GSR, false},
        {MessageCode::GDV, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(codeText(c.code).constData());
        ChatCopies copies;
        int putAside = 0;
        copies.guestChat.chatWindowPutAside = [&] { ++putAside; };
        // The message goes through the host's session directly, since it is no chat line; the
        // guest's chat must notice it on arrival.
        copies.pair.host->session.send(sampleMessage(c.code));
        copies.pair.settle();
        // An exact count: a message that makes way puts the window aside once, not repeatedly.
        EXPECT_EQ(putAside, c.makesWay ? 1 : 0);
    }
}

} // namespace
