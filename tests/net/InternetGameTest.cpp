// Two copies of the program play one game against each other over the in-memory pipes: each
// with its own season of the same two clubs, its own engine and dice, its own person answering the
// questions of the side it manages. Only the copy that holds control throws; the other settles
// the throws it is sent.
#include "TwoCopyGame.h"

#include "game/data/ChartLoaders.h"
#include "game/engine/GameEngine.h"
#include "game/play/InningEnd.h"
#include "game/play/PlayResolution.h"
#include "game/remote/RemotePlay.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/ErrorBoxes.h"
#include "net/session/NetSession.h"
#include "platform/db/Database.h"
#include "platform/net/MemoryPipe.h"
#include "support/ChartRecipes.h"
#include "support/CheckedGameSeams.h"
#include "support/GameFakes.h"
#include "support/GameInvariants.h"
#include "support/GameReadyTeam.h"
#include "support/SeededGame.h"
#include "support/TestDataFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <random>

namespace {

using namespace twocopy;

// Seeds, runner choices, sides and chunk sizes vary across five games that move() and settle()
// drive to their end. A throw settled differently by the two engines would upset the later
// questions, throws and final record.
TEST(InternetGame, BothCopiesKeepTheSameGameThrowByThrow)
{
    // The guest manages the visitors in three games and the home team in two, so both copies get
    // to field first. Chunk size 0 leaves frames unsplit; only the last game uses 1.
    const struct {
        std::uint64_t seed;
        RunnerChoices choices;
        const char* guestSide;
        int chunkSize;
    } games[] = {
        {1, RunnerChoices::Plain, "V", 0}, {2, RunnerChoices::Given, "H", 0}, {3, RunnerChoices::Given, "V", 0},
        {4, RunnerChoices::Given, "H", 0}, {11, RunnerChoices::Given, "V", 1}, // every frame split into single bytes
    };
    // Counted across the games, since one seed need not bring up both kinds of question.
    std::map<QString, int> decisions;
    for (const auto& g : games) {
        SCOPED_TRACE(g.seed);
        TwoCopies copies(g.chunkSize);
        copies.connect(g.seed, g.choices, QLatin1String(g.guestSide));
        copies.start();
        copies.playToTheEnd();
        // An ASSERT that fails inside a helper such as playToTheEnd() leaves only that helper.
        // Without this check the expectations below would run on a half-played game and bury the
        // first failure.
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(EndOfGameFaults(copies.host.game()).isEmpty());
        // A finished game cannot be a tie, so equal runs here would mean it stopped early.
        EXPECT_NE(copies.host.game().Visitor.Runs, copies.host.game().Home.Runs);
        EXPECT_GT(copies.throwsBy[0], 0);
        EXPECT_GT(copies.throwsBy[1], 0) << "both copies threw";
        EXPECT_TRUE(copies.host.program->app.InternetHost) << "the session is still up";
        // Each decision is put to the copy that manages the deciding side, and to that one only.
        for (GameCopy* copy : {&copies.host, &copies.guest})
            for (const auto& [id, batting] : copy->prompter->asked) {
                // Questions of other kinds are counted too, but only the two below have a rule
                // about who may be asked.
                ++decisions[id];
                // The prompter records the side at bat with each question. With the visitors
                // batting, a defensive decision must therefore sit with the copy that manages the
                // home team, and an extra base with the one that manages the visitors.
                if (id == QLatin1String("DefensiveDecision"))
                    EXPECT_TRUE(copy->play->manages(opposite(batting))) << "the fielding side decides";
                else if (id == QLatin1String("ExtraBase"))
                    EXPECT_TRUE(copy->play->manages(batting)) << "the batting side decides";
            }
    }
    // The checks in the loop run only for questions that were asked, so without these two counts a
    // game that never asked would pass unnoticed.
    EXPECT_GT(decisions["DefensiveDecision"], 0);
    EXPECT_GT(decisions["ExtraBase"], 0);
}

// Plays move by move until a batter's chart is found waiting for a throw, then lets the rest of
// the game run out under the same setting.
TEST(InternetGame, UnderOneClickResultsTheBattersChartWaitsForItsPersonAndTheGameStaysTheSame)
{
    // The setting a new data folder has, on both copies.
    TwoCopies copies;
    copies.connect(7, RunnerChoices::Given, QStringLiteral("H"));
    for (GameCopy* copy : {&copies.host, &copies.guest})
        copy->program->settings.ComputerMgrAutoClick = -1;
    copies.start();
    copies.settle();
    // The batter's chart put in force by the other copy's pitch is thrown by a press, not by itself.
    bool batterWaited = false;
    // The limit keeps the test from running forever if no batter's chart ever waits; in that case
    // the expectation after the loop fails.
    for (int moves = 0; moves < 300 && !batterWaited; ++moves) {
        ASSERT_TRUE(copies.move()) << copies.stuck().toStdString();
        copies.settle();
        // Either copy may be the one at bat, so both are looked at. All three conditions must hold
        // at once: the copy has control, the batter's sheet is in force, and its engine asks for a
        // throw. An engine that threw by itself would already be past this point once the pipes
        // settle.
        for (GameCopy* copy : {&copies.host, &copies.guest})
            batterWaited = batterWaited
                || (copy->play->holdsControl() && copy->game().play.SheetCode == ChartSheet::Batter
                    && copy->engine->nextInput().kind == NextInput::Kind::Throw);
    }
    EXPECT_TRUE(batterWaited);
    copies.playToTheEnd();
    EXPECT_TRUE(EndOfGameFaults(copies.host.game()).isEmpty());
}

// Settling a received play inside a running step would change the game under that step. The test
// holds the guest's busy flag up by hand, lets the host's throw arrive, and then checks that it is
// kept and settled exactly once.
TEST(InternetGame, APlayThatArrivesWhileAStepRunsWaitsForItsEnd)
{
    TwoCopies copies;
    copies.connect(5, RunnerChoices::Plain, QStringLiteral("V"));
    copies.start();
    copies.settle();
    ASSERT_TRUE(copies.host.play->holdsControl()) << "the host fields first";
    GameState& guestGame = copies.guest.game();
    // Compared as a difference, so the test doesn't depend on how many throws the start of the
    // game made.
    const long before = copies.guest.engine->throwsMade();
    // The guest's engine is in the middle of a step (a pause, an animation) when the play arrives.
    guestGame.EngineBusy = true;
    copies.host.engine->playControl(PlayControl::roll());
    // Pumped by hand while the flag is up. Each round drains both pipes and the timers until none
    // has work left, then moves the clock on by 0.01, which makes 2.0 over the 200 rounds. Timed
    // retries thus get their chance to run, and still must not settle the play.
    for (int i = 0; i < 200; ++i) {
        while (copies.mainPipe.pump() || copies.sidePipe.pump() || copies.timers.runOne()) { }
        copies.timers.now += 0.01;
    }
    EXPECT_EQ(copies.guest.engine->throwsMade(), before) << "nothing was settled inside the step";
    // The play has to be held in the session's queue, not dropped, or the two games would part
    // here.
    EXPECT_GT(copies.guest.session.queuedCount(), 0u);
    guestGame.EngineBusy = false;
    copies.settle();
    // One more than before, neither zero nor two: the queued play is taken once after the flag
    // falls.
    EXPECT_EQ(copies.guest.engine->throwsMade(), before + 1);
    EXPECT_EQ(gameRecord(copies.host.game()), gameRecord(guestGame));
}

// Two kinds of bad message are told apart. One that cannot be read as a valid message is reported
// and the session goes on; one that reads well but doesn't fit the moment ends the session. In
// both cases the guest's game record stays as it was.
TEST(InternetGame, AMessageThatDoesNotFitTheGameEndsTheSessionAndChangesNothing)
{
    // The two GPR rows differ in a single value, the fifth after the code: 1 contradicts the chart
    // number 23, while 2 agrees with it. The first is therefore refused as malformed, and the
    // second only because the guest holds control.
    const struct {
        const char* wire;
        bool endsSession;
    } cases[] = {
        {"GDV,G,Y,", true}, // a defensive decision nobody waits for
        {"GBR,1,0,0,", true}, // runners nobody waits for
        {"GDH,DP,N,", true}, // the other half-inning's decision
        {"GSR,P,V,1,4,1,0,0,0,N,N,0,0,0,0,0,0,0,", false}, // malformed: four outs
        {"GPR,23,P,2,1,1,50,50,50,20,50,50,50,50,1,20,20,,,", false}, // malformed: dice against chart number
        {"GMD,7,1,", false}, // malformed: a row outside the chart
        // Well formed, but from the copy that does not hold control: the guest fields first.
        {"GPR,23,P,2,1,2,50,50,50,20,50,50,50,50,1,20,20,,,", true},
        {"IBB,", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        // A fresh pair for each message, since some of them end the session and would leave
        // nothing to receive the next.
        TwoCopies copies;
        copies.connect(6, RunnerChoices::Plain, QStringLiteral("H"));
        copies.start();
        copies.settle();
        const QString before = gameRecord(copies.guest.game());
        // Written straight to the host's channel. The host's own engine would not produce these
        // messages at this point, so going through it would test the sender instead of the
        // receiver.
        copies.host.session.channel(NetChannel::Main).send(QByteArray(c.wire), false);
        copies.settle();
        EXPECT_EQ(gameRecord(copies.guest.game()).toStdString(), before.toStdString());
        // InternetGuest is up while the guest's session lives. For "IBB," it must have fallen, so
        // the left side is true like endsSession; for "GMD,7,1," it must still be up, so both are
        // false.
        EXPECT_EQ(!copies.guest.program->app.InternetGuest, c.endsSession);
        EXPECT_FALSE(copies.guest.folder.fakes.messages->shown.empty()) << "the user is told";
    }
}

// A chart chosen by the batting side reaches the fielding copy, which must put the same sheet in
// force with the same column and choice. If the receiver announced the sheet again, the two copies
// could pass it back and forth.
TEST(InternetGame, ASheetMessagePutsTheSameSheetInForceAndIsNotSentBack)
{
    // Column and choice are compared for the first three rows only; GXB carries no values, so its
    // 0 and empty text are placeholders.
    const struct {
        const char* wire;
        const char* sheet;
        int column;
        const char* choice;
    } cases[] = {
        {"GBT,3,Z,", "Bt", 3, "Z"},
        {"GSB,5,2,", "S", 5, "2"},
        {"GMD,2,,", "M", 2, ""},
        {"GXB,", "X", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        TwoCopies copies;
        // The guest fields first; the host's batters choose the chart.
        copies.connect(7, RunnerChoices::Plain, QStringLiteral("H"));
        // The host gets recording handlers for the four sheet messages, so an echo from the guest
        // would show up in this list.
        std::vector<QByteArray> backAtHost;
        for (MessageCode code : {MessageCode::GBT, MessageCode::GSB, MessageCode::GMD, MessageCode::GXB})
            copies.host.session.setHandler(
                code, [&](const Message&, const QByteArray& wire) { backAtHost.push_back(wire); });
        copies.start();
        copies.settle();
        copies.host.session.channel(NetChannel::Main).send(QByteArray(c.wire), false);
        copies.settle();
        const Play& play = copies.guest.game().play;
        EXPECT_EQ(sheetCode(play.SheetCode), QLatin1String(c.sheet));
        // Each sheet keeps its column and choice in fields of its own. "GBT,3,Z," must give
        // BuntChartColumn 3 and BuntType "Z", while "GMD,2,," must give MgrDecColumn 2 and an
        // empty RunnerChoice.
        if (play.SheetCode == ChartSheet::Bunt)
            EXPECT_TRUE(play.BuntChartColumn == c.column && play.BuntType == QLatin1String(c.choice));
        else if (play.SheetCode == ChartSheet::Steal)
            EXPECT_TRUE(play.StealChartColumn == c.column && play.StealTarget == QLatin1String(c.choice));
        else if (play.SheetCode == ChartSheet::MgrDecision)
            EXPECT_TRUE(play.MgrDecColumn == c.column && play.RunnerChoice == QLatin1String(c.choice));
        EXPECT_TRUE(backAtHost.empty()) << "the receiving copy does not hold control and sends nothing back";
        // For the bunt, steal and manager sheets control passes to the batting side, so the guest
        // must have lost it. Nothing is asserted about control under the YellowX sheet.
        if (play.SheetCode != ChartSheet::YellowX)
            EXPECT_FALSE(copies.guest.play->holdsControl()) << "the batting side's copy rolls";
    }
}

TEST(InternetGame, AnIntentionalWalkIsSettledOnBothCopies)
{
    TwoCopies copies;
    copies.connect(12, RunnerChoices::Plain, QStringLiteral("V"));
    copies.start();
    copies.settle();
    ASSERT_TRUE(copies.host.play->holdsControl()) << "the host fields first";
    const long guestThrows = copies.guest.engine->throwsMade();
    // Ordered first by the copy without control. This must have no effect at all, or the walk
    // would be settled twice after the host's own order.
    copies.guest.engine->playControl({PlayControl::Kind::IntentionalWalk});
    copies.settle();
    EXPECT_EQ(copies.guest.engine->throwsMade(), guestThrows) << "only the fielding copy orders it";
    copies.host.engine->playControl({PlayControl::Kind::IntentionalWalk});
    copies.settle();
    // The walk counts as one throw on the receiving engine, just like a rolled play.
    EXPECT_EQ(copies.guest.engine->throwsMade(), guestThrows + 1);
    const GameState& guestGame = copies.guest.game();
    // The visitors bat first, so their first place in the lineup now stands on first base and the
    // second place is up.
    EXPECT_EQ(guestGame.Visitor.LineupDetails.RunnerOnFirst, 1);
    EXPECT_EQ(guestGame.Visitor.LineupDetails.BatterUp, 2);
    EXPECT_EQ(gameRecord(copies.host.game()), gameRecord(guestGame));
}

// With a reason code pending, the next roll is spent on sending the state: neither copy settles a
// throw, and the code is cleared. The roll after it must go out as an ordinary play again.
TEST(InternetGame, AfterAPlayResultThatDidNotGoOutTheStateGoesInstead)
{
    TwoCopies copies;
    copies.connect(8, RunnerChoices::Plain, QStringLiteral("V"));
    copies.start();
    copies.settle();
    ASSERT_TRUE(copies.host.play->holdsControl());
    const QString before = gameRecord(copies.host.game());
    const long guestThrows = copies.guest.engine->throwsMade();
    // Set by hand to put the host where an unsent play result would leave it.
    copies.host.program->net.ReasonCode = QStringLiteral("SR");
    copies.host.engine->playControl(PlayControl::roll());
    copies.settle();
    EXPECT_EQ(gameRecord(copies.host.game()), before) << "the throw was not settled";
    EXPECT_EQ(copies.guest.engine->throwsMade(), guestThrows) << "no play went out";
    EXPECT_EQ(gameRecord(copies.guest.game()).toStdString(), before.toStdString());
    // If the code stayed set, later rolls would go the same way and the game would never move on.
    EXPECT_TRUE(copies.host.program->net.ReasonCode.isEmpty());
    // The next throw is a play again.
    copies.host.engine->playControl(PlayControl::roll());
    copies.settle();
    EXPECT_EQ(copies.guest.engine->throwsMade(), guestThrows + 1);
    EXPECT_EQ(gameRecord(copies.host.game()), gameRecord(copies.guest.game()));
}

// The guest's game is changed behind the host's back, and the host then sends its state. The
// receiver must take over the sender's figures, not merge them or keep its own.
TEST(InternetGame, SynchronizingSendsTheStateAndBothCopiesAgree)
{
    TwoCopies copies;
    copies.connect(9, RunnerChoices::Plain, QStringLiteral("H"));
    copies.start();
    copies.settle();
    // A dozen moves take the game away from its starting position, where many fields would agree
    // anyway. The loop ends early if no move is possible.
    for (int i = 0; i < 12 && copies.move(); ++i)
        copies.settle();
    // The guest's copy has drifted: its count of outs and the visitors' runs differ.
    GameState& guestGame = copies.guest.game();
    // Adding 3 promotes the 16-bit count to int, hence the cast back. Only the guest is changed,
    // so the host's figure remains the one to compare with.
    guestGame.Visitor.Runs = std::int16_t(guestGame.Visitor.Runs + 3);
    copies.host.play->synchronize();
    copies.settle();
    EXPECT_EQ(guestGame.Visitor.Runs, copies.host.game().Visitor.Runs);
    EXPECT_EQ(guestGame.Outs, copies.host.game().Outs);
    EXPECT_EQ(guestGame.play.SheetCode, copies.host.game().play.SheetCode);
    EXPECT_EQ(copies.guest.program->net.InternetControl, copies.host.program->net.InternetControl);
}

// Follows the button on the guest alone. The host merely records the two messages and gives no
// answer, so the test sets the result of a grant itself.
TEST(InternetGame, TheControlButtonAsksForControlAndGivesItBack)
{
    TwoCopies copies;
    copies.connect(10, RunnerChoices::Plain, QStringLiteral("V"));
    std::vector<QByteArray> atHost;
    for (MessageCode code : {MessageCode::RCG, MessageCode::GCY})
        copies.host.session.setHandler(code, [&](const Message&, const QByteArray& wire) { atHost.push_back(wire); });
    copies.start();
    copies.settle();
    InternetPlay& guest = *copies.guest.play;
    ASSERT_FALSE(guest.holdsControl()) << "the host fields first";
    EXPECT_TRUE(guest.control().requestShown && guest.control().requestEnabled);
    // The ampersand is Qt's mark for the keyboard shortcut letter and belongs to the caption, so
    // the comparison must include it.
    EXPECT_EQ(guest.controlButtonCaption(), "Request Game Con&trol");

    guest.pressControlButton();
    copies.settle();
    EXPECT_EQ(atHost, std::vector<QByteArray>{"RCG,"});
    EXPECT_TRUE(guest.ControlRequested);
    EXPECT_FALSE(guest.control().requestEnabled) << "nothing more until the answer";

    // Granted (the grant's receiver sets these), then given back.
    copies.guest.program->net.InternetControl = QStringLiteral("G");
    // The caption depends on this flag: with it set, the same button gives control back instead of
    // asking for it.
    guest.ReturnControlOffered = true;
    EXPECT_EQ(guest.controlButtonCaption(), "Return Game Con&trol");
    guest.pressControlButton();
    copies.settle();
    EXPECT_EQ(atHost.back(), "GCY,");
    // The host only recorded the message, so this change comes from the guest's own press; giving
    // control back needs no answer.
    EXPECT_EQ(copies.guest.program->net.InternetControl, "H");
    EXPECT_TRUE(guest.ControlHandedOver);
    EXPECT_TRUE(guest.control().requestShown && guest.control().requestEnabled) << "it can be asked for again";
    EXPECT_EQ(guest.controlButtonCaption(), "Request Game Con&trol");
}

// The same button as above, this time with a host that really answers: the request raises a
// question there, Yes moves control to the guest, and a second press returns it.
TEST(InternetGame, ARequestForControlGrantedMovesItAndTheHandBackReturnsIt)
{
    TwoCopies copies;
    copies.connect(10, RunnerChoices::Plain, QStringLiteral("V"));
    copies.start();
    copies.settle();
    InternetPlay& host = *copies.host.play;
    InternetPlay& guest = *copies.guest.play;
    ASSERT_TRUE(host.holdsControl()) << "the host fields first";
    std::vector<ControlDecision> hostShown;
    // Hooked up after the start, so the first decision recorded is the one made for the request.
    host.controlChanged = [&](const ControlDecision& d) { hostShown.push_back(d); };
    // The answer must be queued before the press, because the question is put and answered while
    // settle() runs.
    copies.host.folder.fakes.messages->answerNext(MsgAnswer::Yes);

    guest.pressControlButton();
    copies.settle();
    const MessageBoxRequest& asked = copies.host.folder.fakes.messages->last();
    EXPECT_EQ(asked.title, "Request Internet Control");
    EXPECT_TRUE(asked.text.startsWith("Your Internet opponent has requested control of the Game Play screen.\n"));
    // At least two decisions: the controls go off while the question is open, and are set again
    // once it is answered.
    ASSERT_GE(hostShown.size(), 2u);
    EXPECT_FALSE(hostShown.front().playEnabled || hostShown.front().green) << "disabled while asking";
    // Both copies must name the same holder. If they differed, both could throw, or neither.
    EXPECT_EQ(copies.host.program->net.InternetControl, "G");
    EXPECT_EQ(copies.guest.program->net.InternetControl, "G");
    EXPECT_TRUE(host.ControlHandedOver);
    EXPECT_FALSE(host.control().green || host.control().playEnabled);
    // The guest's side bats with the bases empty: no bunt, no steal, no throw, but its lineup.
    EXPECT_TRUE(guest.holdsControl());
    EXPECT_TRUE(guest.control().green && guest.control().lineupEnabled);
    EXPECT_FALSE(guest.control().buntEnabled || guest.control().stealEnabled || guest.control().playEnabled);
    EXPECT_TRUE(guest.control().requestShown && guest.control().requestEnabled);
    EXPECT_EQ(guest.controlButtonCaption(), "Return Game Con&trol");

    guest.pressControlButton();
    copies.settle();
    EXPECT_EQ(copies.host.program->net.InternetControl, "H");
    EXPECT_TRUE(host.holdsControl());
    EXPECT_FALSE(host.control().requestShown) << "control came back: no button";
    EXPECT_TRUE(host.control().playEnabled && host.control().intentionalWalkEnabled && host.control().green);
    // With control back at the fielding side, the pitcher's chart is in force and the host can
    // throw at once.
    EXPECT_EQ(copies.host.game().play.SheetCode, ChartSheet::Pitcher);
    EXPECT_FALSE(host.ControlHandedOver);
    // The game goes on between the two copies.
    copies.playToTheEnd();
}

// The roles are turned round here: the guest holds control and the host asks. After a No, both
// copies must look as they did before the request.
TEST(InternetGame, ARequestForControlRefusedLeavesItWhereItWas)
{
    TwoCopies copies;
    copies.connect(11, RunnerChoices::Plain, QStringLiteral("H"));
    copies.start();
    copies.settle();
    InternetPlay& host = *copies.host.play;
    InternetPlay& guest = *copies.guest.play;
    ASSERT_TRUE(guest.holdsControl()) << "the guest manages the home team, which fields first";
    copies.guest.folder.fakes.messages->answerNext(MsgAnswer::No);

    host.pressControlButton();
    copies.settle();
    // Exactly one box, the question itself; a refusal adds no further message for the person who
    // refused.
    EXPECT_EQ(copies.guest.folder.fakes.messages->shown.size(), 1u);
    EXPECT_EQ(copies.guest.program->net.InternetControl, "G");
    EXPECT_EQ(copies.host.program->net.InternetControl, "G");
    EXPECT_TRUE(guest.control().green && guest.control().playEnabled) << "its controls are set again";
    // The pending mark must fall on a refusal too, or the host's button would stay disabled for
    // good.
    EXPECT_FALSE(host.ControlRequested);
    EXPECT_TRUE(host.control().requestShown && host.control().requestEnabled) << "it may ask again";
    copies.playToTheEnd();
}

// A row of the bunt chart with a foul bunt with two strikes on it, and that cell's chart number.
std::optional<std::pair<int, int>> twoStrikeFoulCell(const CommonCharts& charts)
{
    // Chart numbers 10 to 39 lie in Roll[1] to Roll[30], hence the offset of 9: number 10 is read
    // from Roll[1]. The first match wins, and the cell is trimmed because it may carry blanks.
    for (int row = 1; row <= 2; ++row)
        for (int number = 10; number <= 39; ++number)
            if (charts.BuntChart[row].Roll[number - 9].trimmed() == QLatin1String("2K"))
                return std::make_pair(row, number);
    return std::nullopt;
}

// Forces the foul by a manual throw onto a known cell, then follows both possible answers. The
// copy managing the batters asks its person; the other has to wait and then reach the same sheet,
// attempt flag and bunt type.
TEST(InternetGame, AfterATwoStrikeFoulBuntOnlyTheBattingSidesCopyAsksAndTheOtherFollows)
{
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        SCOPED_TRACE(answer == PromptAnswer::Yes ? "another bunt" : "no more bunts");
        TwoCopies copies;
        // The guest manages the home team: the host's visitors bat first.
        copies.connect(13, RunnerChoices::Plain, QStringLiteral("H"));
        // Loaded on both copies, since each settles the throw from its own chart data.
        for (GameCopy* copy : {&copies.host, &copies.guest})
            LoadBuntChart(*copy->program->CommonDb, copy->program->gameData);
        const auto foul = twoStrikeFoulCell(copies.host.program->gameData);
        ASSERT_TRUE(foul) << "the bunt chart has a two-strike foul";
        copies.start();
        copies.settle();
        GameCopy& batting = copies.host;
        GameCopy& fielding = copies.guest;
        Play& play = batting.game().play;
        // Column and type go in before putSheet(), so that they are already there when the sheet
        // is put in force and sent across.
        play.BuntChartColumn = std::uint8_t(foul->first);
        play.BuntType = QStringLiteral("S");
        batting.engine->putSheet(ChartSheet::Bunt);
        copies.settle();
        ASSERT_EQ(fielding.game().play.SheetCode, ChartSheet::Bunt) << "the bunt chart went across";
        ASSERT_TRUE(batting.play->holdsControl());
        // Scripted before the throw, because the question comes up while that throw is being
        // settled.
        batting.prompter->scripted.push_back(answer);
        batting.engine->playControl(PlayControl::manual(foul->second));
        copies.settle();

        const auto askedBunt = [](const GameCopy& copy) {
            return std::count_if(copy.prompter->asked.begin(), copy.prompter->asked.end(),
                [](const auto& asked) { return asked.first == QLatin1String("BuntDecision"); });
        };
        EXPECT_EQ(askedBunt(batting), 1);
        EXPECT_EQ(askedBunt(fielding), 0) << "the fielding side's copy waits for the answer";
        // An engine still at RemoteDecision would mean the answer never arrived, and the fielding
        // copy would be stuck.
        EXPECT_NE(fielding.engine->nextInput().kind, NextInput::Kind::RemoteDecision) << "and is answered";
        EXPECT_EQ(gameRecord(batting.game()).toStdString(), gameRecord(fielding.game()).toStdString());
        for (GameCopy* copy : {&copies.host, &copies.guest}) {
            const Play& p = copy->game().play;
            if (answer == PromptAnswer::Yes) {
                EXPECT_EQ(p.SheetCode, ChartSheet::Bunt);
                EXPECT_TRUE(p.SecondBuntAttempt);
                EXPECT_EQ(p.BuntType, "S");
            } else {
                EXPECT_EQ(p.SheetCode, ChartSheet::Pitcher) << "the pitcher's chart for the same batter";
                EXPECT_FALSE(p.SecondBuntAttempt);
                EXPECT_TRUE(p.BuntType.isEmpty());
            }
        }
        // Only a Yes leaves the fielding copy waiting, since the batting side then has another
        // bunt to throw. After a No the pitcher's chart is next, which is the fielding copy's own
        // throw.
        EXPECT_EQ(fielding.program->net.WaitingForOpponent, answer == PromptAnswer::Yes)
            << "told of the second attempt";
        // The game goes on between the two copies.
        copies.playToTheEnd();
    }
}

// Pending notices block the guest's controls until something from the host shows that the matter
// is over. Both ways out are tried: a state message and a play.
TEST(InternetGame, ANoticeMakesTheOtherCopyWaitUntilTheOpponentsNextStateOrPlayAndThenLeaves)
{
    TwoCopies copies;
    copies.connect(12, RunnerChoices::Plain, QStringLiteral("V"));
    InternetChat guestChat(*copies.guest.program, copies.guest.session);
    // The play object hands on the notice's text; the chat keeps the list of lines that is checked
    // below.
    copies.guest.play->noticeArrived = [&](const QString& notice) { guestChat.showNotice(notice); };
    copies.start();
    copies.settle();
    ASSERT_TRUE(copies.host.play->holdsControl()) << "the host fields first";
    // A reference, so each check reads the flag as it stands after the latest settle().
    bool& waiting = copies.guest.program->net.WaitingForOpponent;

    copies.host.play->send(QStringLiteral("CG,Opponent has issued intentional walk"));
    copies.settle();
    EXPECT_FALSE(waiting) << "the walk's notice leaves the controls to the rule of control";
    copies.host.play->send(QStringLiteral("CG,Opponent pending Mgr Decision"));
    copies.settle();
    EXPECT_TRUE(waiting);
    // The newest line comes first, and the "CG," in front of the text is not shown.
    EXPECT_EQ(guestChat.opponentActions().lines(),
        (QStringList{
            QStringLiteral("Opponent pending Mgr Decision"), QStringLiteral("Opponent has issued intentional walk")}));
    copies.host.play->sendSanityResult();
    copies.settle();
    EXPECT_FALSE(waiting) << "the state ended the wait";
    // Only the pending line is removed. The walk's line reports something already done, so it
    // stays.
    EXPECT_EQ(guestChat.opponentActions().lines(), QStringList{QStringLiteral("Opponent has issued intentional walk")})
        << "what the notice announced is over";

    copies.host.play->send(QStringLiteral("CG,Opponent pending Lineup Change"));
    copies.settle();
    EXPECT_TRUE(waiting);
    EXPECT_EQ(guestChat.opponentActions().lines().size(), 2);
    ASSERT_TRUE(copies.move());
    copies.settle();
    EXPECT_FALSE(waiting) << "the play ended the wait";
    EXPECT_EQ(guestChat.opponentActions().lines(), QStringList{QStringLiteral("Opponent has issued intentional walk")});
    EXPECT_EQ(gameRecord(copies.host.game()), gameRecord(copies.guest.game()));
}

// A game that cannot go on (every pitcher's cell a fly out, no errors from outs, tied after the
// last inning counted) ends on both copies with the same play. The copy whose person leaves first
// closes the connection without a quit, and the other takes the close for the game's end: no
// connection-error box, whichever copy leaves first.
TEST(InternetGame, AGameThatCannotGoOnEndsOnBothCopiesAndTheFirstToLeaveLosesTheOtherNothing)
{
    for (const bool hostLeavesFirst : {true, false}) {
        SCOPED_TRACE(hostLeavesFirst ? "the host leaves first" : "the guest leaves first");
        TwoCopies copies;
        QStringList cells;
        // Builds 30 pairs of assignments, pitch10 to pitch39. A single arg() call fills both
        // places marked %1.
        for (int number = 10; number <= 39; ++number)
            cells << QStringLiteral("pitch%1 = 'F', pitch%1Color = 255").arg(number);
        for (GameCopy* copy : {&copies.host, &copies.guest}) {
            // There is no WHERE clause, so the pitchers of both clubs are changed. It is done on
            // both copies and before connect(), so that the games start from equal data.
            copy->program->season.SeasonDb->execute("UPDATE ZOLTPitchers SET " + cells.join(", "));
            copy->program->rules.DoNotCauseErrorsFromOuts = -1;
            copy->program->rules.DefChartEraID = -1;
        }
        copies.connect(5, RunnerChoices::Plain, QStringLiteral("H"));
        copies.start();
        // Both copies must be moved to the same inning by hand; a change on one side only would
        // make their records differ.
        for (GameCopy* copy : {&copies.host, &copies.guest})
            copy->game().Inning = LastCountedInning;
        copies.settle();
        // Ends when move() finds nothing more to do, which is expected here; 200 is only a guard
        // against an endless loop.
        for (int moves = 0; moves < 200 && copies.move(); ++moves)
            copies.settle();
        for (GameCopy* copy : {&copies.host, &copies.guest})
            ASSERT_TRUE(copy->game().GameCannotGoOn.startsWith(QStringLiteral("The game stops unfinished")))
                << (copy->host ? "host" : "guest");
        ASSERT_EQ(gameRecord(copies.host.game()), gameRecord(copies.guest.game()));

        GameCopy& first = hostLeavesFirst ? copies.host : copies.guest;
        GameCopy& other = hostLeavesFirst ? copies.guest : copies.host;
        first.play->close();
        // Lets the close reach the other copy before its message boxes are looked at.
        copies.settle();
        EXPECT_FALSE(first.program->app.InternetHost || first.program->app.InternetGuest);
        // Boxes with other titles are allowed; only the connection error is ruled out.
        for (const MessageBoxRequest& box : other.folder.fakes.messages->shown)
            EXPECT_NE(box.title.toStdString(), kConnectionTitle) << box.text.toStdString();
        // The second copy must still be able to close after its opponent has gone, and end with
        // both session flags down.
        other.play->close();
        copies.settle();
        EXPECT_FALSE(other.program->app.InternetHost || other.program->app.InternetGuest);
    }
}

} // namespace
