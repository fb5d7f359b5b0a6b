// The frame every play animation shares: the pace of a step, the forced runners of a walk, the
// home crowd's cheer, and every marker put back when the play has been shown.
#include "AnimationFixture.h"

using namespace animtest;

namespace {

// Adds nothing to the shared fixture; it gives the tests below a suite name of their own.
class AnimationFrame : public AnimationTest { };

} // namespace

TEST_F(AnimationFrame, EachStepPausesForTheAnimationSpeed)
{
    // The fixture starts at 1; at 2 each step is expected to pause for 0.11 seconds.
    play.GameAniSpeed2 = 2;
    animate("PitcherThrow");
    // Without any frame the loop below would check nothing and the test would pass.
    ASSERT_GT(frameCount(), 0);
    for (double pause : steps.pauses)
        EXPECT_DOUBLE_EQ(pause, 0.11);
}

TEST_F(AnimationFrame, ThePitchFliesFromThePitcherToTheBatterAndSoundsNothing)
{
    animate("PitcherThrow");
    // Taken from `start`, the copy animate() makes before it runs, since `field` is changed by the
    // animation.
    const MarkerState& pitcher = start[Marker::Pitcher];
    // 1095 twips down to the batter at 180 a step: 6 steps, each dropping the ball first.
    ASSERT_EQ(frameCount(), 6);
    EXPECT_EQ(steps.frames.front()[Marker::Ball].top, pitcher.top + 180);
    EXPECT_EQ(steps.frames.front()[Marker::Ball].left, pitcher.left + 600);
    // Six steps of 180 make 1080, so the ball stops 15 twips above the batter's place.
    EXPECT_EQ(last()[Marker::Ball].top, pitcher.top + 6 * 180);
    EXPECT_TRUE(hooks.played.isEmpty());
    EXPECT_FALSE(field[Marker::Ball].visible) << "the tail hides the ball";
}

TEST_F(AnimationFrame, AWalkMovesOnlyTheForcedRunners)
{
    // With runners on first and third, the batter forces the first one to second and the force
    // ends there, because second was empty. With the bases full, everyone moves up and the runner
    // from third comes home.
    const struct {
        std::initializer_list<int> on;
        int batter, first, second, third; // where each ends: a base, -1 hidden (scored), 9 no runner
    } cases[] = {
        {{}, 1, 9, 9, 9},
        {{2}, 1, 9, 2, 9},
        {{1, 3}, 1, 2, 9, 3},
        {{1, 2, 3}, 1, 2, 3, -1},
    };
    for (const auto& c : cases) {
        field = defaultField();
        setBatter(Marker::RightBox, 3);
        runnersOn(c.on);
        // Needed for each case: last() returns the first ending recorded, which would otherwise
        // still be that of the first case.
        steps = {};
        play.ResultCode = QStringLiteral("BB");
        animate("PitcherToCatcher");
        EXPECT_EQ(baseOf(last(), Marker::RightBox), c.batter);
        const int expected[] = {c.first, c.second, c.third};
        // A base without a runner is skipped because its marker is hidden and would read -1, the
        // same as a runner who scored.
        for (int base = 1; base <= 3; ++base)
            if (expected[base - 1] != 9)
                EXPECT_EQ(baseOf(last(), runnerLabel(base)), expected[base - 1])
                    << "runner on " << base << " with " << c.on.size() << " on";
    }
}

TEST_F(AnimationFrame, AWalkWithoutRunnerAnimationShowsOnlyThePitch)
{
    play.BaseRunnerAnimation = false;
    runnersOn({1, 2, 3});
    play.ResultCode = QStringLiteral("BB");
    animate("PitcherToCatcher");
    // Every frame is compared, not only the last, since a marker could move and be back in place
    // by the end.
    for (const FieldMarkers& frame : steps.frames)
        for (Marker m : {Marker::RightBox, Marker::Runner1, Marker::Runner2, Marker::Runner3})
            EXPECT_EQ(frame[m], start[m]);
}

TEST_F(AnimationFrame, TheHomeCrowdCheersTheVisitorsOuts)
{
    // The double play cheers even with no out recorded, the pitch alone never does, and the same
    // strikeout is silent when the home team bats.
    const struct {
        const char* name;
        Side batting;
        bool out;
        bool cheers;
    } cases[] = {
        {"PitcherThrow", Side::Visitor, true, false},
        {"DoublePlay", Side::Visitor, false, true},
        {"PitcherToCatcher", Side::Visitor, true, true},
        {"PitcherToCatcher", Side::Visitor, false, false},
        {"PitcherToCatcher", Side::Home, true, false},
    };
    for (const auto& c : cases) {
        field = defaultField();
        setBatter(Marker::RightBox, 3);
        steps = {};
        hooks.played.clear();
        // Scripted again for each case, so that no throw left over from one play decides the
        // sounds of the next.
        hooks.rolls = {30, 18};
        play.batting = c.batting;
        play.OutRecorded = c.out;
        play.ResultCode = QStringLiteral("K");
        play.PlayFielderPos = QStringLiteral("SS");
        animate(c.name);
        // The cheer has to be the last sound of the play, after any contact or catch.
        const bool cheered = !hooks.played.isEmpty() && hooks.played.last() == QLatin1String("CheerMed.wav");
        EXPECT_EQ(cheered, c.cheers) << c.name << " " << c.out;
        if (c.cheers)
            EXPECT_DOUBLE_EQ(steps.pauses.back(), 0.8) << "the crowd waits before it cheers";
    }
}

TEST_F(AnimationFrame, TheTailPutsEveryLabelBackOnItsSpotAndHidesTheBall)
{
    runnersOn({1, 2});
    play.ResultCode = QStringLiteral("2");
    play.PlayFielderPos = QStringLiteral("RF");
    play.HitPercent = 50;
    animate("ExtraBaseHit");
    // Makes sure that something was moved; otherwise the checks below would hold for a play that
    // did nothing.
    EXPECT_NE(last()[Marker::Runner1].top, start[Marker::Runner1].top) << "the runners moved during the play";
    // Ball is the end of the range, so this covers every marker that comes before it in the enum.
    // Only the places are compared, not whether the markers are visible.
    for (int k = 0; k < int(Marker::Ball); ++k) {
        EXPECT_EQ(field.markers[std::size_t(k)].top, start.markers[std::size_t(k)].top) << k;
        EXPECT_EQ(field.markers[std::size_t(k)].left, start.markers[std::size_t(k)].left) << k;
    }
    EXPECT_FALSE(field[Marker::Ball].visible);
    EXPECT_FALSE(field[Marker::Runner2].visible) << "a runner who scored stays hidden until the screen redraws";
}
