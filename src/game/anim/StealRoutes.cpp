// A steal of second or third (the catcher's throw while the runner races it, the outcome's
// sound, the crowd, the runners moving on after an error) and a pickoff throw.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/BuiltInSounds.h"
#include "state/game/AnimationMemory.h"

namespace {

// Shows a catcher's throw against a runner stealing second or third, and a pickoff throw to the
// base a runner stands on. steal moves ball and runner in step, plays the outcome's sound, lets
// stealCrowd react and, after an error, hands its step count to stealErrorAdvance. That last part
// relies on the runner states steal has set, 2 for the man now at second and 3 for the man now at
// third. pickOff stands apart and moves only the ball, after one shift of the runner's label for
// his lead.
constexpr int ThrowStep = 180;
// The catcher's throw reaches the base this far right of its spot.
constexpr int BagOffsetLeft = 650;
// A throw with an error runs on past the base.
constexpr int StepsPastBase = 4;
// Multiplies the slow factor of a runner caught at second. With n = 10 and 1.37 the divisor is
// 16.44, so he has covered about 61 percent of the way when the throw ends.
constexpr double OutPaceToSecond = 1.2;
constexpr double OutPaceToThird = 1.35;
constexpr double CrowdPause = 0.8;
constexpr double StepSeconds = 0.055;
constexpr double NextBasePace = 0.9;
constexpr double AdvancePasses = 1.33;
constexpr int PitchOffsetLeft = 600;

constexpr SoundBands SafeBands
    = {{15, BuiltInSound::BaseSlide}, {30, BuiltInSound::BaseSlide}, {50, BuiltInSound::CatchBall2}};
constexpr SoundBands OutBands = {{15, BuiltInSound::BaseSlide}, {50, BuiltInSound::CatchBall2}};
constexpr SoundBands CheerBands = {{25, BuiltInSound::CheerMed}, {50, BuiltInSound::CrowdCheering}};
// The null bands stand for silence, so the crowd groans only on the middle rolls.
constexpr SoundBands GroanBands = {{13, nullptr}, {35, BuiltInSound::CrowdDown}, {50, nullptr}};

// Only 0 is raised to 1; a negative count stays negative and the throw loop is then skipped.
int atLeastOne(int count)
{
    return count == 0 ? 1 : count;
}

// The runner's lead off his base before a pickoff throw, by the throw the play left.
int pickoffLead(int workRoll)
{
    // 39 gives 450, 40 and 75 give 630, and 76 gives 300.
    if (workRoll < 40)
        return 450;
    return workRoll <= 75 ? 630 : 300;
}

} // namespace

// The throw starts from the ball's present position, which must have been set before.
void PlayAnimator::steal()
{
    const bool out = name() == QLatin1String("SBOut");
    const bool safeError = name() == QLatin1String("SBSafeError");
    const QString& target = play_.StealTarget;
    const bool ofSecond = target == QLatin1String("2");
    const bool ofThird = target == QLatin1String("3");
    ball().visible = true;
    BallStepTop = ThrowStep;
    // Stays 0 for any target but second or third. The throw is then skipped, only the sounds
    // follow, and the advance on an error is barred.
    int n = 0;
    if (ofSecond || ofThird) {
        const Pair base = ofSecond ? SecondBase : ThirdBase;
        // The throw goes up the picture, so the distance is ball minus base: 1800 twips give 10
        // steps, or 14 with an error. The extra steps are added before the sideways step is worked
        // out, which spreads that distance over all 14.
        n = whole(double(ball().top - base.top) / ThrowStep);
        if (safeError)
            n += StepsPastBase;
        n = atLeastOne(n);
        StepCount = n;
        BallStepLeft = whole(double(base.left + BagOffsetLeft - ball().left) / n);
        // Third is covered by the third baseman. Second is covered by the shortstop while the
        // left-handed box is shown, else by the second baseman.
        MarkerState& cover = ofThird      ? at(Marker::ThirdBase)
            : at(Marker::LeftBox).visible ? at(Marker::ShortStop)
                                          : at(Marker::SecondBase);
        placeOn(cover, base);
        // A reference, so clearing it on arrival stops the runner in the shared pair itself.
        Pair& legs = ofSecond ? FirstToSecond : SecondToThird;
        if (ofSecond)
            nextLeg(legs, FirstBase, SecondBase, out ? n * Runner1SlowFactor * OutPaceToSecond : n * Runner1FastFactor);
        else
            nextLeg(legs, SecondBase, ThirdBase, out ? n * Runner2SlowFactor * OutPaceToThird : n * Runner2FastFactor);
        MarkerState& runner = at(ofSecond ? Marker::Runner1 : Marker::Runner2);
        for (int step = 1; step <= n; ++step) {
            moveLeft(ball(), BallStepLeft);
            if (play_.BaseRunnerAnimation) {
                // Top, then the arrival test, then left: on arrival the cleared pair also cancels
                // the sideways part of this step.
                moveTop(runner, legs.top);
                if (arrived(runner, legs.top, base.top))
                    legs = {};
                moveLeft(runner, legs.left);
                (ofSecond ? Runner1On : Runner2On) = ofSecond ? 2 : 3;
            }
            wait();
            moveTop(ball(), -ThrowStep);
        }
        ball().visible = false;
    }

    if (play_.GameSounds) {
        const int roll = roll50();
        // A safe steal with an error has no bands of its own and takes the fixed sound.
        playBuiltIn(out                             ? bandFile(OutBands, roll)
                : name() == QLatin1String("SBSafe") ? bandFile(SafeBands, roll)
                                                    : BuiltInSound::BuntOrTip);
    } else if (play_.UserGamePlaySounds) {
        playUser(out ? SoundEvent::CS : name() == QLatin1String("SBSafe") ? SoundEvent::SB : SoundEvent::Error);
    }
    stealCrowd();
    if (safeError && play_.BaseRunnerAnimation && n > 0)
        stealErrorAdvance(n);
}

// The crowd sides with the home team. It cheers when a visitor is caught or a home runner is safe,
// may groan when a home runner is caught, and stays silent when a visitor is safe.
void PlayAnimator::stealCrowd()
{
    const bool out = name() == QLatin1String("SBOut");
    const bool safe = name() == QLatin1String("SBSafe") || name() == QLatin1String("SBSafeError");
    // Both are needed: the pointer is dereferenced below, and with the setting on but no sounds
    // present the crowd stays silent.
    const bool userSounds = play_.UserGamePlaySounds && play_.userSounds;
    const auto cheer = [&] {
        const int roll = roll50();
        if (!play_.UserGamePlaySounds)
            playBuiltIn(bandFile(CheerBands, roll));
        else if (userSounds)
            hooks_.playFile(userSound(*play_.userSounds, Side::Home, SoundEvent::GoodPlay));
    };
    if (play_.visitorsBatting() && out) {
        waitSeconds(CrowdPause);
        cheer();
    } else if (!play_.visitorsBatting() && out) {
        waitSeconds(CrowdPause);
        const int roll = roll50();
        // Tested before the choice of sound, so that a silent band also mutes the user's file.
        if (!bandFile(GroanBands, roll))
            return;
        if (!play_.UserGamePlaySounds)
            playBuiltIn(BuiltInSound::CrowdDown);
        else if (userSounds)
            hooks_.playFile(userSound(*play_.userSounds, Side::Visitor, SoundEvent::GoodPlay));
    } else if (!play_.visitorsBatting() && safe) {
        cheer();
    }
}

// A stolen base with an error on the throw: the runner who stole goes on a base, a runner
// behind him runs two, a runner ahead of him scores.
void PlayAnimator::stealErrorAdvance(int n)
{
    // Changes the shared pause, so it applies to every wait that follows until StepDelay is set
    // again.
    StepDelay = play_.GameAniSpeed2 * StepSeconds;
    const double d = n * NextBasePace;
    const bool ofThird = play_.StealTarget == QLatin1String("3");
    // After a steal of second this is the stealer's next leg, run on the Runner1 label with the
    // FirstToSecond pair.
    nextLeg(FirstToSecond, SecondBase, ThirdBase, d);
    // After a steal of third the stealer is on the Runner2 label, so SecondToThird takes him home.
    // After a steal of second it is a man already on third who goes home, on his own pair.
    if (ofThird)
        nextLeg(SecondToThird, ThirdBase, HomePlate, d);
    else
        nextLeg(ThirdToHome, ThirdBase, HomePlate, d);
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    // With n = 14 a leg is divided by 12.6 and there are 19 passes, 18.62 rounded, so one base
    // fits with some to spare.
    const int passes = whole(n * AdvancePasses);
    for (int pass = 1; pass <= passes; ++pass) {
        moveRunnersTop();
        if (ofThird) {
            // His state goes from 1 to 2 at second, and only then can the test for third apply to
            // him.
            if (Runner1On == 1 && arrived(r1, FirstToSecond.top, SecondBase.top)) {
                nextLeg(FirstToSecond, SecondBase, ThirdBase, d);
                Runner1On = 2;
            } else if (Runner1On == 2 && arrived(r1, FirstToSecond.top, ThirdBase.top)) {
                FirstToSecond = {};
            }
            // State 3 was given to the stealer by steal. At home he is hidden and taken off the
            // bases.
            if (Runner2On == 3 && arrived(r2, SecondToThird.top, HomePlate.top)) {
                r2.visible = false;
                Runner2On = 0;
            }
        } else if (Runner1On == 2 && arrived(r1, FirstToSecond.top, ThirdBase.top)) {
            FirstToSecond = {};
            Runner1On = 3;
        }
        if (Runner3On == 3 && arrived(r3, ThirdToHome.top, HomePlate.top)) {
            r3.visible = false;
            Runner3On = 0;
        }
        moveRunnersLeft();
        wait();
    }
}

// StealTarget names the base the runner is leaning toward, so the throw goes to the one before it:
// 2 means first, 3 means second and H means third.
void PlayAnimator::pickOff()
{
    const MarkerState& pitcher = at(Marker::Pitcher);
    ball().top = pitcher.top;
    ball().left = pitcher.left + PitchOffsetLeft;
    ball().visible = true;
    BallStepTop = ThrowStep;
    const int lead = pickoffLead(memory_.WorkRoll);
    const QString& target = play_.StealTarget;
    if (target == QLatin1String("2")) {
        placeOn(at(Marker::FirstBase), FirstBase);
        // First lies across from the pitcher, so the steps are counted sideways and the vertical
        // distance is shared over them: 1800 across gives 10 steps, and 250 of height gives 25 a
        // step, the reverse of the throw to second.
        const int n = whole(double(FirstBase.left - ball().left) / ThrowStep);
        // The lead is taken once, before the ball moves. It goes left from first and second, and
        // right from third.
        moveLeft(at(Marker::Runner1), -lead);
        StepCount = atLeastOne(n);
        ThrowStepTop = whole(double(FirstBase.top - ball().top) / StepCount);
        for (int step = 1; step <= StepCount; ++step) {
            moveTop(ball(), ThrowStepTop);
            wait();
            moveLeft(ball(), ThrowStep);
        }
    } else if (target == QLatin1String("3")) {
        placeOn(at(Marker::SecondBase), SecondBase);
        const int n = whole(double(ball().top - SecondBase.top) / ThrowStep);
        moveLeft(at(Marker::Runner2), -lead);
        StepCount = atLeastOne(n);
        BallStepLeft = whole(double(SecondBase.left + BagOffsetLeft - ball().left) / StepCount);
        for (int step = 1; step <= StepCount; ++step) {
            moveLeft(ball(), BallStepLeft);
            wait();
            moveTop(ball(), -ThrowStep);
        }
    } else if (target == QLatin1String("H")) {
        placeOn(at(Marker::ThirdBase), ThirdBase);
        const int n = whole(double(ball().left - ThirdBase.left) / ThrowStep);
        moveLeft(at(Marker::Runner3), lead);
        StepCount = atLeastOne(n);
        ThrowStepTop = whole(double(ThirdBase.top - ball().top) / StepCount);
        for (int step = 1; step <= StepCount; ++step) {
            moveTop(ball(), ThrowStepTop);
            wait();
            moveLeft(ball(), -ThrowStep);
        }
    }
    const int roll = roll50();
    if (play_.GameSounds)
        playBuiltIn(bandFile(CatchBands, roll));
    else if (play_.UserGamePlaySounds)
        playUser(SoundEvent::PK);
    // The crowd reacts only when the home side is batting, and then with the groan bands.
    if (play_.visitorsBatting())
        return;
    const int crowdRoll = roll50();
    waitSeconds(CrowdPause);
    playBuiltIn(bandFile(GroanBands, crowdRoll));
}
