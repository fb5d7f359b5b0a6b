// A runner sent for an extra base races the outfielder's throw; the outcome's sound; the runners
// behind the play, and every runner on an error.
#include "AnimationFixture.h"

using namespace animtest;

namespace {

// The home team bats, so that no crowd's cheer follows the play.
class MgrDecisionRoute : public AnimationTest {
protected:
    MgrDecisionRoute() { play.batting = Side::Home; }
    void decision(const char* outcome, const char* code, int target, const char* fielder = "RF")
    {
        play.MgrDecisionOutcome = QLatin1String(outcome);
        play.ResultCode = QLatin1String(code);
        play.MDRunnerTargetBase = target;
        play.PlayFielderPos = QLatin1String(fielder);
        animate("MDPlay");
    }
    void reset()
    {
        field = defaultField();
        setBatter(Marker::RightBox, 3);
        steps = {};
        hooks = {};
        hooks.steps = &steps;
    }
};

} // namespace

TEST_F(MgrDecisionRoute, TheRunnerSentToThirdIsSafeBeforeTheBallOrShortWhenOut)
{
    for (const char* outcome : {"Safe", "Out"}) {
        reset();
        runnersOn({1}, 3);
        decision(outcome, "(1+)", 3);
        // The runner from first now stands at second and races the throw to third.
        EXPECT_EQ(last()[Marker::Runner2].caption, "Runner1 3");
        EXPECT_EQ(last()[Marker::Runner1].caption, " ");
        EXPECT_EQ(last()[Marker::ThirdBase].top, spot(3).first) << "the third baseman covers the bag";
        if (outcome == QLatin1String("Safe"))
            EXPECT_EQ(baseOf(last(), Marker::Runner2), 3) << outcome;
        else
            EXPECT_EQ(baseOf(last(), Marker::Runner2), 0) << outcome;
    }
}

TEST_F(MgrDecisionRoute, TheThrowComesFromTheOutfielderWhoFieldedTheBall)
{
    const struct {
        const char* fielder;
        Marker from;
    } cases[] = {
        {"LF", Marker::LeftField}, {"CF", Marker::CentreField}, {"RF", Marker::RightField}, {"", Marker::RightField}};
    for (const auto& c : cases) {
        reset();
        runnersOn({3});
        decision("Out", "(F)", 4, c.fielder);
        const MarkerState& first = steps.frames.front()[Marker::Ball];
        EXPECT_NEAR(first.top, start[c.from].top, 0) << c.fielder;
        EXPECT_LT(std::abs(first.left - start[c.from].left), 1000) << c.fielder;
        EXPECT_EQ(baseOf(last(), Marker::Ball, 200), 4) << "the throw goes home";
    }
}

TEST_F(MgrDecisionRoute, TheOutcomeSounds)
{
    const struct {
        const char* outcome;
        const char* builtIn;
        const char* user;
    } cases[] = {{"Safe", "BaseSlide.wav", "safe.wav"}, {"Safe*", "BaseSlide.wav", "safe.wav"},
        {"Out", "CatchBall1.wav", "out.wav"}, {"Out*", "CatchBall1.wav", "out.wav"},
        {"Err", "BuntOrTip.wav", "error.wav"}, {"SafeErr", "BuntOrTip.wav", "error.wav"}};
    userSounds.SoundHomeMDSafe = QStringLiteral("safe.wav");
    userSounds.SoundHomeMDOut = QStringLiteral("out.wav");
    userSounds.SoundHomeError = QStringLiteral("error.wav");
    play.BaseRunnerAnimation = false;
    for (const bool user : {false, true}) {
        play.GameSounds = !user;
        play.UserGamePlaySounds = user;
        for (const auto& c : cases) {
            reset();
            runnersOn({2});
            decision(c.outcome, "(1)", 4);
            EXPECT_EQ(hooks.played, QStringList{user ? c.user : c.builtIn}) << c.outcome;
        }
    }
}

TEST_F(MgrDecisionRoute, WithoutRunnerAnimationOnlyTheBallMoves)
{
    play.BaseRunnerAnimation = false;
    runnersOn({1, 2});
    decision("Safe*", "(1)", 4);
    for (Marker m : {Marker::Runner1, Marker::Runner2, Marker::Runner3})
        EXPECT_EQ(last()[m], start[m]);
}

TEST_F(MgrDecisionRoute, RunnersBehindThePlayAdvanceOnTheThrow)
{
    // A single: the runner from second sent home, the runner from first and the batter behind.
    runnersOn({1, 2});
    play.SideRunnerOnFirst = true;
    play.SideRunnerOnSecond = true;
    decision("Safe*", "(1)", 4);
    EXPECT_FALSE(last()[Marker::Runner2].visible) << "his label moved on to third, unseen";
    EXPECT_EQ(baseOf(last(), Marker::Runner3), 4) << "the runner sent home, shown by the third's label, scores";
    EXPECT_EQ(last()[Marker::Runner1].caption, "Batter 3") << "the batter now runs from first";
    EXPECT_EQ(baseOf(last(), Marker::Runner1, 300), 2);
}

TEST_F(MgrDecisionRoute, OnAnErrorEveryRunnerTakesABaseMore)
{
    // A double: the runner from first sent home; on the error the batter goes on to third.
    runnersOn({1});
    play.SideRunnerOnSecond = true;
    decision("SafeErr", "(2)", 4);
    EXPECT_EQ(last()[Marker::Runner2].caption, "Batter 3");
    EXPECT_FALSE(last()[Marker::RightBox].visible);
    EXPECT_EQ(baseOf(last(), Marker::Runner2, 300), 3);
}
