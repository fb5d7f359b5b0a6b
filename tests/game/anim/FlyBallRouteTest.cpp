// Balls in the air: the flight by the hit's throw, the catcher's pop-up, the tag-up, a squeeze
// popped up, and the runners going on after two- and three-base errors.
#include "AnimationFixture.h"

using namespace animtest;

namespace {

// The home team bats, so that no crowd's cheer follows the catch.
class FlyBallRoute : public AnimationTest {
protected:
    FlyBallRoute() { play.batting = Side::Home; }
    // Sets the result code and the fielding code to the same text. Whatever else a test has put in
    // `play` stays as it was.
    void fly(const char* name, const char* fielder, int hitPercent = 50, const char* code = "F")
    {
        play.PlayFielderPos = QLatin1String(fielder);
        play.HitPercent = hitPercent;
        play.ResultCode = play.FieldingPlayCode = QLatin1String(code);
        animate(name);
    }
    // Clears the field, the frames and the hooks for another play, but not `play`, so settings
    // such as SheetCode hold across calls. The new hooks no longer point at the steps.
    void reset()
    {
        field = defaultField();
        setBatter(Marker::RightBox, 3);
        steps = {};
        hooks = {};
    }
};

} // namespace

TEST_F(FlyBallRoute, TheHitsThrowChoosesAnArchedOrAStraightFlight)
{
    // Each pair stands on the two sides of a limit: the flight is arched below 50 for the
    // shortstop, below 10 for the pitcher and below 80 for the centre fielder.
    const struct {
        const char* fielder;
        int hitPercent;
        bool arched;
    } cases[]
        = {{"SS", 49, true}, {"SS", 50, false}, {"P", 9, true}, {"P", 10, false}, {"CF", 79, true}, {"CF", 80, false}};
    for (const auto& c : cases) {
        reset();
        fly("FlyOut", c.fielder, c.hitPercent);
        // A straight flight climbs from the first step; an arched one moves sideways first.
        const MarkerState& first = steps.frames.front()[Marker::Ball];
        // Tops grow downwards, so a climb is the start less the first frame: 180 for one straight
        // step.
        const int climb = start[Marker::Ball].top - first.top;
        EXPECT_EQ(climb, c.arched ? 0 : 180) << c.fielder << " " << c.hitPercent;
        // An arched flight of an odd count ends two steps below the fielder.
        EXPECT_NEAR(last()[Marker::Ball].top, start[fielderMarker(c.fielder)].top, c.arched ? 300 : 100)
            << "the catch is made at the fielder";
    }
}

TEST_F(FlyBallRoute, ACatchersPopUpDriftsByTheThrowAndHeEndsUnderIt)
{
    // 50 is the last value that drifts to the right, 30 twips a step; from 51 the ball drifts to
    // the left.
    for (const auto& [hitPercent, drift] : {std::pair{50, 30}, std::pair{51, -30}}) {
        reset();
        runnersOn({1});
        fly("FlyOut", "C", hitPercent);
        // The difference between two frames in a row is the drift of one step.
        EXPECT_EQ(steps.frames[1][Marker::Ball].left - steps.frames[0][Marker::Ball].left, drift);
        // The catcher has to finish at the same height as the ball, wherever the drift took it.
        EXPECT_EQ(last()[Marker::Catcher].top, last()[Marker::Ball].top);
        EXPECT_EQ(last()[Marker::Runner1], start[Marker::Runner1]) << "nobody else moves";
    }
}

TEST_F(FlyBallRoute, AFlyOutMovesTheRunnersPartWayAndSoundsTheCatch)
{
    runnersOn({1});
    // The first throw picks the sound of the hit and the second that of the catch: 19 gives
    // BallHit2 and 34 gives CatchBall3.
    hooks.rolls = {19, 34};
    fly("FlyOut", "LF");
    EXPECT_EQ(hooks.played, (QStringList{"BallHit2.wav", "CatchBall3.wav"}));
    EXPECT_EQ(baseOf(last(), Marker::Runner1), 0) << "about half way to second";
    // Second lies 1785 twips to the left of first (7060 less 5275), so more than 500 is a real
    // advance and not just a lead.
    EXPECT_LT(last()[Marker::Runner1].left, start[Marker::Runner1].left - 500);
}

TEST_F(FlyBallRoute, OnASacrificeFlyTheRunnerOnThirdTagsUpAndRunsHome)
{
    runnersOn({3});
    fly("FlyOut", "LF", 85, "SF");
    // Searches from the end for a frame with the ball hidden; the play must have one.
    const auto tagUp = std::find_if(steps.frames.rbegin(), steps.frames.rend(),
        [&](const FieldMarkers& frame) { return !frame[Marker::Ball].visible; });
    ASSERT_NE(tagUp, steps.frames.rend()) << "the ball is hidden while he runs";
    // Home is 1755 twips below third (6740 less 4985). He need not have arrived, only be clearly
    // under way.
    EXPECT_GT(last()[Marker::Runner3].top, spot(3).first + 500) << "well on his way home";

    reset();
    runnersOn({3});
    // Set after reset(), which leaves `play` alone; the squeeze and the fielder's throw stay the
    // same as above.
    play.BaseRunnerAnimation = false;
    fly("FlyOut", "LF", 85, "SF");
    EXPECT_EQ(last()[Marker::Runner3], start[Marker::Runner3]) << "no run is shown without runner animation";
}

TEST_F(FlyBallRoute, APoppedUpSqueezeIsThrownToThirdUnlessTheThirdBasemanCaughtIt)
{
    // Set once for both fielders, because reset() does not touch `play`.
    play.SheetCode = ChartSheet::Bunt;
    play.BuntTypeAtThrow = QStringLiteral("Z");
    for (const char* fielder : {"3B", "P"}) {
        reset();
        runnersOn({3});
        fly("FlyOut", fielder, 5);
        EXPECT_EQ(last()[Marker::ThirdBase].top, spot(3).first) << "the third baseman takes the bag";
        // Comparing with a QLatin1String compares the text, where two plain char pointers would
        // compare addresses.
        const bool thrown = fielder != QLatin1String("3B");
        // The third baseman's own place is 525 twips above the bag (4985 less 4460), outside the
        // 200 allowed, so a ball he keeps there does not count as being at third.
        EXPECT_EQ(baseOf(last(), Marker::Ball, 200) == 3, thrown) << fielder;
        EXPECT_EQ(hooks.played.size(), thrown ? 3 : 2) << "a second catch at third when thrown";
    }
}

TEST_F(FlyBallRoute, TwoAndThreeBaseErrorsRunEveryoneOn)
{
    // With every base taken, one play shows how far each runner goes: two bases here, three in the
    // second half.
    runnersOn({1, 2, 3});
    fly("BatterErrorFly2", "CF", 50, "E");
    EXPECT_FALSE(last()[Marker::Runner2].visible);
    EXPECT_FALSE(last()[Marker::Runner3].visible);
    // Only the height is compared, so this does not say how far to the side he stops.
    EXPECT_NEAR(last()[Marker::Runner1].top, spot(3).first, 200) << "the runner from first stops at third";
    EXPECT_EQ(baseOf(last(), Marker::RightBox), 2) << "the batter stops at second";
    // value() gives an empty string when there are too few sounds, so a missing one fails the
    // check instead of stopping the program.
    EXPECT_EQ(hooks.played.value(1), "BuntOrTip.wav") << "the miss";

    reset();
    runnersOn({1, 2, 3});
    fly("BatterErrorFly3", "LF", 50, "E");
    for (Marker m : {Marker::Runner1, Marker::Runner2, Marker::Runner3})
        EXPECT_FALSE(last()[m].visible) << int(m);
    EXPECT_EQ(baseOf(last(), Marker::RightBox), 3) << "the advance ends as the batter reaches third";
}
