// A copy that leaves an internet game before it starts: it is out of the session as soon as its
// person has left, while the other copy reads the quit and, after the quit's pause, the closed link.
#include "SessionPair.h"
#include "TwoLineupWindows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace lineupwindows;

// What is due now, without moving the clock: the person's next click comes before any pause ends.
void runWhatIsDue(TwoWindows& copies)
{
    while (copies.mainPipe.pump() || copies.sidePipe.pump() || copies.timers.runOne()) { }
}

bool toldOpponentLeft(LineupCopy& copy)
{
    const auto& shown = copy.boxes().shown;
    return std::any_of(shown.begin(), shown.end(),
        [](const MessageBoxRequest& box) { return box.text.contains(QLatin1String("opponent has left the game")); });
}

TEST(LeavingTheSession, TheCopyWhoseLineupWindowIsCancelledIsOutOfTheSessionAtOnce)
{
    for (const char* guestSide : {"V", "H"})
        for (const bool hostLeaves : {false, true}) {
            SCOPED_TRACE(std::string(guestSide) + (hostLeaves ? ", host leaves" : ", guest leaves"));
            TwoWindows copies{QLatin1String(guestSide), NetTimings{}};
            LineupCopy& leaver = hostLeaves ? copies.host : copies.guest;
            LineupCopy& other = copies.other(leaver);
            // The guest plays under the host's rules and play settings while the session lasts.
            Program& guest = copies.guest.program();
            const qint16 ownLimit = guest.rules.RelieverMaxIPOuts;
            const qint16 ownAutoClick = guest.settings.ComputerMgrAutoClick;
            guest.rules.RelieverMaxIPOuts = qint16(ownLimit + 7);
            guest.settings.ComputerMgrAutoClick = qint16(ownAutoClick == 0 ? -1 : 0);

            leaver.window->cmdCancel->click();
            runWhatIsDue(copies);
            // The menu is back, and what it starts is no part of an internet game.
            EXPECT_EQ(leaver.menu.returns, 1);
            const Program& left = leaver.program();
            EXPECT_FALSE(left.app.InternetHost || left.app.InternetGuest);
            EXPECT_TRUE(left.net.GuestTeamSide.isEmpty() && left.net.InternetControl.isEmpty());
            EXPECT_EQ(guest.rules.RelieverMaxIPOuts == ownLimit, !hostLeaves);
            EXPECT_EQ(guest.settings.ComputerMgrAutoClick == ownAutoClick, !hostLeaves);
            EXPECT_FALSE(leaver.session.channel(NetChannel::Main).attached());

            // The other copy reads the quit at once and the close of the link after its pause.
            EXPECT_TRUE(toldOpponentLeft(other));
            EXPECT_TRUE(other.program().net.OpponentQuit);
            copies.timers.advance(2.4);
            runWhatIsDue(copies);
            EXPECT_TRUE(other.session.channel(NetChannel::Main).connected());
            EXPECT_TRUE(other.session.channel(NetChannel::Side).connected());
            copies.settle();
            EXPECT_FALSE(other.session.channel(NetChannel::Main).connected());
            EXPECT_FALSE(other.session.channel(NetChannel::Side).connected());
            EXPECT_EQ(other.boxes().shown.size(), 1u) << other.boxes().last().text.toStdString();
            EXPECT_EQ(leaver.menu.returns, 1);
        }
}

TEST(LeavingTheSession, ASessionStartedInTheQuitsPauseKeepsItsLinkAndTheGuestsOwnRules)
{
    SessionPair pair;
    NetCopy& guest = *pair.guest;
    const qint16 own = guest.program.rules.RelieverMaxIPOuts;
    guest.program.rules.RelieverMaxIPOuts = qint16(own + 7); // the host's, for the game
    guest.session.quit();
    pair.pumpNow();
    EXPECT_EQ(guest.program.rules.RelieverMaxIPOuts, own);

    // The person joins again before the pause is over, on a new link.
    pair.timers.advance(1);
    MemoryPipe main, side;
    guest.session.startJoining(QStringLiteral("Release 13.4"));
    guest.session.attach(NetChannel::Main, main.takeEnd(1));
    guest.session.attach(NetChannel::Side, side.takeEnd(1));
    auto hostMain = main.takeEnd(0);
    auto hostSide = side.takeEnd(0);
    hostMain->setEvents({.received = [](const QByteArray&) {}});
    hostSide->setEvents({.received = [](const QByteArray&) {}});
    guest.program.rules.RelieverMaxIPOuts = qint16(own + 9);
    pair.settle();
    while (main.pump() || side.pump()) { }
    EXPECT_EQ(guest.ended, std::vector<SessionEnd>{SessionEnd::UserLeft}) << "the first session ended once";
    EXPECT_TRUE(guest.program.app.InternetGuest);
    EXPECT_TRUE(guest.session.channel(NetChannel::Main).connected());
    guest.session.quit();
    EXPECT_EQ(guest.program.rules.RelieverMaxIPOuts, own) << "the guest's own rules, not the first host's";
}

} // namespace
