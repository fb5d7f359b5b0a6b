// Game control asked for with the control button and granted lasts until the asker gives it back
// or throws with it; control that then passes back through play leaves no grant behind, and the
// copy that gives it back is offered nothing more to throw. A request waiting for its answer is
// asked once and granted once.
#include "TwoCopyGame.h"

#include "game/engine/GameEngine.h"
#include "net/ingame/InternetPlay.h"
#include "net/protocol/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace twocopy;

const std::string ReturnCaption = "Return Game Con&trol";

// Plays on until `ready` holds with a pitch to throw; false when the game ended first.
bool playUntil(TwoCopies& copies, const std::function<bool()>& ready)
{
    for (int moves = 0; moves < 3000; ++moves) {
        if (ready())
            return true;
        if (TwoCopies::over(copies.host) || !copies.move())
            return false;
        copies.settle();
    }
    return false;
}

// The side at bat has a runner on first only, and the fielding copy is about to pitch.
bool runnerOnFirstBefore(Side batting, GameCopy& fielding)
{
    const GameState& game = fielding.game();
    const LineupDetails& bases = game.side(batting).LineupDetails;
    return game.HalfInning == batting && bases.RunnerOnFirst > 0 && bases.RunnerOnSecond == 0
        && bases.RunnerOnThird == 0 && game.play.SheetCode == ChartSheet::Pitcher
        && fielding.engine->nextInput().kind == NextInput::Kind::Throw && fielding.play->holdsControl()
        && fielding.play->control().playEnabled;
}

// `asker`, at bat, asks for control and the holder's person grants it.
void askAndGetControl(GameCopy& asker, GameCopy& holder, TwoCopies& copies)
{
    holder.folder.fakes.messages->answerNext(MsgAnswer::Yes);
    asker.play->pressControlButton();
    copies.settle();
    ASSERT_TRUE(asker.play->holdsControl());
    ASSERT_EQ(asker.play->controlButtonCaption().toStdString(), ReturnCaption);
}

const QString RequestBoxTitle = QStringLiteral("Request Internet Control");

// The visiting host bats, the guest is about to pitch, and the host may ask for control.
bool hostMayAsk(TwoCopies& copies)
{
    GameCopy& guest = copies.guest;
    return copies.host.game().HalfInning == Side::Visitor && guest.game().play.SheetCode == ChartSheet::Pitcher
        && guest.engine->nextInput().kind == NextInput::Kind::Throw && guest.play->holdsControl()
        && guest.play->control().playEnabled && copies.host.play->control().requestEnabled;
}

int requestBoxes(GameCopy& copy)
{
    const auto& shown = copy.folder.fakes.messages->shown;
    return int(std::count_if(
        shown.begin(), shown.end(), [](const MessageBoxRequest& box) { return box.title == RequestBoxTitle; }));
}

TEST(GameControl, ARequestWaitingForItsAnswerKeepsTheButtonClosedWhenThePitchItCrossedArrives)
{
    TwoCopies copies;
    copies.connect(21, RunnerChoices::Plain, QStringLiteral("H"));
    copies.start();
    copies.settle();
    GameCopy& host = copies.host;
    GameCopy& guest = copies.guest;

    // The host asks just as the guest pitches; the pitch reaches the host while the guest's person
    // is being asked, and the host's person presses the button again whenever it is open.
    bool crossed = false;
    bool openedWhileWaiting = false;
    guest.folder.fakes.messages->whileShown = [&](const MessageBoxRequest& box) {
        if (box.title != RequestBoxTitle || crossed)
            return;
        crossed = true;
        copies.settle();
        openedWhileWaiting = host.play->control().requestEnabled;
        if (openedWhileWaiting) {
            host.play->pressControlButton();
            copies.settle();
        }
    };
    for (int attempt = 0; attempt < 40 && !crossed; ++attempt) {
        ASSERT_TRUE(playUntil(copies, [&] { return hostMayAsk(copies); }));
        guest.folder.fakes.messages->answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        host.play->pressControlButton();
        EXPECT_FALSE(host.play->control().requestEnabled);
        guest.engine->playControl(PlayControl::roll());
        copies.settle();
        if (!crossed)
            ASSERT_EQ(requestBoxes(guest), 0) << "refused at once: the pitch moved control to the batter";
    }
    ASSERT_TRUE(crossed) << "the pitch never left the guest holding control";
    EXPECT_FALSE(openedWhileWaiting);
    EXPECT_EQ(requestBoxes(guest), 1);
    ASSERT_TRUE(host.play->holdsControl());
    EXPECT_EQ(host.play->controlButtonCaption().toStdString(), ReturnCaption);
    copies.playToTheEnd();
}

// A second request reaching the holder while its person is asked about the first, or after the
// grant went, crossed that grant: neither a second box nor a refusal of what was granted.
TEST(GameControl, ASecondRequestCrossingTheFirstChangesNothing)
{
    for (const bool underTheBox : {true, false}) {
        SCOPED_TRACE(underTheBox ? "arrives while the box is open" : "arrives after the grant went");
        TwoCopies copies;
        copies.connect(21, RunnerChoices::Plain, QStringLiteral("H"));
        copies.start();
        copies.settle();
        GameCopy& host = copies.host;
        GameCopy& guest = copies.guest;
        ASSERT_TRUE(playUntil(copies, [&] { return hostMayAsk(copies); }));

        bool sentAgain = false;
        guest.folder.fakes.messages->whileShown = [&](const MessageBoxRequest& box) {
            if (box.title != RequestBoxTitle || sentAgain)
                return;
            sentAgain = true;
            host.session.send(BareMessage{MessageCode::RCG});
            if (underTheBox)
                copies.settle();
        };
        guest.folder.fakes.messages->answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        host.play->pressControlButton();
        copies.settle();

        ASSERT_TRUE(sentAgain);
        EXPECT_EQ(requestBoxes(guest), 1);
        EXPECT_FALSE(guest.play->holdsControl());
        ASSERT_TRUE(host.play->holdsControl());
        EXPECT_EQ(host.play->controlButtonCaption().toStdString(), ReturnCaption);
        EXPECT_TRUE(host.play->control().requestEnabled) << "the host may give control back";
        copies.playToTheEnd();
    }
}

// The host asks as the guest pitches, the pitch gives the host control by play and the host throws
// with it; it asks again, and the refusal of its first request arrives while the second waits.
TEST(GameControl, TheRefusalOfARequestThatCrossedAPlayIsNotTheAnswerToTheNextOne)
{
    TwoCopies copies;
    copies.connect(21, RunnerChoices::Plain, QStringLiteral("H"));
    copies.start();
    copies.settle();
    GameCopy& host = copies.host;
    GameCopy& guest = copies.guest;

    bool askedAgain = false;
    int boxesBefore = 0;
    bool openWhileSecondWaited = false;
    guest.folder.fakes.messages->whileShown = [&](const MessageBoxRequest& box) {
        if (box.title == RequestBoxTitle)
            openWhileSecondWaited = host.play->control().requestEnabled;
    };
    for (int attempt = 0; attempt < 60 && !askedAgain; ++attempt) {
        ASSERT_TRUE(playUntil(copies, [&] { return hostMayAsk(copies); }));
        guest.folder.fakes.messages->answers = {MsgAnswer::No};
        guest.engine->playControl(PlayControl::roll());
        host.play->pressControlButton();
        // Only the pitch arrives; the request is still on its way.
        while (copies.mainPipe.pump() || copies.timers.runOne()) { }
        if (!host.play->holdsControl() || host.engine->nextInput().kind != NextInput::Kind::Throw) {
            copies.settle();
            continue;
        }
        host.engine->playControl(PlayControl::roll());
        // The first request reaches the guest, which no longer holds control, before the host's play.
        copies.sidePipe.pump();
        if (!host.play->control().requestEnabled) {
            copies.settle();
            continue;
        }
        askedAgain = true;
        boxesBefore = requestBoxes(guest);
        guest.folder.fakes.messages->answers = {MsgAnswer::Yes};
        host.play->pressControlButton();
        copies.settle();
    }
    ASSERT_TRUE(askedAgain) << "no pitch gave the host control while its request was on its way";
    EXPECT_EQ(requestBoxes(guest), boxesBefore + 1);
    EXPECT_FALSE(openWhileSecondWaited);
    ASSERT_TRUE(host.play->holdsControl());
    EXPECT_EQ(host.play->controlButtonCaption().toStdString(), ReturnCaption) << "granted on request";
    EXPECT_TRUE(host.play->control().requestShown);
    copies.playToTheEnd();
}

TEST(GameControl, ControlUsedByAStealAndPassedBackThroughPlayIsNotOfferedBackLater)
{
    TwoCopies copies;
    // The host manages the visitors, who bat first.
    copies.connect(21, RunnerChoices::Plain, QStringLiteral("H"));
    copies.start();
    copies.settle();
    GameCopy& host = copies.host;
    GameCopy& guest = copies.guest;

    ASSERT_TRUE(playUntil(copies, [&] { return runnerOnFirstBefore(Side::Visitor, guest); }));
    askAndGetControl(host, guest, copies);
    host.prompter->scripted = {PromptAnswer::Yes};
    host.engine->playControl({PlayControl::Kind::Steal});
    copies.settle();
    ASSERT_EQ(host.prompter->asked.back().first, "StealDecision");
    // The steal's chart is the host's to throw; then control goes back to the fielding guest.
    ASSERT_TRUE(playUntil(copies, [&] { return guest.play->holdsControl() && guest.play->control().playEnabled; }));
    EXPECT_FALSE(host.play->ControlRequested);
    EXPECT_NE(host.play->controlButtonCaption().toStdString(), ReturnCaption) << "the host no longer holds control";

    // Later the guest bats, asks for control, decides not to steal and gives control back.
    ASSERT_TRUE(playUntil(copies, [&] { return runnerOnFirstBefore(Side::Home, host); }));
    askAndGetControl(guest, host, copies);
    guest.prompter->scripted = {PromptAnswer::No};
    guest.engine->playControl({PlayControl::Kind::Steal});
    copies.settle();
    ASSERT_EQ(guest.prompter->asked.back().first, "StealDecision");
    guest.play->pressControlButton();
    copies.settle();

    // Control came back to the host, which did not ask for it this time: it pitches, and is not
    // offered a return that would hand control to the batting guest with nothing to play.
    ASSERT_TRUE(host.play->holdsControl());
    EXPECT_TRUE(host.play->control().playEnabled);
    EXPECT_FALSE(host.play->control().requestShown);
    EXPECT_NE(host.play->controlButtonCaption().toStdString(), ReturnCaption);
    // Its person presses whatever control button it is shown; one copy can still play.
    if (host.play->control().requestShown && host.play->control().requestEnabled) {
        host.play->pressControlButton();
        copies.settle();
    }
    ASSERT_TRUE(host.play->control().playEnabled || guest.play->control().playEnabled) << "neither copy can play\n"
                                                                                       << copies.stuck().toStdString();
    copies.playToTheEnd();
}

TEST(GameControl, ControlGivenBackLeavesTheGiverNoStealOrBuntToPress)
{
    TwoCopies copies;
    copies.connect(21, RunnerChoices::Plain, QStringLiteral("H"));
    copies.start();
    copies.settle();
    GameCopy& host = copies.host;
    GameCopy& guest = copies.guest;

    // The guest bats with a runner on first, asks for control and gets it: it may send him.
    ASSERT_TRUE(playUntil(copies, [&] { return runnerOnFirstBefore(Side::Home, host); }));
    askAndGetControl(guest, host, copies);
    ASSERT_TRUE(guest.play->control().stealEnabled);

    // Given back, control is the host's to pitch with: a steal or bunt pressed on the guest now
    // would be a throw from the copy without control, which ends the session.
    guest.play->pressControlButton();
    copies.settle();
    ASSERT_TRUE(host.play->holdsControl());
    EXPECT_FALSE(guest.play->control().stealEnabled);
    EXPECT_FALSE(guest.play->control().buntEnabled);
    EXPECT_FALSE(guest.play->control().intentionalWalkEnabled);
    EXPECT_FALSE(guest.play->control().playEnabled);
    copies.playToTheEnd();
}

} // namespace
