// The other copy's Quit Game pressed while this copy's own play is under way: its QG waits here
// until the play is over, and the link it then closes is no connection fault. Whatever the play
// was doing, this copy tells its person that the opponent has left and keeps its game until the
// person's own Quit Game, as when the quit comes between plays. A lineup window of a change open
// here does not hold the QG back.
#include "TwoLineupWindows.h"

#include "game/save/SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using namespace lineupwindows;

bool shown(LineupCopy& copy, const char* text)
{
    const auto& boxes = copy.boxes().shown;
    return std::any_of(boxes.begin(), boxes.end(),
        [text](const MessageBoxRequest& box) { return box.text.contains(QLatin1String(text)); });
}

// The other copy's moves while this copy's play pauses: the event loop runs timers and the
// sockets during a pause, so the pipes are pumped and the clock moved on for `seconds`.
void runFor(TwoWindows& copies, double seconds)
{
    const double end = copies.timers.now + seconds;
    for (;;) {
        while (copies.mainPipe.pump() || copies.sidePipe.pump() || copies.timers.runOne()) { }
        const auto next = copies.timers.nextDue();
        if (!next || *next > end)
            break;
        copies.timers.now = std::max(copies.timers.now, *next);
    }
    copies.timers.now = std::max(copies.timers.now, end);
}

// Two copies at the pace of a new data folder (the dice heard, the result shown for a second, the
// sessions' own pauses), the game started in the seating `guestSide`.
struct PacedCopies : TwoWindows {
    explicit PacedCopies(const char* guestSide)
        : TwoWindows(QLatin1String(guestSide), NetTimings{})
    {
        for (LineupCopy* copy : {&host, &guest}) {
            copy->program().settings.DiceRollSounds = -1;
            copy->program().settings.PlayResultDelay = 1;
        }
        startGame();
    }
    LineupCopy& holder() { return host.screen()->cmdPlay->isEnabled() ? host : guest; }

    // The holder throws; `during` runs at the first pause of `stage` in its play.
    void throwWith(PauseKind stage, const std::function<void()>& during)
    {
        bool ran = false;
        LineupCopy& player = holder();
        player.paused = [&](PauseKind kind) {
            if (kind != stage || std::exchange(ran, true))
                return;
            during();
            runFor(*this, 0.5);
        };
        player.screen()->cmdPlay->click();
        settle();
        player.paused = nullptr;
        ASSERT_TRUE(ran) << "no such pause in the play";
    }
};

const PauseKind kStages[] = {PauseKind::Dice, PauseKind::Result, PauseKind::AnimationStep};

TEST(OpponentQuitDuringPlay, TheCopyWhosePlayWasUnderWayIsToldThatTheOpponentLeftAndLeavesWithItsOwnQuit)
{
    // The dice: before the play result goes; the result shown: just after; then the animation.
    for (const char* guestSide : {"V", "H"})
        for (const PauseKind stage : kStages) {
            SCOPED_TRACE(std::string("guest side ") + guestSide + ", pause " + std::to_string(int(stage)));
            PacedCopies copies{guestSide};
            ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
            LineupCopy& player = copies.holder();
            LineupCopy& quitter = copies.other(player);
            // The quitting copy's pause between its QG and its close lets the event loop run.
            quitter.paused = [&](PauseKind kind) {
                if (kind == PauseKind::Internet)
                    runFor(copies, 2.5);
            };
            copies.throwWith(stage, [&] {
                quitter.fakes.prompter->answers.push_back(PromptAnswer::Yes);
                quitter.screen()->cmdQuit->click();
            });
            if (HasFatalFailure())
                return;
            EXPECT_EQ(quitter.menu.returns, 1);
            EXPECT_TRUE(shown(player, "Your Internet opponent has left the game"));
            EXPECT_FALSE(shown(player, "An error has occurred with the Internet connection"));
            EXPECT_FALSE(shown(player, "Timeout Error"));
            EXPECT_TRUE(player.program().net.OpponentQuit);
            ASSERT_TRUE(player.screen() && player.screen()->isVisible()) << "kept until its own Quit Game";
            EXPECT_EQ(player.menu.returns, 0);

            // Its own Quit Game leaves; the host's person answers Yes to saving the game.
            player.fakes.prompter->answers.push_back(PromptAnswer::Yes);
            player.screen()->cmdQuit->click();
            copies.settle();
            EXPECT_EQ(player.menu.returns, 1);
            EXPECT_FALSE(player.program().app.InternetHost || player.program().app.InternetGuest);
            if (player.host)
                EXPECT_TRUE(player.fakes.files->exists(SavedGamePath(player.program())));
        }
}

TEST(OpponentQuitDuringPlay, TheLinkLostWithoutAQuitDuringThePlayIsStillAConnectionError)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("guest side ") + guestSide);
        PacedCopies copies{guestSide};
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        LineupCopy& player = copies.holder();
        copies.throwWith(PauseKind::Dice, [&] { copies.mainPipe.breakConnection(); });
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(shown(
            player, "An error has occurred with the Internet connection. Error resulting from: (Send Play Result)"));
        EXPECT_FALSE(shown(player, "opponent has left"));
        EXPECT_FALSE(player.program().app.InternetHost || player.program().app.InternetGuest);
    }
}

TEST(OpponentQuitDuringPlay, TheQuitWhileThisCopysLineupChangeIsOpenIsToldAtOnce)
{
    // The other copy's Quit Game while this copy's lineup window of a change stands open: its QG
    // is not held until the window closes (the change would find the link closed behind it).
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("guest side ") + guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        copies.startGame();
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        copies.playUntil([&] { return atAPitchToABatter(copies); });
        if (HasFatalFailure())
            return;
        LineupCopy& changer = copies.managing(copies.host.game().fieldingSide());
        LineupCopy& quitter = copies.other(changer);
        openLineupWindow(changer);
        copies.settle();
        ASSERT_TRUE(changer.window && changer.window->isVisible());

        quitter.fakes.prompter->answers.push_back(PromptAnswer::Yes);
        quitter.screen()->cmdQuit->click();
        copies.settle();
        if (HasFailure())
            return;
        ASSERT_EQ(quitter.menu.returns, 1);
        EXPECT_TRUE(shown(changer, "Your Internet opponent has left the game"));
        EXPECT_FALSE(shown(changer, "An error has occurred with the Internet connection"));
        EXPECT_TRUE(changer.program().net.OpponentQuit);

        // The change given up, the person leaves with his own Quit Game; the host saves the game.
        changer.window->cmdCancel->click();
        copies.settle();
        ASSERT_TRUE(changer.screen() && changer.screen()->isVisible());
        changer.fakes.prompter->answers.push_back(PromptAnswer::Yes);
        changer.screen()->cmdQuit->click();
        copies.settle();
        EXPECT_FALSE(shown(changer, "An error has occurred with the Internet connection"));
        EXPECT_EQ(changer.menu.returns, 1);
        EXPECT_FALSE(changer.program().app.InternetHost || changer.program().app.InternetGuest);
        if (changer.host)
            EXPECT_TRUE(changer.fakes.files->exists(SavedGamePath(changer.program())));
    }
}

} // namespace
