// The driver loop over stub sheets: throws in order, automatic throws without nesting, input
// queued while a step runs, waits for the lineup window and the walk-off, and the two streams.
#include "game/engine/GameEngine.h"
#include "game/engine/StubSheets.h"
#include "support/FakeServices.h"
#include "support/GameFakes.h"

#include "program/Program.h"

#include <gtest/gtest.h>

namespace {

// Drives the game engine through fake services and stub sheets that log each settled throw. A test
// scripts chart numbers, starts the engine, presses controls and then compares the log with the
// input the engine waits for next. The hook duringSettle acts while a step is still running, which
// is how the tests show that new work is queued and later run from the same loop. A separate test
// plays whole seeded games to compare the settled throws with and without the presentation.
class DriverLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = std::make_unique<GameEngine>(program, FakeGameSeams::make(fakes));
        registerStubSheets(*engine, log);
    }
    GameState& game() { return program.game; }
    // Scripts throws that come out as these chart numbers.
    void script(std::initializer_list<int> charts)
    {
        for (int chart : charts)
            fakes.random->chart(chart);
    }

    FakeServices services;
    // Members are built in the order they are declared, so the services must stand before the
    // program that is made from them. The engine comes last and is destroyed first, while the
    // program, the fakes and the log still exist.
    Program program{FakeServices::make(services)};
    FakeGameSeams fakes;
    StubLog log;
    std::unique_ptr<GameEngine> engine;
};

// The chart numbers a seeded computer game settles, with the presentation shown or not.
QStringList playSeeded(bool presentationShown, int& presentationDraws)
{
    FakeServices services;
    Program program(FakeServices::make(services));
    FakeGameSeams fakes;
    GameSeams seams = FakeGameSeams::make(fakes);
    // Replaces the scripted numbers with seeded ones. The seed is the same on each call, so two
    // runs can differ only through the presentation setting.
    seams.random = std::make_unique<SeededGameRandom>(gameSeed(42, 1001));
    GameEngine engine(program, std::move(seams));
    StubLog log;
    log.innings = 9;
    registerStubSheets(engine, log);
    program.game.Roles = ManagerRoles::all(true);
    program.game.Modes.QuickPlayActive = !presentationShown;
    engine.start();
    EXPECT_TRUE(program.game.GameIsOver);
    presentationDraws = fakes.presentation->draws;
    return log.settled;
}

} // namespace

TEST_F(DriverLoop, AComputerGamePlaysToItsEndInOneLoopWithoutNesting)
{
    // With both sides played by the computer no control is needed, and start returns only when the
    // game is over.
    game().Roles = ManagerRoles::all(true);
    // Fifteen throws for two innings a side. The visitors use six: a single, a 35 that passes the
    // throw on to the batter's sheet, a home run there and three strikeouts. The other three half
    // innings take three strikeouts each.
    script({25, 35, 20, 10, 11, 12, 10, 10, 10, 19, 19, 19, 10, 10, 10});
    engine->start();

    EXPECT_EQ(log.settled,
        QStringList({"P25 1B", "P35 B", "B20 HR", "P10 K", "P11 K", "P12 K", "P10 K", "P10 K", "P10 K", "P19 K",
            "P19 K", "P19 K", "P10 K", "P10 K", "P10 K"}));
    EXPECT_TRUE(fakes.random->script.empty());
    EXPECT_EQ(engine->throwsMade(), 15);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::GameOver);
    EXPECT_FALSE(game().EngineBusy);
    EXPECT_EQ(game().Visitor.Runs, 1);
    EXPECT_EQ(game().Visitor.runsInInning(1), 1);
    EXPECT_EQ(game().Visitor.Hits, 2);
    // Every throw was settled from the loop itself, at one stack depth.
    ASSERT_EQ(log.settleStack.size(), 15u);
    EXPECT_EQ(std::count(log.settleStack.begin(), log.settleStack.end(), log.settleStack.front()), 15);
    EXPECT_TRUE(game().activeChart.hasPrevious());
    EXPECT_EQ(game().activeChart.previousChart().text(1, 0), "Pitcher");
    EXPECT_TRUE(fakes.view->events.contains("sheet B"));
    EXPECT_TRUE(fakes.view->events.contains("rolled 35"));
}

TEST_F(DriverLoop, AnAutomaticThrowAskedTwiceIsMadeOnce)
{
    // Only the visitors are played by the computer. Three strikeouts end their half, and the
    // engine then waits for a person to throw for the home side.
    game().Roles.Visitor.Game = true;
    log.autoRequestsPerSheet = 2;
    script({10, 10, 10});
    engine->start();

    EXPECT_EQ(engine->throwsMade(), 3) << "one throw per sheet; a fourth draw would have failed the script";
    EXPECT_EQ(game().HalfInning, Side::Home);
    const NextInput next = engine->nextInput();
    EXPECT_EQ(next.kind, NextInput::Kind::Throw);
    EXPECT_EQ(next.sheet, ChartSheet::Pitcher);
    EXPECT_FALSE(game().AutoThrowDue);
}

TEST_F(DriverLoop, AStepThatClosesTheThrowRunsBeforeTheAutomaticThrow)
{
    game().Roles.Visitor.Game = true;
    log.duringSettle = [&](GameEngine& e) {
        // Queued during the first throw only. The step runs after this hook has returned, and it
        // uses just the fixture's log, which is still there.
        if (log.settled.size() == 1)
            e.afterThrow([&] { log.settled << "closed"; });
    };
    script({10, 10, 10});
    engine->start();
    // The closing step stands between the first and second throw, although the next automatic
    // throw was already due.
    EXPECT_EQ(log.settled, QStringList({"P10 K", "closed", "P10 K", "P10 K"}));
}

TEST_F(DriverLoop, AControlPressedDuringAStepWaitsForTheStepToEnd)
{
    log.duringSettle = [&](GameEngine& e) {
        if (log.settled.size() == 1) {
            // A control pressed inside a step is put aside; the count checked next is still 1. It
            // takes the second scripted number once the step has ended.
            e.playControl(PlayControl::roll());
            EXPECT_EQ(e.throwsMade(), 1) << "not thrown inside the running step";
        }
    };
    engine->start();
    script({25, 10});
    engine->playControl(PlayControl::roll());

    EXPECT_EQ(log.settled, QStringList({"P25 1B", "P10 K"}));
    ASSERT_EQ(log.settleStack.size(), 2u);
    // Equal values mean that both throws were settled at the same depth of the stack; a throw made
    // inside the first would lie deeper.
    EXPECT_EQ(log.settleStack[0], log.settleStack[1]);
}

TEST_F(DriverLoop, ALineupChangeHoldsPlayUntilTheWindowCloses)
{
    log.duringSettle = [&](GameEngine& e) {
        if (log.settled.size() == 1) {
            // The order matters: the change is asked for before the control, and play must stop
            // for the window while the control stays queued behind it.
            e.requestLineupChange(Side::Home, LineupChangeReason::Injury);
            e.playControl(PlayControl::roll());
        }
    };
    engine->start();
    script({25, 10});
    engine->playControl(PlayControl::roll());
    const NextInput next = engine->nextInput();
    EXPECT_EQ(next.kind, NextInput::Kind::LineupChange);
    EXPECT_EQ(next.side, Side::Home);
    EXPECT_EQ(next.reason, LineupChangeReason::Injury);
    EXPECT_TRUE(fakes.view->events.contains("lineup H"));
    // Pressed while the window is open, this control is dropped and not queued. Closing the window
    // therefore brings the count to 2 and not 3, and only two numbers are scripted.
    engine->playControl(PlayControl::roll());
    EXPECT_EQ(engine->throwsMade(), 1) << "no throw while the lineup window is open";

    engine->lineupChangeDone(Side::Home, {});
    EXPECT_EQ(engine->throwsMade(), 2) << "the control queued during the step";
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
}

TEST_F(DriverLoop, TheControlAfterAWalkOffEndsTheGameWithoutAThrow)
{
    // Marks the game as decided while the throw is being settled. The engine does not end it at
    // once but waits for one more control.
    log.duringSettle = [](GameEngine& e) { e.game().GameOverPending = true; };
    engine->start();
    script({25});
    engine->playControl(PlayControl::roll());
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::GameOverPending);
    engine->playControl(PlayControl::roll());
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::GameOver);
    // Once the game is over a further control does nothing. Only one number was scripted, so a
    // second throw would have none to use.
    engine->playControl(PlayControl::roll());
    EXPECT_EQ(engine->throwsMade(), 1);
}

TEST_F(DriverLoop, ChartNumbersChosenByHandAreCheckedAndDrawNothing)
{
    engine->start();
    // A number chosen by hand must lie from 10 to 39, a clicked chart row from 1 to 30. A row
    // becomes its number by adding 9: row 1 gives 10 and row 30 gives 39. The refused values lie
    // just outside both ranges.
    const struct {
        PlayControl control;
        const char* settled; // nullptr: refused
    } cases[] = {
        {PlayControl::manual(9), nullptr},
        {PlayControl::manual(40), nullptr},
        {PlayControl::chartClick(0), nullptr},
        {PlayControl::chartClick(31), nullptr},
        {PlayControl::manual(25), "P25 1B"},
        {PlayControl::chartClick(1), "P10 K"},
        {PlayControl::chartClick(30), "P39 B"},
    };
    // All cases run on one engine, so each starts where the last one ended. The case that settles
    // as B stands last, because the throw after it would be made on the batter's sheet.
    for (const auto& c : cases) {
        const auto before = log.settled.size();
        engine->playControl(c.control);
        if (c.settled == nullptr) {
            EXPECT_EQ(log.settled.size(), before);
        } else {
            ASSERT_EQ(log.settled.size(), before + 1);
            EXPECT_EQ(log.settled.back(), c.settled);
        }
    }
    // No random number was drawn for a chosen one, so a choice by hand does not shift the numbers
    // of later throws.
    EXPECT_TRUE(fakes.random->drawn.empty());
}

TEST(GameStreams, ASeededGamePlaysTheSameWithOrWithoutItsPresentation)
{
    int hiddenDraws = 0;
    int shownDraws = 0;
    const QStringList hidden = playSeeded(false, hiddenDraws);
    const QStringList shown = playSeeded(true, shownDraws);
    EXPECT_EQ(hidden, shown);
    // Keeps the comparison from passing on two empty or very short games.
    EXPECT_GT(hidden.size(), 50);
    // The presentation draws from a stream of its own. Were it to share the game's stream, showing
    // the throws would change the numbers that follow.
    EXPECT_EQ(hiddenDraws, 0);
    EXPECT_EQ(shownDraws, hidden.size()) << "one faces throw per throw shown";
}
