// Pitches not put in play: the pitch to the catcher and its sounds, a steal of home racing it, a
// wild pitch, a hit batter, a foul bunt.
#include "AnimationFixture.h"

using namespace animtest;

namespace {

// Adds no helpers to the fixture. The tests that loop therefore clear by hand what they read back:
// the played sounds, and where frames matter the field and the steps.
class PitchRoutes : public AnimationTest { };

} // namespace

TEST_F(PitchRoutes, ThePitchToTheCatcherSoundsByTheResultAndTheThrow)
{
    // Pairs of rolls mark the limits. A strikeout swings up to 15, sounds the catcher from 16 to
    // 40 and a tip from 41; a walk changes catcher sounds between 25 and 26, and a steal shares
    // the walk's upper sound.
    const struct {
        const char* code;
        int roll;
        const char* sound;
    } cases[] = {
        {"K", 15, "Swing.wav"},
        {"K", 16, "Catcher1.wav"},
        {"K", 40, "Catcher1.wav"},
        {"K", 41, "BuntOrTip.wav"},
        {"BB", 25, "Catcher1.wav"},
        {"BB", 26, "Catcher2.wav"},
        {"SB", 26, "Catcher2.wav"},
    };
    play.BaseRunnerAnimation = false;
    for (const auto& c : cases) {
        hooks.played.clear();
        hooks.rolls = {c.roll};
        play.ResultCode = QLatin1String(c.code);
        animate("PitcherToCatcher");
        EXPECT_EQ(hooks.played, QStringList{c.sound}) << c.code << " " << c.roll;
    }
    play.GameSounds = false;
    play.UserGamePlaySounds = true;
    userSounds.SoundVisitorSO = QStringLiteral("whiff.wav");
    userSounds.SoundVisitorBB = QStringLiteral("ball four.wav");
    // A missed bunt has no user sound of its own here and takes the walk's.
    for (const char* code : {"K", "BB", "BuntMiss"}) {
        hooks.played.clear();
        play.ResultCode = QLatin1String(code);
        animate("PitcherToCatcher");
        EXPECT_EQ(hooks.played.value(0), code == QLatin1String("K") ? "whiff.wav" : "ball four.wav") << code;
    }
}

TEST_F(PitchRoutes, AStolenHomeReachesThePlateAndARunnerThrownOutFallsShort)
{
    // The target "H" sends the runner from third during the pitch; the result code then decides
    // whether he gets there.
    play.StealTarget = QStringLiteral("H");
    play.GameSounds = false;
    for (const char* code : {"SB", "CS"}) {
        field = defaultField();
        setBatter(Marker::RightBox, 3);
        runnersOn({3}, 3);
        // Empties the recorder in place, so the pointer in hooks stays good and last() can't
        // return a frame of the previous case.
        steps = {};
        play.ResultCode = QLatin1String(code);
        animate("PitcherToCatcher");
        if (code == QLatin1String("SB")) {
            EXPECT_FALSE(last()[Marker::Runner3].visible) << "he disappears on the plate";
        } else {
            EXPECT_TRUE(last()[Marker::Runner3].visible);
            EXPECT_LT(last()[Marker::Runner3].top, spot(4).first - 200) << "short of the plate";
        }
    }
}

TEST_F(PitchRoutes, AWildPitchRunsPastTheCatcherAndEveryRunnerMovesUp)
{
    runnersOn({1, 2, 3});
    animate("WPOrPB");
    // 1530 twips to the catcher at 180 a step: 8.5, a half going to the even 8; then 5 steps past
    // him, and as many passes for the runners.
    ASSERT_EQ(frameCount(), 26);
    // Frame 12 is the ball's last step. At 180 a step throughout, 13 steps make 2340 twips, 810
    // beyond the catcher's 1530.
    EXPECT_GT(steps.frames[12][Marker::Ball].top, start[Marker::Catcher].top + 700);
    EXPECT_EQ(hooks.played, QStringList{"BuntOrTip.wav"});
    EXPECT_EQ(baseOf(last(), Marker::Runner1), 2);
    EXPECT_EQ(baseOf(last(), Marker::Runner2), 3);
    EXPECT_EQ(baseOf(last(), Marker::Runner3), -1);
}

TEST_F(PitchRoutes, AWildPitchWithoutRunnerAnimationMovesTheBallOnly)
{
    play.BaseRunnerAnimation = false;
    runnersOn({1, 2, 3});
    animate("WPOrPB");
    // The ball's 8 + 5 steps alone, half of the 26 passes taken when the runners move too.
    EXPECT_EQ(frameCount(), 13);
    for (Marker m : {Marker::Runner1, Marker::Runner2, Marker::Runner3})
        EXPECT_EQ(last()[m], start[m]);
}

TEST_F(PitchRoutes, AHitBatterIsHitInHisBoxAndWalksToFirst)
{
    setBatter(Marker::LeftBox, 3);
    play.ResultCode = QStringLiteral("HBP");
    animate("HBP");
    const MarkerState& box = start[Marker::LeftBox];
    // Finds the first frame in which the ball is within one step of 180 twips from the box, or
    // past it.
    const auto ballReaches = std::find_if(steps.frames.begin(), steps.frames.end(),
        [&](const FieldMarkers& frame) { return frame[Marker::Ball].top >= box.top - 180; });
    ASSERT_NE(ballReaches, steps.frames.end());
    EXPECT_NEAR((*ballReaches)[Marker::Ball].left, box.left + 650, 200) << "the ball flies to the left-handed box";
    EXPECT_EQ(hooks.played.value(0), "thunk.wav");
    // The batter keeps his box's label, so the LeftBox marker itself is the one that ends on
    // first.
    EXPECT_EQ(baseOf(last(), Marker::LeftBox), 1);
}

TEST_F(PitchRoutes, AFoulBuntRollsSevenStepsTowardTheBattersSide)
{
    for (Marker box : {Marker::LeftBox, Marker::RightBox}) {
        field = defaultField();
        setBatter(box, 3);
        field[Marker::Ball].visible = true;
        steps = {};
        hooks.played.clear();
        animate("BuntFoul");
        ASSERT_EQ(frameCount(), 7);
        // Seven steps of 150 twips make 1050, to the right for the left-hand box and to the left
        // for the other.
        EXPECT_EQ(last()[Marker::Ball].left - start[Marker::Ball].left, box == Marker::LeftBox ? 1050 : -1050);
        EXPECT_EQ(hooks.played, QStringList{"BuntOrTip.wav"});
    }
}
