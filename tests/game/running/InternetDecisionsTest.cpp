// Decisions in an internet game: the machine that manages the deciding side decides and tells the
// other one, which waits; the computer manager never decides there.
#include "RunningFixture.h"

#include "game/remote/RemotePlay.h"
#include "game/running/ExtraBase.h"
#include "game/running/RunnerAdvance.h"

using namespace runningtest;

namespace {

// A connected link that holds game control and manages the sides it is told to.
class LiveLink : public NetLink {
public:
    bool managesVisitors = true, managesHome = true;
    QStringList sent;
    bool live() const override { return true; }
    bool holdsControl() const override { return true; }
    bool manages(Side side) const override { return side == Side::Visitor ? managesVisitors : managesHome; }
    void send(const QString& message) override { sent << message; }
    std::optional<QString> receive() override { return std::nullopt; }
};

class InternetDecisions : public RunningFixture {
protected:
    void SetUp() override
    {
        RunningFixture::SetUp();
        GameSeams seams = FakeGameSeams::make(fakes);
        auto link = std::make_unique<LiveLink>();
        net = link.get();
        seams.net = std::move(link);
        engine = std::make_unique<GameEngine>(program, std::move(seams));
        registerPlayResolution(*engine);
    }
    void groundBallFirstAndThird()
    {
        game().Outs = 1;
        setBases(Side::Visitor, "3 - 1");
        settled("G");
        AdvanceRunners(*engine, Side::Visitor);
    }

    LiveLink* net = nullptr;
};

} // namespace

TEST_F(InternetDecisions, TheDefenceDecidesOnItsOwnMachineAndTheOtherWaitsForTheAnswer)
{
    net->managesHome = false;
    groundBallFirstAndThird();
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "3 - 1");
    EXPECT_EQ(play().ResultCode.toStdString(), "G");
    EXPECT_TRUE(play().AwaitingRemoteDecision);
    EXPECT_TRUE(play().PitchShown);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::RemoteDecision);
    EXPECT_TRUE(net->sent.isEmpty());

    net->managesHome = true;
    fakes.prompter->answers = {PromptAnswer::Yes};
    groundBallFirstAndThird();
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "9 - -");
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
    EXPECT_EQ(net->sent.join('|').toStdString(), "CG,Opponent pending Defensive Decision|GDV,G,Y,");
    const std::vector<std::pair<double, PauseKind>> pauses{{1.5, PauseKind::Internet}, {2.5, PauseKind::Internet}};
    EXPECT_EQ(fakes.pacer->asked, pauses);
}

TEST_F(InternetDecisions, TheBattingSideSendsItsHoldOrItsAttempt)
{
    game().Outs = 0;
    setBases(Side::Visitor, "3 - -");
    settled("(1+)");
    play().SheetCode = ChartSheet::Batter;
    net->managesVisitors = false;
    ExtraBaseDecision(*engine, Side::Visitor);
    EXPECT_TRUE(play().AwaitingRemoteDecision);
    EXPECT_TRUE(net->sent.isEmpty());

    net->managesVisitors = true;
    fakes.prompter->answers = {PromptAnswer::No, PromptAnswer::Yes};
    ExtraBaseDecision(*engine, Side::Visitor);
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "9 3 -");
    EXPECT_EQ(net->sent.join('|').toStdString(), "CG,Opponent pending Mgr Decision|GBR,0,3,9,");

    net->sent.clear();
    setBases(Side::Visitor, "3 - -");
    ExtraBaseDecision(*engine, Side::Visitor);
    EXPECT_EQ(play().SheetCode, ChartSheet::MgrDecision);
    EXPECT_EQ(net->sent.join('|').toStdString(), "CG,Opponent pending Mgr Decision|GMD,3,,");
}

TEST_F(InternetDecisions, AComputerManagedSideCannotDecideInAnInternetGame)
{
    game().Roles.Home.Game = true;
    EXPECT_THROW(groundBallFirstAndThird(), std::logic_error);
}

TEST_F(InternetDecisions, TheMachineHoldingControlAnnouncesAnIntentionalWalk)
{
    startGame();
    fakes.random->chart(30).playDice(quietDice());
    engine->playControl({PlayControl::Kind::IntentionalWalk});
    EXPECT_EQ(net->sent.join('|').toStdString(), "IBB,|CG,Opponent has issued intentional walk");
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "1 - -");
}

TEST_F(InternetDecisions, TheOtherMachinesRunnersAreTakenOnlyWhenTheyAreThePlaysRunners)
{
    // A single with a runner on first who was held: the rule puts him on second, the batter on first.
    const struct {
        int onThird, onSecond, onFirst;
        const char* bases; // after, or null: refused, nothing changed
    } cases[] = {
        {0, 3, 9, "9 3e -"},
        {3, 0, 9, "9 - 3e"}, // placed otherwise, the same runners; the error mark goes with its runner
        {0, 3, 3, nullptr}, // one runner on two bases
        {4, 3, 9, nullptr}, // a runner from nowhere
        {0, 0, 9, nullptr}, // the runner from first gone
        {0, 3, 0, nullptr}, // the batter not on base
        {9, 3, 9, nullptr},
        {9, 3, 0, nullptr}, // the batter ahead of the runner he followed
        {0, 9, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onThird << "," << c.onSecond << "," << c.onFirst);
        game().Outs = 0;
        game().Visitor.LineupDetails.BatterUp = 9;
        setBases(Side::Visitor, "3e - -");
        settled("(1+)");
        play().SheetCode = ChartSheet::Batter;
        net->managesVisitors = false;
        ExtraBaseDecision(*engine, Side::Visitor);
        ASSERT_TRUE(play().AwaitingRemoteDecision);
        if (!c.bases) {
            EXPECT_THROW(ApplyBaseRunners(*engine, c.onThird, c.onSecond, c.onFirst), RemoteMismatch);
            EXPECT_EQ(bases(Side::Visitor).toStdString(), "3e - -");
            EXPECT_TRUE(play().AwaitingRemoteDecision);
            play().AwaitingRemoteDecision = false;
            engine->awaitRemoteDecision(false);
            continue;
        }
        ApplyBaseRunners(*engine, c.onThird, c.onSecond, c.onFirst);
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.bases);
        EXPECT_FALSE(play().AwaitingRemoteDecision);
    }
}

TEST_F(InternetDecisions, TheOtherMachinesStateMovesEachRunnerWithHisPitcher)
{
    // The reliever's runner on third ahead of the starter's on first, as after the batter took the
    // place of the starter's runner put out: an order the bases alone would not give.
    setBases(Side::Visitor, "3 - 2");
    LineupDetails& bases = lineup(Side::Visitor);
    bases.RunnerOnFirstPitcher = 1;
    bases.RunnerOnThirdPitcher = 2;

    RemoteState state;
    state.sheet = ChartSheet::Pitcher;
    state.batterUp = 9;
    state.runnerOnThird = 2;
    state.runnerOnSecond = 3;
    state.runnerOnFirst = 5;
    AdoptState(*engine, state);
    EXPECT_EQ(int(bases.RunnerOnThirdPitcher), 2);
    EXPECT_EQ(int(bases.RunnerOnSecondPitcher), 1) << "the starter's runner moved up";
    EXPECT_EQ(int(bases.RunnerOnFirstPitcher), 0) << "a runner this machine did not hold names nobody";
}
