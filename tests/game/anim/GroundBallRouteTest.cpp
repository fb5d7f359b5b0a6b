// Balls on the ground: the roll to the fielder, the throw to first at each fielder's pace, the
// force and double plays with the pivot on the bag, the throw home, errors, bunts, and the
// runners moving on.
#include "AnimationFixture.h"

#include <map>

using namespace animtest;

namespace {

// The home team bats, so that no crowd's cheer follows the throws.
class GroundBallRoute : public AnimationTest {
protected:
    GroundBallRoute() { play.batting = Side::Home; }
    // Sets the fielder and both codes, then runs the play. HitPercent, Outs and SheetCode keep the
    // values the test gave them.
    void groundBall(const char* name, const char* fielder, const char* code = "G")
    {
        play.PlayFielderPos = QLatin1String(fielder);
        play.ResultCode = play.FieldingPlayCode = QLatin1String(code);
        animate(name);
    }
    // The sideways move of the ball between the last two frames, in twips: positive means to the
    // right, towards first. It needs at least two frames, as the index would wrap round with
    // fewer.
    int lastThrowStep() const
    {
        const auto& frames = steps.frames;
        return frames[frames.size() - 1][Marker::Ball].left - frames[frames.size() - 2][Marker::Ball].left;
    }
};

} // namespace

TEST_F(GroundBallRoute, AGroundOutToTheFirstBasemanIsNotThrown)
{
    hooks.rolls = {10, 20};
    groundBall("GroundOut", "1B");
    // The ball is hidden at the end because the first baseman holds it and nothing is thrown.
    EXPECT_FALSE(last()[Marker::Ball].visible);
    EXPECT_EQ(last()[Marker::FirstBase].top, spot(1).first) << "he takes the bag";
    // The bag is the place of the runner's label (4805, 7060), not the fielder's own (4445, 8050),
    // so he has to come down 360 twips and go 990 to the left.
    EXPECT_EQ(last()[Marker::FirstBase].left, spot(1).second);
    EXPECT_EQ(hooks.played, (QStringList{"BallHitSolid2.wav", "CatchBall2.wav"})) << "contact, then the catch";
}

TEST_F(GroundBallRoute, EachFielderThrowsToFirstAtHisOwnPace)
{
    // `step` is how far the ball moves sideways in one frame of the throw, so a larger number is a
    // harder throw.
    const struct {
        const char* name;
        const char* fielder;
        int step;
    } cases[] = {
        {"GroundOut", "3B", 240},
        {"GroundOut", "SS", 210},
        {"GroundOut", "2B", 180},
        {"GroundOut", "P", 210},
    };
    for (const auto& c : cases) {
        field = defaultField();
        setBatter(Marker::RightBox, 3);
        steps = {};
        groundBall(c.name, c.fielder);
        EXPECT_EQ(lastThrowStep(), c.step) << c.fielder;
        // Wider than the usual 200, since a throw that moves up to 240 twips a step can stop that
        // far short of the bag.
        EXPECT_EQ(baseOf(last(), Marker::Ball, 300), 1) << c.fielder << ": the throw ends at first";
    }
}

TEST_F(GroundBallRoute, AnInfieldSingleIsThrownTooLateAndTheBatterStopsAtFirst)
{
    // Slower than the same fielders' throws on a ground out: 105 against 210 for the shortstop,
    // 180 against 240 for the third baseman.
    for (const auto& [fielder, step] : {std::pair{"SS", 105}, std::pair{"3B", 180}}) {
        field = defaultField();
        setBatter(Marker::RightBox, 5);
        steps = {};
        // Clears handedBack as well; left set by the first fielder, it would make the check pass
        // for the second without proof.
        hooks = {};
        play.HitPercent = 60;
        groundBall("Single", fielder, "1");
        EXPECT_TRUE(hooks.handedBack) << fielder;
        EXPECT_EQ(lastThrowStep(), step) << fielder;
        EXPECT_EQ(baseOf(last(), Marker::RightBox), 1) << fielder;
        EXPECT_EQ(hooks.played.value(0), "BallHit2.wav") << "only the hit is heard at contact";
    }
}

TEST_F(GroundBallRoute, AnErrorOnTheGroundRollsPastTheFielderAndIsNotThrown)
{
    groundBall("BatterErrorGround", "SS", "E");
    const MarkerState& shortstop = start[Marker::ShortStop];
    // A smaller top is further out in the field, so the ball has gone beyond his starting place.
    EXPECT_LT(last()[Marker::Ball].top, shortstop.top) << "two steps past him";
    // The whole marker is compared, so the first baseman may neither move nor change in any other
    // way.
    EXPECT_EQ(last()[Marker::FirstBase], start[Marker::FirstBase]) << "nobody covers first";
    EXPECT_EQ(hooks.played.value(hooks.played.size() - 1), "BuntOrTip.wav");
}

TEST_F(GroundBallRoute, ABuntRollsHalfWayWithoutAGloveSound)
{
    play.SheetCode = ChartSheet::Bunt;
    groundBall("GroundOut", "3B");
    EXPECT_EQ(hooks.played.value(0), "BuntOrTip.wav");
    // Counted before the second play, which adds its sounds to the same list.
    EXPECT_EQ(hooks.played.size(), 2) << "contact and the closing catch, no glove on the throw";
    play.SheetCode = ChartSheet::Batter;
    // Kept here because `steps` is cleared before the full ground ball is run for comparison.
    const int buntSteps = frameCount();
    field = defaultField();
    setBatter(Marker::RightBox, 3);
    steps = {};
    groundBall("GroundOut", "3B");
    // Half the roll takes fewer steps, so with the same fielder the bunt has to come out shorter.
    EXPECT_LT(buntSteps, frameCount());
}

TEST_F(GroundBallRoute, RunnersMoveOnAfterAGroundOutThatAdvancesThemButNotAfterTheThirdOut)
{
    // Holds copies of the final fields, because clearing `steps` for the second case would destroy
    // the first ending.
    std::map<int, FieldMarkers> ends;
    // The two cases differ only in the outs, so any difference in the endings comes from them.
    for (int outs : {1, 3}) {
        field = defaultField();
        setBatter(Marker::RightBox, 3);
        runnersOn({2, 3});
        steps = {};
        play.Outs = outs;
        groundBall("GroundOut", "SS", "G*");
        ends[outs] = last();
    }
    // baseOf() measures from the start of the latest play; this works for both endings because
    // both began on the same default field.
    EXPECT_EQ(baseOf(ends[1], Marker::Runner2), 3) << "the runner from second reaches third";
    EXPECT_NE(baseOf(ends[3], Marker::Runner2), 3) << "not after the third out";
    // The two endings are compared with each other, so the distance he covers during the play
    // itself does not matter.
    EXPECT_GT(ends[1][Marker::Runner3].top, ends[3][Marker::Runner3].top + 500) << "the runner from third runs on";
}

TEST_F(GroundBallRoute, ADoublePlayStartedByTheShortstopWhoCoversHimself)
{
    runnersOn({1});
    // The fielder who takes the throw at second is the one who fielded the ball, so there is no
    // one to throw to.
    play.ForceThrowFielder = QStringLiteral("SS");
    hooks.rolls = {10, 20};
    groundBall("DoublePlay", "SS", "DP");
    // The shortstop steps on second (no throw, no pivot's catch) and relays to first.
    const auto onSecond = std::find_if(steps.frames.begin(), steps.frames.end(), [&](const FieldMarkers& frame) {
        return frame[Marker::ShortStop].top == spot(2).first && frame[Marker::ShortStop].left == spot(2).second;
    });
    EXPECT_NE(onSecond, steps.frames.end());
    EXPECT_EQ(last()[Marker::FirstBase].top, spot(1).first);
    // The relay from second moves 180 twips a step, slower than the 210 of his direct throw to
    // first.
    EXPECT_EQ(lastThrowStep(), 180);
    EXPECT_EQ(hooks.played, (QStringList{"BallHitSolid2.wav", "CatchBall2.wav"}));
}

TEST_F(GroundBallRoute, ADoublePlayStartedByTheThirdBaseman)
{
    runnersOn({1, 2});
    // One throw for each of the four sounds, in the order they are heard: 20 gives CatchBall2, 40
    // gives CatchBall3 and 1 gives CatchBall1.
    hooks.rolls = {10, 20, 40, 1};
    groundBall("DoublePlay", "3B", "DP");
    // Contact, his glove, the pivot's catch at second, the catch at first.
    EXPECT_EQ(hooks.played, (QStringList{"BallHitSolid2.wav", "CatchBall2.wav", "CatchBall3.wav", "CatchBall1.wav"}));
    EXPECT_EQ(last()[Marker::SecondBase].top, spot(2).first) << "the second baseman takes the bag";
    // During the relay the runner on first stays (he is out) while the runner from second runs on
    // to third.
    const FieldMarkers& before = steps.frames[std::size_t(frameCount() - 3)];
    // This frame is two before the last, during the relay; his marker must be the same there and
    // at the end.
    EXPECT_EQ(before[Marker::Runner1], last()[Marker::Runner1]);
    EXPECT_EQ(baseOf(last(), Marker::Runner2), 3);
}

TEST_F(GroundBallRoute, AForceAtHomeIsThrownUnlessTheCatcherFieldsIt)
{
    runnersOn({1, 2, 3});
    groundBall("PlayAtHome", "C", "G");
    // The wide limit makes the check stricter: the ball has to be more than 600 twips from each of
    // the four spots, and still visible, since a hidden one reads -1.
    EXPECT_EQ(baseOf(last(), Marker::Ball, 600), 0) << "the catcher keeps the ball";
    field = defaultField();
    setBatter(Marker::RightBox, 3);
    runnersOn({1, 2, 3});
    steps = {};
    groundBall("PlayAtHome", "2B", "G");
    // Base 4 is the catcher's starting place, where the throw has to arrive.
    EXPECT_EQ(baseOf(last(), Marker::Ball, 300), 4);
}

TEST_F(GroundBallRoute, TwoBaseThrowingErrorsCarryTheRunnersOn)
{
    runnersOn({1, 2, 3});
    // Stays set for the second half too, because only the field and the steps are renewed there.
    play.ErrorThrowPlay = QStringLiteral("PlayAtHome");
    groundBall("BatterErrorGround2", "SS", "E");
    EXPECT_NEAR(last()[Marker::Runner1].top, spot(3).first, 200) << "the runner from first turns second for third";
    // Hidden means that he scored; the runners from second and third both get home on the two
    // bases.
    EXPECT_EQ(baseOf(last(), Marker::Runner2), -1);
    EXPECT_EQ(baseOf(last(), Marker::Runner3), -1);
    EXPECT_EQ(hooks.played.value(hooks.played.size() - 1), "BuntOrTip.wav");

    play.BaseRunnerAnimation = false;
    field = defaultField();
    setBatter(Marker::RightBox, 3);
    runnersOn({1, 2, 3});
    steps = {};
    groundBall("BatterErrorGround2", "SS", "E");
    // He stays exactly as he started, although the same error brought him home above.
    EXPECT_EQ(last()[Marker::Runner3], start[Marker::Runner3]) << "without runner animation only the ball moves";
}
