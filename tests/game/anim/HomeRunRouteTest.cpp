// Home runs: the flight out of the park by the hit's throw, the second line of the call, the
// trot round the bases and the crowd once the ball is gone.
#include "AnimationFixture.h"

using namespace animtest;

namespace {

class HomeRunRoute : public AnimationTest {
protected:
    void homeRun(const char* fielder, int hitPercent)
    {
        play.PlayFielderPos = QLatin1String(fielder);
        play.HitPercent = hitPercent;
        play.ResultCode = QStringLiteral("HR");
        animate("HomeRun");
    }
    void reset(int batterRating = 3)
    {
        field = defaultField();
        setBatter(Marker::RightBox, batterRating);
        steps = {};
        hooks = {};
        hooks.steps = &steps;
    }
};

} // namespace

TEST_F(HomeRunRoute, TheHitsThrowChoosesThePathOutOfThePark)
{
    const struct {
        const char* fielder;
        int hitPercent;
        int climb; // on the first step: 0 for an arched path
        int sideways; // the sign of the ball's first move across
    } cases[] = {{"LF", 70, 0, -1}, {"LF", 71, 140, -1}, {"LF", 80, 140, -1}, {"LF", 81, 178, -1}, {"CF", 79, 0, -1},
        {"CF", 80, 178, -1}, {"RF", 71, 140, 1}};
    play.BaseRunnerAnimation = false;
    for (const auto& c : cases) {
        reset();
        homeRun(c.fielder, c.hitPercent);
        const FieldMarkers& first = steps.frames.front();
        EXPECT_EQ(start[Marker::Ball].top - first[Marker::Ball].top, c.climb) << c.fielder << " " << c.hitPercent;
        const int across = steps.frames[1][Marker::Ball].left - first[Marker::Ball].left;
        EXPECT_EQ(across > 0 ? 1 : -1, c.sideways) << c.fielder << " " << c.hitPercent;
        EXPECT_FALSE(field[Marker::Ball].visible);
    }
}

TEST_F(HomeRunRoute, AGrandSlamBringsEveryRunnerHomeAndAFastBatterToo)
{
    for (const auto& [rating, batterHome] : {std::pair{5, true}, std::pair{3, false}}) {
        reset(rating);
        runnersOn({1, 2, 3});
        homeRun("CF", 50);
        for (Marker m : {Marker::Runner1, Marker::Runner2, Marker::Runner3})
            EXPECT_FALSE(last()[m].visible) << int(m);
        EXPECT_EQ(!last()[Marker::RightBox].visible, batterHome) << "run rating " << rating;
        // The runners disappear at the plate in the order they stood: third, second, first.
        const auto scored = [&](Marker m) {
            return std::find_if(steps.frames.begin(), steps.frames.end(), [&](const FieldMarkers& frame) {
                return !frame[m].visible;
            }) - steps.frames.begin();
        };
        EXPECT_LT(scored(Marker::Runner3), scored(Marker::Runner2));
        EXPECT_LT(scored(Marker::Runner2), scored(Marker::Runner1));
    }
}

TEST_F(HomeRunRoute, TheSecondLineIsWrittenTwoStepsBeforeTheBallLeavesAndTheCrowdReactsOnce)
{
    runnersOn({1});
    homeRun("LF", 50);
    EXPECT_EQ(hooks.narrated, 1);
    EXPECT_EQ(hooks.crowdCalls, std::vector<bool>{false});
    EXPECT_TRUE(hooks.resultSound) << "the crowd's reaction is the result's sound";
    const int passesToGo = frameCount() - hooks.narratedAtFrame;
    // Flight of n passes in 3.5 n: written in pass n - 2.
    const int flight = int(std::lround(frameCount() / 3.5));
    EXPECT_EQ(passesToGo, frameCount() - (flight - 3));
}

TEST_F(HomeRunRoute, AHomeTeamHomeRunMayBeCheeredAtContact)
{
    play.batting = Side::Home;
    for (const auto& [roll, sound, crowdCheered] :
        {std::tuple{30, "hitcrowdcheer2.wav", true}, std::tuple{31, "BallHitSolid1.wav", false}}) {
        reset();
        hooks.rolls = {roll};
        homeRun("RF", 50);
        EXPECT_EQ(hooks.played.value(0), sound);
        EXPECT_EQ(hooks.crowdCalls, std::vector<bool>{crowdCheered}) << "the crowd knows whether it has cheered";
    }
}

TEST_F(HomeRunRoute, WithoutRunnerAnimationTheBallFliesAloneAndTheCrowdWaitsForTheResultSound)
{
    play.BaseRunnerAnimation = false;
    runnersOn({1});
    homeRun("CF", 90);
    EXPECT_TRUE(hooks.crowdCalls.empty());
    EXPECT_FALSE(hooks.resultSound);
    EXPECT_EQ(hooks.narrated, 1);
    EXPECT_EQ(last()[Marker::Runner1], start[Marker::Runner1]);
}
