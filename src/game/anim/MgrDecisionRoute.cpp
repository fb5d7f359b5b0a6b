// A runner sent for an extra base: the outfielder's throw to the base while the runner races it,
// the sound of the outcome, then the runners behind the play advancing on the throw, or every
// runner taking a base more on the error.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/codes/ResultCodes.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/BuiltInSounds.h"
#include "state/game/AnimationMemory.h"

#include <cstdlib>

namespace {

// Sends the ball from an outfielder's spot to second, third or home while one runner label races
// it, then plays a sound chosen by the outcome. managerDecision sets MDTargetBase, StepCount and
// the leg pairs, and calls runnersBehindThePlay or extraBaseOnError only for the outcomes that
// move other runners. Both take their pace from the throw's StepCount, so they must run after it.
// Leg pairs and labels are lent between runners: SecondToThird may hold the way from third to
// home, and Runner3 may show the caption of the man from second or first.
constexpr int ThrowStep = 150;
// A ball thrown from below the base's top climbs only this much a step.
constexpr int ShortClimb = -75;
// The runner who is out runs this much slower than his slow factor.
constexpr double OutPace = 1.2;
// Used only for the scaling before the throw; the race itself uses OutPace for every target.
constexpr double OutPaceFromSecond = 1.35;
// The runners behind the play take this share of the throw's steps.
constexpr double BehindThePlayPasses = 1.33;
// Being below 1, it brings a runner in before the throw's step count is used up: with StepCount 10
// his leg is divided by 9.
constexpr double NextBasePace = 0.9;

// Keeps a rounded step count usable as a divisor. Only 0 is replaced; a negative count passes
// through unchanged.
int atLeastOne(int count)
{
    return count == 0 ? 1 : count;
}

} // namespace

// Needs StepCount and the leg pairs as the route before it left them, and overwrites both for the
// throw.
void PlayAnimator::managerDecision()
{
    const QString& outcome = play_.MgrDecisionOutcome;
    const bool out = outcome == QLatin1String("Out") || outcome == QLatin1String("Out*");
    const bool sacrificeFly = play_.ResultCode == ResultCode::OutfieldSacrificeFly;
    ball().visible = true;
    BallStepTop = ThrowStep;
    // Any position other than LF or CF, an empty one included, throws from right field.
    const QString& position = play_.PlayFielderPos;
    const MarkerState& outfielder = at(position == QLatin1String("LF") ? Marker::LeftField
            : position == QLatin1String("CF")                          ? Marker::CentreField
                                                                       : Marker::RightField);
    ball().left = outfielder.left;
    ball().top = outfielder.top;
    MDTargetBase = play_.MDRunnerTargetBase;

    // The steps of the route shown before this one, read here because StepCount is replaced by the
    // throw's own count further down.
    const int previous = atLeastOne(StepCount);
    if (Runner1On != 0)
        FirstToSecond
            = scaled(FirstToSecond, out ? previous * Runner1SlowFactor * OutPace : previous * Runner1FastFactor);
    if (Runner2On != 0)
        SecondToThird = scaled(
            SecondToThird, out ? previous * Runner2SlowFactor * OutPaceFromSecond : previous * Runner2FastFactor);

    // The throw: the base it goes to, the runner racing it and the pair he moves by.
    Pair base;
    Marker runner = Marker::Runner1;
    Pair* legs = &FirstToSecond;
    int n = 0;
    // Sets the ball's path to a base. The step count comes from the vertical distance alone and
    // the sideways distance is then shared over it: 1200 twips down and 1600 across give n = 8 and
    // BallStepLeft = 200. A distance that rounds to 0 steps still gets one, so the division holds.
    const auto aimAt = [&](Pair target, bool climbsShort) {
        base = target;
        n = atLeastOne(whole(std::abs(target.top - ball().top) / double(ThrowStep)));
        BallStepLeft = whole(double(target.left - ball().left) / n);
        if (climbsShort)
            BallStepTop = ball().top >= target.top ? ShortClimb : ThrowStep;
    };
    const bool runners = play_.BaseRunnerAnimation;
    switch (MDTargetBase) {
    case 2:
        placeOn(at(Marker::SecondBase), SecondBase);
        aimAt(SecondBase, true);
        // Replaces the FirstToSecond scaled above, so that the runner's pace follows this throw's
        // n. With n = 10 and a fast factor of 0.91 the divisor is 9.1, which brings him in ahead
        // of the ball; the slow factor 1.37 times 1.2 gives 16.44, which leaves him short.
        nextLeg(FirstToSecond, FirstBase, SecondBase, out ? n * Runner1SlowFactor * OutPace : n * Runner1FastFactor);
        break;
    case 3:
        placeOn(at(Marker::ThirdBase), ThirdBase);
        aimAt(ThirdBase, true);
        runner = Marker::Runner2;
        // On a sacrifice fly the racer is the man already on second, with his own pair. Otherwise
        // he is the man from first, so FirstToSecond is reused for his way from second to third.
        if (sacrificeFly) {
            legs = &SecondToThird;
            nextLeg(
                SecondToThird, SecondBase, ThirdBase, out ? n * Runner2SlowFactor * OutPace : n * Runner2FastFactor);
        } else {
            nextLeg(
                FirstToSecond, SecondBase, ThirdBase, out ? n * Runner1SlowFactor * OutPace : n * Runner1FastFactor);
            if (runners) {
                // The man from first is now drawn by the Runner2 label, so his caption moves
                // there. It must be copied before the Runner1 label is blanked.
                at(Marker::Runner2).caption = at(Marker::Runner1).caption;
                at(Marker::Runner1).caption = QStringLiteral(" ");
                at(Marker::Runner2).visible = true;
            }
        }
        break;
    case 4:
        // The distance is signed here, unlike in aimAt, so the ball must start above home plate.
        // BallStepTop keeps the ThrowStep set at the start.
        n = atLeastOne(whole(double(HomePlate.top - ball().top) / ThrowStep));
        base = HomePlate;
        BallStepLeft = whole(double(HomePlate.left - ball().left) / n);
        runner = Marker::Runner3;
        // SecondToThird carries the leg from third to home for this race, and the Runner3 label is
        // moved by it.
        legs = &SecondToThird;
        nextLeg(SecondToThird, ThirdBase, HomePlate, out ? n * Runner1SlowFactor * OutPace : n * Runner2FastFactor);
        if (runners) {
            // On a single the man sent home was drawn by Runner2, on a double by Runner1. After
            // any other result Runner3 keeps its own caption.
            if (play_.ResultCode == ResultCode::OutfieldSingle) {
                at(Marker::Runner3).caption = at(Marker::Runner2).caption;
                at(Marker::Runner2).caption = QStringLiteral(" ");
            } else if (play_.ResultCode == ResultCode::OutfieldDouble) {
                at(Marker::Runner3).caption = at(Marker::Runner1).caption;
                at(Marker::Runner1).caption = QStringLiteral(" ");
            }
            at(Marker::Runner3).visible = true;
        }
        break;
    default:
        // No target base (no result code that leads here lacks one): the throw is skipped.
        break;
    }
    // With no target n is still 0, and the earlier StepCount is kept.
    StepCount = n == 0 ? StepCount : n;
    MarkerState& racer = at(runner);
    // The ball moves sideways before the pause and vertically after it, so the runner's whole step
    // falls between the two halves of the ball's step.
    for (int step = 1; step <= n; ++step) {
        moveLeft(ball(), BallStepLeft);
        if (runners) {
            // The man going home is drawn by Runner3, so the Runner2 label is taken off the
            // picture.
            if (MDTargetBase == 4)
                at(Marker::Runner2).visible = false;
            // The top moves first and is tested before the left. Clearing the pair on arrival also
            // cancels this step's sideways move, and the runner stays put for the rest of the
            // throw.
            moveTop(racer, legs->top);
            if (arrived(racer, legs->top, base.top))
                *legs = {};
            moveLeft(racer, legs->left);
        }
        wait();
        moveTop(ball(), BallStepTop);
    }

    if (outcome == QLatin1String("Safe") || outcome == QLatin1String("Safe*"))
        sound(BuiltInSound::BaseSlide, SoundEvent::MDSafe);
    else if (out)
        sound(BuiltInSound::CatchBall1, SoundEvent::MDOut);
    else if (outcome == QLatin1String("Err") || outcome == QLatin1String("SafeErr"))
        sound(BuiltInSound::BuntOrTip, SoundEvent::Error);

    // Past this point n is not 0 and StepCount equals it, which the two advances below rely on
    // when they divide by StepCount.
    if (!runners || n == 0)
        return;
    // Only the starred outcomes and SafeErr move anyone else. Plain Safe, Out and Err end with
    // their sound.
    if (outcome == QLatin1String("Safe*") || outcome == QLatin1String("Out*"))
        runnersBehindThePlay(MDTargetBase == 3);
    else if (outcome == QLatin1String("SafeErr"))
        extraBaseOnError(MDTargetBase == 3);
}

// Legs are first laid out with a divisor of 1, as the full distance, and are cut into steps
// further down, once it is settled which runners move.
void PlayAnimator::runnersBehindThePlay(bool targetThree)
{
    const QString& code = play_.ResultCode;
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    if (targetThree) {
        Runner2On = play_.SideRunnerOnSecond ? 2 : 0;
        if (Runner2On != 0)
            nextLeg(SecondToThird, SecondBase, ThirdBase, 1);
        Runner1On = play_.SideRunnerOnFirst ? 1 : 0;
        if (Runner1On != 0) {
            nextLeg(FirstToSecond, FirstBase, SecondBase, 1);
            if (code == ResultCode::OutfieldSinglePlus || code == ResultCode::OutfieldSingle)
                r1.caption = batter().caption;
        }
    } else if (MDTargetBase == 4) {
        // The state is reset from the play's side runners, since the value left by the earlier
        // route no longer says who should run now.
        Runner2On = play_.SideRunnerOnSecond ? 2 : 0;
        if (Runner2On != 0) {
            nextLeg(SecondToThird, SecondBase, ThirdBase, 1);
            r2.caption = r1.caption;
        }
        // The batter is the man who runs on here. After a single he goes from first to second on
        // the Runner1 label, after a double from second to third on the Runner2 label.
        if (!play_.SideRunnerOnFirst) {
            Runner1On = 0;
        } else if (code == ResultCode::OutfieldSingle) {
            Runner1On = 1;
            nextLeg(FirstToSecond, FirstBase, SecondBase, 1);
            r1.caption = batter().caption;
        } else if (code == ResultCode::OutfieldDouble) {
            Runner2On = 2;
            nextLeg(SecondToThird, SecondBase, ThirdBase, 1);
            r2.caption = batter().caption;
            r2.visible = true;
            r1.visible = false;
        }
        // Must follow the chain above, because it can overrule it: with a side runner on second
        // but none on first, Runner1On was just set to 0 and becomes 1 again here.
        if (code == ResultCode::OutfieldSingle && play_.SideRunnerOnSecond) {
            Runner1On = 1;
            nextLeg(FirstToSecond, FirstBase, SecondBase, 1);
            r1.caption = batter().caption;
            r1.visible = true;
        }
    }
    if (Runner1On != 0)
        FirstToSecond = scaled(FirstToSecond, StepCount * NextBasePace);
    if (Runner2On != 0)
        SecondToThird = scaled(SecondToThird, StepCount * NextBasePace);
    // More passes than a leg needs: with StepCount 10 the leg takes about 9 steps and there are 13
    // passes. The arrival tests stop each runner for the rest.
    const int passes = whole(StepCount * BehindThePlayPasses);
    // Arrival by the left coordinate, in the direction of travel. With a step of -90 and a spot at
    // 4000, a left of 4050 is still on the way and 3960 has arrived.
    const auto arrivedAcross
        = [](int left, int stepLeft, int spotLeft) { return stepLeft < 0 ? left <= spotLeft : left >= spotLeft; };
    for (int pass = 1; pass <= passes; ++pass) {
        if (Runner1On == 1)
            moveTop(r1, FirstToSecond.top);
        if (Runner2On != 0)
            moveTop(r2, SecondToThird.top);
        // Reaching the base on either axis stops the runner. Steps are whole twips, so the two
        // axes need not get there on the same pass.
        if (Runner1On == 1
            && (arrived(r1, FirstToSecond.top, SecondBase.top)
                || arrivedAcross(r1.left, FirstToSecond.left, SecondBase.left)))
            FirstToSecond = {};
        if (Runner2On == 2
            && (arrived(r2, SecondToThird.top, ThirdBase.top)
                || arrivedAcross(r2.left, SecondToThird.left, ThirdBase.left)))
            SecondToThird = {};
        if (Runner1On == 1)
            moveLeft(r1, FirstToSecond.left);
        if (Runner2On != 0)
            moveLeft(r2, SecondToThird.left);
        wait();
    }
}

// The racer or the batter takes one base more. Leaves Runner2On at 3 for a runner on the Runner2
// label even when he is only bound for third.
void PlayAnimator::extraBaseOnError(bool targetThree)
{
    const QString& code = play_.ResultCode;
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    if (targetThree) {
        // The man who just reached third stays on the Runner2 label and runs home on the
        // SecondToThird pair.
        nextLeg(SecondToThird, ThirdBase, HomePlate, 1);
        Runner2On = 3;
        nextLeg(FirstToSecond, FirstBase, SecondBase, 1);
        if (code == ResultCode::OutfieldSinglePlus || code == ResultCode::OutfieldSingle) {
            Runner1On = 1;
            // Copy the caption before hiding the box. batter() picks the box by which one is
            // shown, so once the left-handed box is hidden it would return the right-handed one.
            r1.caption = batter().caption;
            batter().visible = false;
        }
    } else if (MDTargetBase == 4 && code == ResultCode::OutfieldDouble) {
        nextLeg(SecondToThird, SecondBase, ThirdBase, 1);
        Runner1On = 0;
        Runner2On = 3;
        r2.caption = batter().caption;
        r2.visible = true;
        batter().visible = false;
    } else if (MDTargetBase == 4 && code == ResultCode::OutfieldSingle) {
        r2.visible = false;
        nextLeg(FirstToSecond, FirstBase, SecondBase, 1);
        Runner1On = 1;
        Runner2On = 0;
        r1.caption = batter().caption;
        batter().visible = false;
        r1.visible = true;
    }
    // Both pairs are scaled even if one has no runner; the loop leaves a pair alone while its
    // runner's state is 0. With StepCount 10 a leg takes about 9 of the 10 passes.
    FirstToSecond = scaled(FirstToSecond, StepCount * NextBasePace);
    SecondToThird = scaled(SecondToThird, StepCount * NextBasePace);
    for (int pass = 1; pass <= StepCount; ++pass) {
        if (Runner1On != 0)
            moveTop(r1, FirstToSecond.top);
        if (Runner2On != 0)
            moveTop(r2, SecondToThird.top);
        if (targetThree) {
            if (Runner1On != 0 && arrived(r1, FirstToSecond.top, SecondBase.top))
                FirstToSecond = {};
            if (Runner2On == 3 && arrived(r2, SecondToThird.top, HomePlate.top))
                SecondToThird = {};
        } else if (MDTargetBase == 4) {
            if (Runner1On != 0 && arrived(r1, FirstToSecond.top, SecondBase.top))
                FirstToSecond = {};
            if (Runner2On != 0 && arrived(r2, SecondToThird.top, ThirdBase.top))
                SecondToThird = {};
        }
        if (Runner1On != 0)
            moveLeft(r1, FirstToSecond.left);
        if (Runner2On != 0)
            moveLeft(r2, SecondToThird.left);
        wait();
    }
}
