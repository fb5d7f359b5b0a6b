// The second legs of a ground ball other than the throw to first: the play at second with the
// pivot man on the bag, the relay that completes a double play, the throw home; and the runners'
// advance after a two-base throwing error.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/seams/AnimationPlay.h"

#include <cstdlib>

namespace {

// Twips per step. playAtSecond() uses it only to fix the number of steps, while the relay and the
// throw home also move the ball by exactly this much each step.
constexpr int ThrowStep = 180;
// A throw's batter slows by a tenth at each step while the play is made on another runner.
constexpr double BatterSlowing = 0.9;

// How much of his increment each runner moves per step of a throw to second: the shortstop to
// the second baseman (A), the second baseman to the shortstop (B), anyone else to the second
// baseman (C).
struct RunnerFractions {
    double first;
    double second;
    double third;
};
constexpr RunnerFractions ThrowA{0.5, 0.5, 0.5};
// The zero keeps the runner from first where he is during this throw, while the other two move on.
constexpr RunnerFractions ThrowB{0, 0.7, 0.7};
constexpr RunnerFractions ThrowC{0.25, 0.5, 0.3};

// Replaces only a zero, because the count is used as a divisor for the increments. Other values
// pass through unchanged.
int atLeastOne(int count)
{
    return count == 0 ? 1 : count;
}

} // namespace

// Picks the man who covers second from the fielder who has the ball (position) and the pivot
// (ForceThrowFielder), flies the ball to the bag if someone must throw it, and on a double play
// goes on to relayToFirst(). It starts from wherever fieldingLeg() left the ball.
void PlayAnimator::playAtSecond(const QString& position)
{
    const bool doublePlay = name() == QLatin1String("DoublePlay");
    const bool errorThrow = name() == QLatin1String("BatterErrorGround2");
    if (position == QLatin1String("2B") && name() == QLatin1String("PlayAtSecond"))
        ball().visible = false;
    const QString& pivot = play_.ForceThrowFielder;
    // Stays null when the fielder is himself the pivot. He then takes the bag, no throw is drawn,
    // and StepCount keeps the value of the fielding leg.
    const RunnerFractions* throwKind = nullptr;
    bool throwC = false;
    if (position == QLatin1String("SS")) {
        if (pivot == QLatin1String("SS")) {
            placeOn(at(Marker::ShortStop), SecondBase);
        } else {
            placeOn(at(Marker::SecondBase), SecondBase);
            throwKind = &ThrowA;
        }
    } else if (position == QLatin1String("2B")) {
        if (pivot != QLatin1String("2B")) {
            placeOn(at(Marker::ShortStop), SecondBase);
            throwKind = &ThrowB;
        } else {
            placeOn(at(Marker::SecondBase), SecondBase);
        }
    } else if (position == QLatin1String("3B") || position == QLatin1String("1B") || position == QLatin1String("P")
        || position == QLatin1String("C")) {
        // The glove is heard here only for the first baseman, third baseman and pitcher. A
        // catcher's pickup and a bunt stay silent.
        if (position != QLatin1String("C") && !bunt()) {
            if (play_.GameSounds)
                catchSound();
            else if (play_.UserGamePlaySounds)
                playUser(doublePlay ? SoundEvent::DPGlove1 : SoundEvent::GOFCGlove1);
        }
        placeOn(at(Marker::SecondBase), SecondBase);
        throwKind = &ThrowC;
        throwC = true;
    }

    if (throwKind) {
        // The sideways distance sets the length of the flight: a ball 900 twips from second takes
        // 900 / 180 = 5 steps. Both increments then divide by that count, so the two directions
        // finish together.
        const int n = atLeastOne(whole(std::abs(ball().left - SecondBase.left) / double(ThrowStep)));
        ThrowStepTop = whole(double(SecondBase.top - ball().top) / n);
        BallStepLeft = whole(double(SecondBase.left - ball().left) / n);
        // On a throwing error the ball makes its move twice per step and so goes past the bag.
        // From 900 twips away, 5 steps of 2 x 180 cover 1800, ending 900 beyond second. Throws by
        // the pitcher or catcher double the downward or upward part instead of the sideways one.
        const bool sidewaysTwice
            = errorThrow && (throwC ? position == QLatin1String("3B") || position == QLatin1String("1B") : true);
        const bool downTwice
            = errorThrow && throwC && (position == QLatin1String("P") || position == QLatin1String("C"));
        for (int step = 1; step <= n; ++step) {
            moveLeft(ball(), BallStepLeft);
            // The slowing compounds, since each step starts from the increment already reduced:
            // 100 becomes 90, then 81.
            if (throwC && doublePlay)
                HomeToFirst = {whole(HomeToFirst.top * BatterSlowing), whole(HomeToFirst.left * BatterSlowing)};
            if (throwC && sidewaysTwice)
                moveLeft(ball(), BallStepLeft);
            if (play_.BaseRunnerAnimation) {
                moveLeft(batter(), HomeToFirst.left);
                moveRunners(throwKind->first, throwKind->second, throwKind->third);
                moveTop(batter(), HomeToFirst.top);
                // Clearing the increment stops the batter at first; the later moves in this loop
                // then add nothing.
                if (throwC && batterArrived(HomeToFirst.top, FirstBase.top))
                    HomeToFirst = {};
            }
            if (!throwC && sidewaysTwice)
                moveLeft(ball(), BallStepLeft);
            wait();
            moveTop(ball(), ThrowStepTop);
            if (downTwice)
                moveTop(ball(), ThrowStepTop);
        }
        // Left for groundOutAdvance() and throwingErrorAdvance(), which take their number of
        // passes from the last movement.
        StepCount = n;
        if (doublePlay) {
            if (play_.GameSounds)
                catchSound();
            else if (play_.UserGamePlaySounds)
                playUser(SoundEvent::DPGlove2);
        }
    }
    // Must come after the throw, because the relay measures its distance from the ball's present
    // place.
    if (doublePlay)
        relayToFirst();
}

// Draws the last throw of the double play, from second to first. Only the batter and the runner
// from second move during it.
void PlayAnimator::relayToFirst()
{
    placeOn(at(Marker::FirstBase), FirstBase);
    // Taken without an absolute value, since the relay runs to the right: 1980 twips to first give
    // 1980 / 180 = 11 steps.
    const int n = atLeastOne(whole(double(FirstBase.left - ball().left) / ThrowStep));
    ThrowStepTop = whole(double(FirstBase.top - ball().top) / n);
    MarkerState& r2 = at(Marker::Runner2);
    for (int step = 1; step <= n; ++step) {
        // The sideways step is fixed, so the ball may stop a little off the bag when the distance
        // is not a multiple of it. The height is divided over the steps instead.
        moveLeft(ball(), ThrowStep);
        if (play_.BaseRunnerAnimation) {
            HomeToFirst = {whole(HomeToFirst.top * BatterSlowing), whole(HomeToFirst.left * BatterSlowing)};
            moveLeft(batter(), HomeToFirst.left);
            if (Runner2On != 0) {
                // Tested before the move, so a runner already at third gets a cleared leg and does
                // not run beyond the bag.
                if (arrived(r2, SecondToThird.top, ThirdBase.top))
                    SecondToThird = {};
                moveTop(r2, 0.7, SecondToThird.top);
                moveLeft(r2, 0.7, SecondToThird.left);
            }
            moveTop(batter(), HomeToFirst.top);
        }
        wait();
        moveTop(ball(), ThrowStepTop);
    }
    StepCount = n;
}

// Throws the ball down to the plate at a fixed step while it drifts sideways. groundBall() does
// not call it for the catcher, who needs no throw.
void PlayAnimator::throwHome()
{
    if (!bunt()) {
        if (play_.GameSounds)
            catchSound();
        else if (play_.UserGamePlaySounds)
            playUser(SoundEvent::GOFCGlove2);
    }
    int n = atLeastOne(whole(std::abs(ball().top - HomePlate.top) / double(ThrowStep)));
    // Worked out before the extra steps are added. A wild throw thus keeps its direction and
    // carries on past the plate, 12 x 180 = 2160 twips farther down.
    BallStepLeft = whole(double(HomePlate.left - ball().left) / n);
    if (name() == QLatin1String("BatterErrorGround2"))
        n += 12;
    for (int step = 1; step <= n; ++step) {
        moveTop(ball(), ThrowStep);
        if (play_.BaseRunnerAnimation) {
            HomeToFirst = {whole(HomeToFirst.top * BatterSlowing), whole(HomeToFirst.left * BatterSlowing)};
            moveLeft(batter(), HomeToFirst.left);
            moveRunners(0.7, 0.5, 0.3);
            moveTop(batter(), HomeToFirst.top);
        }
        wait();
        moveLeft(ball(), BallStepLeft);
    }
    // Includes the 12 extra steps of a wild throw, so the advance that follows it lasts longer
    // too.
    StepCount = n;
}

// After a two-base throwing error every marker moves on; one that reaches its next base takes
// the leg to the base after it, and a runner who reaches home disappears.
void PlayAnimator::throwingErrorAdvance()
{
    if (!play_.BaseRunnerAnimation)
        return;
    // With a StepCount of 20 there are 30 passes and a new leg is divided by 18, which leaves time
    // for a turn at a base and a good part of the leg after it.
    const int passes = whole(1.5 * StepCount);
    const double d = StepCount * 0.9;
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    for (int pass = 1; pass <= passes; ++pass) {
        moveTop(batter(), HomeToFirst.top);
        moveRunnersTop();
        // The else keeps a batter who has just turned at first from being tested against second in
        // the same pass.
        if (BatterRoundedFirst == 0 && batterArrived(HomeToFirst.top, FirstBase.top)) {
            nextLeg(HomeToFirst, FirstBase, SecondBase, d);
            BatterRoundedFirst = 1;
        } else if (BatterRoundedFirst == 1 && batterArrived(HomeToFirst.top, SecondBase.top)) {
            HomeToFirst = {};
            BatterRoundedFirst = 0;
        }
        // Runner1On holds the base he last left: 1 on the way to second, 2 on the way to third.
        // FirstToSecond is reused for the second leg, so its name fits only the first.
        if (Runner1On == 1 && arrived(r1, FirstToSecond.top, SecondBase.top)) {
            nextLeg(FirstToSecond, SecondBase, ThirdBase, d);
            Runner1On = 2;
        } else if (Runner1On == 2 && arrived(r1, FirstToSecond.top, ThirdBase.top)) {
            FirstToSecond = {};
        }
        if (Runner2On == 2 && arrived(r2, SecondToThird.top, ThirdBase.top)) {
            nextLeg(SecondToThird, ThirdBase, HomePlate, d);
            Runner2On = 3;
        } else if (Runner2On == 3 && arrived(r2, SecondToThird.top, HomePlate.top)) {
            // Zero takes the runner out of the later tests, so he is hidden once.
            r2.visible = false;
            Runner2On = 0;
        }
        if (Runner3On == 3 && arrived(r3, ThirdToHome.top, HomePlate.top)) {
            r3.visible = false;
            Runner3On = 0;
        }
        // The sideways moves come after the turns, so a runner who turns in this pass already uses
        // the new leg's sideways increment.
        moveLeft(batter(), HomeToFirst.left);
        moveRunnersLeft();
        wait();
    }
}

// Replaces the old increment by the distance between the two bases divided by the steps wanted:
// 1800 twips with a divisor of 18 give 100 per step.
void PlayAnimator::nextLeg(Pair& legs, Pair from, Pair to, double divisor)
{
    legs = scaled({to.top - from.top, to.left - from.left}, divisor);
}
