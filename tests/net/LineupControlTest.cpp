// Lineup control between two copies: asked for with RCL, handed over with LCY or refused.
#include "SessionPair.h"

#include "net/ingame/LineupControl.h"

#include <gtest/gtest.h>

namespace {

// Two linked copies, each with a lineup control on its own program and session. The callbacks only
// record what they are told, so a test reads from the vectors which copy was told of a move, how
// often and in what order.
struct LineupCopies {
    LineupCopies()
        : hostControl(pair.host->program, pair.host->session)
        , guestControl(pair.guest->program, pair.guest->session)
    {
        // The guest holds lineup control when the start-up ends.
        pair.host->program.net.InternetControl = pair.guest->program.net.InternetControl = QStringLiteral("G");
        hostControl.changed = [this](bool holds) { hostChanges.push_back(holds); };
        guestControl.changed = [this](bool holds) { guestChanges.push_back(holds); };
        hostControl.playSound = [this](const QString& file) { hostSounds.push_back(file); };
        // A refusal reaches the asking copy as the text of a CL message, so hostLines stays empty
        // unless the host is sent such a text.
        pair.host->session.setHandler(MessageCode::CL,
            [this](const Message& m, const QByteArray&) { hostLines.push_back(std::get<TextMessageFields>(m).text); });
        pair.guest->session.hooks.beep = [this] { ++guestBeeps; };
    }

    // Must stay declared before the two controls: members are built in this order, and the
    // controls are constructed from the pair's programs and sessions.
    SessionPair pair;
    LineupControl hostControl, guestControl;
    std::vector<bool> hostChanges, guestChanges;
    std::vector<QString> hostSounds, hostLines;
    int guestBeeps = 0;
};

TEST(LineupControl, ARequestAnsweredYesHandsControlToTheAskingCopy)
{
    LineupCopies copies;
    copies.pair.host->program.settings.SoundWhenMsgReceived = -1;
    // The answer is queued before the request goes out, because the guest's box is put up and
    // answered while the pair settles.
    copies.pair.guest->fakes.messages->answerNext(MsgAnswer::Yes);
    ASSERT_FALSE(copies.hostControl.holds());
    copies.hostControl.request();
    copies.pair.settle();

    const MessageBoxRequest& asked = copies.pair.guest->fakes.messages->last();
    EXPECT_EQ(asked.title, "Request Internet Control");
    EXPECT_TRUE(asked.text.startsWith("Your Internet opponent has requested control of the Lineup screen.\n"));
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(copies.guestBeeps, 1);
    EXPECT_TRUE(copies.hostControl.holds());
    EXPECT_FALSE(copies.guestControl.holds());
    EXPECT_EQ(copies.pair.guest->program.net.InternetControl, "H");
    // One entry on each copy: control moved once, with true for the copy that gained it and false
    // for the one that gave it up.
    EXPECT_EQ(copies.hostChanges, std::vector<bool>{true});
    EXPECT_EQ(copies.guestChanges, std::vector<bool>{false});
    ASSERT_EQ(copies.hostSounds.size(), 1u);
    EXPECT_TRUE(copies.hostSounds[0].endsWith("Sound Files/Gamebeep.wav"));
    EXPECT_TRUE(copies.hostLines.empty());
}

TEST(LineupControl, ARequestAnsweredNoIsRefusedAndNothingMoves)
{
    LineupCopies copies;
    // The guest still holds control here, so its person is asked; the refusal comes from the
    // answer No.
    copies.pair.guest->fakes.messages->answerNext(MsgAnswer::No);
    copies.hostControl.request();
    copies.pair.settle();
    EXPECT_EQ(copies.hostLines, std::vector<QString>{"Internet Control Request Denied"});
    EXPECT_TRUE(copies.guestControl.holds());
    EXPECT_FALSE(copies.hostControl.holds());
    EXPECT_TRUE(copies.hostChanges.empty());
    EXPECT_TRUE(copies.guestChanges.empty());
}

TEST(LineupControl, ARequestReachingACopyWithoutControlIsRefusedWithoutAsking)
{
    LineupCopies copies;
    // The guest asks just as its own lineup exchange hands control to the host, which has not
    // taken it yet.
    copies.pair.guest->program.net.InternetControl = QStringLiteral("H");
    // The fixture records CL texts on the host only; here the guest is the one asking, so it needs
    // its own record.
    std::vector<QString> guestLines;
    copies.pair.guest->session.setHandler(MessageCode::CL,
        [&](const Message& m, const QByteArray&) { guestLines.push_back(std::get<TextMessageFields>(m).text); });
    copies.guestControl.request();
    copies.pair.settle();
    EXPECT_TRUE(copies.pair.host->fakes.messages->shown.empty()) << "nobody is asked";
    EXPECT_EQ(guestLines, std::vector<QString>{"Internet Control Request Denied"});
    EXPECT_TRUE(copies.hostChanges.empty());
    // The host's letter stays G although the guest's already says H: a refusal does not bring the
    // two letters into line.
    EXPECT_EQ(copies.pair.host->program.net.InternetControl, "G");
}

// Play went on on both copies (a saved game's Resume Play): the letter is game control's now. A
// request that crossed the resuming lineup is refused without asking, and a grant that crossed it
// moves nothing.
TEST(LineupControl, OncePlayGoesOnARequestIsRefusedWithoutAskingAndAGrantMovesNothing)
{
    LineupCopies copies;
    copies.guestControl.end();
    copies.hostControl.end();
    // A Yes is waiting although no box should appear: were the guest's person asked after all, the
    // request would be granted and the checks below would fail.
    copies.pair.guest->fakes.messages->answerNext(MsgAnswer::Yes);
    copies.hostControl.request();
    copies.pair.settle();
    EXPECT_TRUE(copies.pair.guest->fakes.messages->shown.empty()) << "nobody is asked";
    EXPECT_EQ(copies.hostLines, std::vector<QString>{"Internet Control Request Denied"});
    // Ending lineup control leaves the letter alone, so the guest still counts as the holder while
    // it refuses.
    EXPECT_TRUE(copies.guestControl.holds());

    // Called directly, in place of a grant that arrives after the host's lineup control has ended.
    copies.hostControl.granted();
    EXPECT_FALSE(copies.hostControl.holds());
    EXPECT_EQ(copies.pair.host->program.net.InternetControl, "G");
    EXPECT_TRUE(copies.hostChanges.empty());
    EXPECT_TRUE(copies.guestChanges.empty());
}

} // namespace
