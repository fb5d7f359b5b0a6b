// The pitch and what becomes of a pitch not put in play: the pitch to the catcher (with a steal
// of home racing it), a wild pitch or passed ball, a hit batter, a foul bunt.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/codes/ResultCodes.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/BuiltInSounds.h"
#include "state/game/AnimationMemory.h"

#include <cstdlib>

namespace {

// The pitch leaves the pitcher's label this far right of its left edge...
constexpr int PitchOffsetLeft = 600;
// ... and arrives this far right of the catcher's (or the batter's) left edge.
constexpr int PlateOffsetLeft = 650;
// Vertical twips per step. Each route divides its vertical distance by this to get its step count.
constexpr int PitchStep = 180;
// A pitch whose count comes to nothing still takes this many steps.
constexpr int ShortestPitch = 4;
// A wild pitch runs on past the catcher.
constexpr int StepsPastCatcher = 5;
// A hit batter is hit below the pitcher's top.
constexpr int HitBatterDrop = 120;
// Together with the step below, the ball rolls 7 x 150 = 1050 twips.
constexpr int FoulBuntSteps = 7;
constexpr int FoulBuntStep = 150;

// Each entry is an upper limit for the roll and the sound of that band.
constexpr SoundBands StrikeoutBands
    = {{15, BuiltInSound::Swing}, {40, BuiltInSound::Catcher1}, {50, BuiltInSound::BuntOrTip}};
constexpr SoundBands CatcherBands = {{25, BuiltInSound::Catcher1}, {50, BuiltInSound::Catcher2}};

} // namespace

// Must run before a route measures anything, because the step counts and sideways steps are taken
// from the ball's position. A positive value starts the ball lower and so shortens its way down.
void PlayAnimator::placeBallAtPitcher(int below)
{
    const MarkerState& pitcher = at(Marker::Pitcher);
    ball().top = pitcher.top + below;
    ball().left = pitcher.left + PitchOffsetLeft;
    ball().visible = true;
    BallStepTop = PitchStep;
}

// The step count comes from the batter's box, but the sideways aim is the catcher's spot. The ball
// is left visible where it ends.
void PlayAnimator::pitch()
{
    placeBallAtPitcher(0);
    // Rounds a half to the even count: 1170 twips give 6.5 and so 6 steps, 1350 give 7.5 and so 8.
    StepCount = whole(double(batterRightFirst().top - ball().top) / PitchStep);
    if (StepCount == 0)
        StepCount = ShortestPitch;
    BallStepLeft = whole(double(at(Marker::Catcher).left + PlateOffsetLeft - ball().left) / StepCount);
    for (int step = 1; step <= StepCount; ++step) {
        moveTop(ball(), PitchStep);
        wait();
        moveLeft(ball(), BallStepLeft);
    }
}

// Ends by hiding the ball, unlike pitch. StepCount is set here for the whole route.
void PlayAnimator::pitcherToCatcher()
{
    placeBallAtPitcher(0);
    // The floor of 1 also catches a negative distance, not only one that rounds to 0.
    const int n = std::max(1, whole(double(at(Marker::Catcher).top - ball().top) / PitchStep));
    StepCount = n;
    BallStepLeft = whole(double(at(Marker::Catcher).left + PlateOffsetLeft - ball().left) / n);
    // The runner is moved only if runner animation is on; otherwise the pitch is shown alone.
    const bool stealOfHome = play_.StealTarget == QLatin1String("H") && play_.BaseRunnerAnimation;
    // A larger divisor means a slower runner. With n = 10 and the initial factors, a stolen base
    // divides the leg by 9.1, so he beats the pitch, while any other result divides it by about
    // 18.5, so he is little more than halfway.
    if (stealOfHome)
        ThirdToHome = scaled(ThirdToHome,
            play_.ResultCode != ResultCode::StolenBase ? n * Runner3SlowFactor * 1.35 : n * Runner3FastFactor);
    MarkerState& runner = at(Marker::Runner3);
    for (int step = 1; step <= n; ++step) {
        moveTop(ball(), PitchStep);
        if (stealOfHome) {
            moveTop(runner, ThirdToHome.top);
            if (arrived(runner, ThirdToHome.top, HomePlate.top)) {
                // He is hidden rather than stopped: ThirdToHome is not cleared, and the unseen
                // label moves on with the remaining steps.
                runner.visible = false;
                Runner3On = 0;
            }
            moveLeft(runner, ThirdToHome.left);
        }
        wait();
        moveLeft(ball(), BallStepLeft);
    }
    // Rolled whether or not the built-in sounds are on. Built-in sounds take precedence over the
    // user's.
    const int roll = roll50();
    const bool strikeout = play_.ResultCode == ResultCode::Strikeout;
    if (play_.GameSounds)
        playBuiltIn(bandFile(strikeout ? StrikeoutBands : CatcherBands, roll));
    else if (play_.UserGamePlaySounds)
        playUser(strikeout ? SoundEvent::SO : SoundEvent::BB);
    ball().visible = false;
}

void PlayAnimator::wildPitch()
{
    placeBallAtPitcher(0);
    // A catcher 1080 twips below the ball gives 6 + 5 = 11 steps. The sideways distance is shared
    // over all 11, so the ball is still drifting as it passes him.
    int n = whole(double(at(Marker::Catcher).top - ball().top) / PitchStep) + StepsPastCatcher;
    if (n == 0)
        n = 1;
    StepCount = n;
    BallStepLeft = whole(double(at(Marker::Catcher).left + PlateOffsetLeft - ball().left) / n);
    for (int step = 1; step <= n; ++step) {
        moveTop(ball(), PitchStep);
        wait();
        moveLeft(ball(), BallStepLeft);
        // The step on which the ball reaches the catcher's top, step 6 of 11 in the example above.
        if (step == n - StepsPastCatcher)
            sound(BuiltInSound::BuntOrTip, SoundEvent::WPOrPB);
    }
    if (!play_.BaseRunnerAnimation)
        return;
    // The runners start only after the ball has finished, and get as many passes as it had steps.
    // With n = 11 a leg is divided by 9.9, so it fits within the 11 passes.
    const double divisor = n * 0.9;
    FirstToSecond = scaled(FirstToSecond, divisor);
    SecondToThird = scaled(SecondToThird, divisor);
    ThirdToHome = scaled(ThirdToHome, divisor);
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    for (int pass = 1; pass <= n; ++pass) {
        moveRunnersTop();
        // Arrivals are tested between the top and left moves, so that a cleared pair also cancels
        // this pass's sideways step.
        if (Runner1On == 1 && arrived(r1, FirstToSecond.top, SecondBase.top))
            FirstToSecond = {};
        if (Runner2On == 2 && arrived(r2, SecondToThird.top, ThirdBase.top))
            SecondToThird = {};
        if (Runner3On == 3 && arrived(r3, ThirdToHome.top, HomePlate.top)) {
            r3.visible = false;
            Runner3On = 0;
        }
        moveRunnersLeft();
        wait();
    }
}

// Aims at the batter's box, preferring the right-handed one, not at the catcher.
void PlayAnimator::hitBatter()
{
    placeBallAtPitcher(HitBatterDrop);
    const MarkerState& target = batterRightFirst();
    const int n = std::max(1, whole(double(target.top - ball().top) / PitchStep));
    StepCount = n;
    BallStepLeft = whole(double(target.left + PlateOffsetLeft - ball().left) / n);
    for (int step = 1; step <= n; ++step) {
        moveTop(ball(), PitchStep);
        wait();
        moveLeft(ball(), BallStepLeft);
    }
    sound(BuiltInSound::Thunk, SoundEvent::HBP);
    ball().visible = false;
}

// The ball starts from wherever the route before left it, so it must already have been placed. It
// moves only sideways.
void PlayAnimator::buntFoul()
{
    ball().visible = true;
    BallStep = FoulBuntStep;
    sound(BuiltInSound::BuntOrTip, SoundEvent::Bunt);
    StepCount = FoulBuntSteps;
    // Away to the right when the left-handed box is shown, else to the left.
    const int toward = at(Marker::LeftBox).visible ? FoulBuntStep : -FoulBuntStep;
    for (int step = 1; step <= FoulBuntSteps; ++step) {
        moveLeft(ball(), toward);
        wait();
    }
}
