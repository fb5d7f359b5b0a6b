// A ball hit in the air: the flight to the fielder (arched or straight by the hit's throw) while
// the batter and runners start, the pop-up to the catcher, the catch or the miss, a squeeze
// popped up and doubled off third, the tag-up on a sacrifice fly, and the runners going on after
// a two- or three-base error.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/codes/Positions.h"
#include "game/codes/ResultCodes.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/BuiltInSounds.h"
#include "state/game/AnimationMemory.h"

namespace {

// Animates a ball hit in the air, from contact through the catch or miss to the running that
// follows. flyBall derives a step count from the distance to the fielder and divides the runners'
// legs by multiples of it, so that ball and runners move in the same passes. Count and scaled legs
// stay in members, and the later stages go on from them: the tag-up and the error advance reuse
// both, while the throw to third sets a new count. The whole legs must have been measured by setUp
// beforehand.
constexpr int ArchedStep = 120;
constexpr int StraightStep = 180;
constexpr int PopUpStep = 90;
constexpr int PopUpDrift = 30;
constexpr int SqueezeThrowStep = 180;
constexpr SoundBands ContactBands = {{18, BuiltInSound::BallHitSolid2}, {50, BuiltInSound::BallHit2}};

bool isInfielder(const QString& position)
{
    return position == QLatin1String("1B") || position == QLatin1String("2B") || position == QLatin1String("3B")
        || position == QLatin1String("SS");
}

// The steps an outfielder's error carries the ball on past him.
int stepsPastFielder(const QString& name)
{
    if (name == QLatin1String("BatterErrorFly") || name == QLatin1String("BatterErrorFlyD"))
        return 2;
    if (name == QLatin1String("BatterErrorFly2"))
        return 3;
    return name == QLatin1String("BatterErrorFly3") ? 4 : 0;
}

} // namespace

// A position outside the nine known ones skips the flight, but the sounds and the follow-up stages
// still run, with the step count the animator started with.
void PlayAnimator::flyBall()
{
    const QString& position = play_.PlayFielderPos;
    const bool flyOut = name() == QLatin1String("FlyOut");
    const bool twoBaseError = name() == QLatin1String("BatterErrorFly2");
    const bool threeBaseError = name() == QLatin1String("BatterErrorFly3");
    ball().visible = true;
    if (play_.GameSounds) {
        if (bunt()) {
            playBuiltIn(BuiltInSound::BuntOrTip);
        } else {
            const int roll = roll50();
            playBuiltIn(bandFile(ContactBands, roll));
        }
    } else if (play_.UserGamePlaySounds) {
        playUser(bunt() ? SoundEvent::Bunt : SoundEvent::FOSF);
    }

    if (position == QLatin1String("C")) {
        popUpToCatcher();
    } else if (position == QLatin1String("P") || isInfielder(position) || isOutfielder(position)) {
        const int p = play_.HitPercent;
        // The highest percentage that still gives an arched flight. A HitPercent of 60 is arched
        // to an outfielder but straight to an infielder or the pitcher.
        const int archedUpTo = position == QLatin1String("P") ? 9 : isInfielder(position) ? 49 : 79;
        const bool arched = p <= archedUpTo;
        BallStep = arched ? ArchedStep : StraightStep;
        const MarkerState& f = fielder(position);
        // The count comes from the vertical distance alone. A fielder 2400 twips up the picture
        // takes 20 arched steps of 120 or 13 straight ones of 180. It is kept from being zero
        // because the sideways step is divided by it.
        StepCount = whole(double(ball().top - f.top) / BallStep);
        if (StepCount == 0)
            StepCount = 1;
        BallStepLeft = whole(double(f.left - ball().left) / StepCount);
        // Added only after the sideways step is fixed, so the ball keeps its pace and runs on past
        // the fielder instead of taking smaller steps to reach him.
        if (isOutfielder(position))
            StepCount += stepsPastFielder(name());

        // On a fly out the runners cover about half a leg during the flight: 20 steps times 1.95
        // divides it by 39. When the ball will be missed, 20 times 0.9 divides it by 18, so the
        // leg is done before the ball is down.
        if (flyOut) {
            HomeToFirst = scaled(HomeToFirst, StepCount * memory_.BatterSlowFactor);
            FirstToSecond = scaled(FirstToSecond, StepCount * 1.95);
            SecondToThird = scaled(SecondToThird, StepCount * 1.95);
            ThirdToHome = scaled(ThirdToHome, StepCount * 1.95);
        } else {
            HomeToFirst = scaled(HomeToFirst, StepCount * memory_.BatterFastFactor);
            FirstToSecond = scaled(FirstToSecond, StepCount * 0.9);
            SecondToThird = scaled(SecondToThird, StepCount * 0.9);
            ThirdToHome = scaled(ThirdToHome, StepCount * 0.9);
        }
        // On a two- or three-base error the batter stays at the plate during the flight, and
        // flyBallErrorAdvance runs him from there.
        const bool batterWaits = twoBaseError || threeBaseError;
        const auto runnersMove = [&] {
            if (!play_.BaseRunnerAnimation)
                return;
            if (!batterWaits)
                moveLeft(batter(), HomeToFirst.left);
            moveRunnersLeft();
            if (!batterWaits)
                moveTop(batter(), HomeToFirst.top);
            moveRunnersTop();
        };
        for (int i = 1; i <= StepCount; ++i) {
            if (arched) {
                moveLeft(ball(), BallStepLeft);
                runnersMove();
                wait();
                // Three steps up in the first half and one down in the second add up to the
                // straight distance: with 20 steps of 120 that is 3600 up and 1200 down, 2400 in
                // all. An odd count has one more step down than up.
                moveTop(ball(), i <= StepCount / 2.0 ? -3 * BallStep : BallStep);
            } else {
                moveTop(ball(), -BallStep);
                runnersMove();
                wait();
                moveLeft(ball(), BallStepLeft);
            }
        }
    }

    if (play_.GameSounds) {
        if (flyOut)
            catchSound();
        else
            playBuiltIn(BuiltInSound::BuntOrTip);
    } else if (play_.UserGamePlaySounds) {
        playUser(flyOut ? SoundEvent::FOSFGlove : SoundEvent::Error);
    }
    if (play_.BuntTypeAtThrow == QLatin1String("Z") && bunt())
        squeezeDoubledUp();
    const QString& code = play_.FieldingPlayCode;
    // The sacrifice is read from FieldingPlayCode, not ResultCode, and Runner3On is 3 only if a
    // man stood on third at set-up.
    if (Runner3On == 3 && (code == ResultCode::OutfieldSacrificeFly || code == ResultCode::SacrificeFly)
        && play_.BaseRunnerAnimation)
        sacrificeFly();
    if ((twoBaseError || threeBaseError) && play_.BaseRunnerAnimation)
        flyBallErrorAdvance();
}

void PlayAnimator::popUpToCatcher()
{
    MarkerState& catcher = at(Marker::Catcher);
    BallStep = PopUpStep;
    // The distance from pitcher to catcher only sets how long the pop-up lasts; the ball rises and
    // falls by equal steps. With 1800 twips it goes 10 steps up and 10 down, back to the height it
    // started from.
    StepCount = whole(double(catcher.top - at(Marker::Pitcher).top) / PopUpStep);
    BallStepLeft = play_.HitPercent > 50 ? -PopUpDrift : PopUpDrift;
    catcher.top = ball().top;
    for (int i = 1; i <= StepCount; ++i) {
        moveLeft(ball(), BallStepLeft);
        wait();
        moveTop(ball(), i <= StepCount / 2.0 ? -PopUpStep : PopUpStep);
        moveLeft(catcher, 0.9, BallStepLeft);
    }
    // An odd count leaves the ball one step lower than it began, so the catcher is brought level
    // with it again.
    catcher.top = ball().top;
}

// A squeeze bunt popped up: the third baseman takes the bag and the ball is thrown there to
// double up the runner who was going.
void PlayAnimator::squeezeDoubledUp()
{
    placeOn(at(Marker::ThirdBase), ThirdBase);
    // The third baseman caught it himself and already stands on the bag, so no throw is shown.
    if (play_.PlayFielderPos == QLatin1String("3B"))
        return;
    BallStepTop = SqueezeThrowStep;
    // This throw is counted by its horizontal distance, unlike the flight. A ball 900 twips to the
    // right of the bag takes 5 steps of 180, and the vertical distance is shared out over those 5.
    StepCount = whole(double(ball().left - ThirdBase.left) / SqueezeThrowStep);
    if (StepCount == 0)
        StepCount = 1;
    ThrowStepTop = whole(double(ThirdBase.top - ball().top) / StepCount);
    for (int step = 1; step <= StepCount; ++step) {
        moveTop(ball(), ThrowStepTop);
        wait();
        moveLeft(ball(), -SqueezeThrowStep);
    }
    if (play_.GameSounds)
        catchSound();
    else if (play_.UserGamePlaySounds)
        playUser(SoundEvent::FOSFGlove);
}

// The runner on third tags up and runs home.
void PlayAnimator::sacrificeFly()
{
    MarkerState& runner = at(Marker::Runner3);
    // The flight has already moved him off the base, so he is put back before he starts for home.
    placeOn(runner, ThirdBase);
    // Lengthens the step left by the flight's scaling by a tenth, so this must run after the legs
    // were scaled.
    ThirdToHome = {whole(ThirdToHome.top * 1.1), whole(ThirdToHome.left * 1.1)};
    ball().visible = false;
    const int steps = whole(StepCount * 1.3);
    for (int step = 1; step <= steps; ++step) {
        moveTop(runner, ThirdToHome.top);
        if (arrived(runner, ThirdToHome.top, HomePlate.top)) {
            runner.visible = false;
            return;
        }
        moveLeft(runner, ThirdToHome.left);
        wait();
    }
}

void PlayAnimator::flyBallErrorAdvance()
{
    const bool threeBases = name() == QLatin1String("BatterErrorFly3");
    const double d = StepCount * 0.9;
    // Enough for three legs: the batter's first takes at most 0.95 of the count and each later one
    // 0.9, which makes 2.75 counts.
    const int passes = 3 * StepCount;
    MarkerState& r1 = at(Marker::Runner1);
    bool batterStopped = false;
    for (int i = 1; i <= passes; ++i) {
        if (i > StepCount)
            ball().visible = false;
        moveTop(batter(), HomeToFirst.top);
        moveRunnersTop();
        if (BatterRoundedFirst == 0)
            turnBatter(d);
        // turnRunner would take this runner all the way home, so it handles only his turn at
        // second. From there the code below stops him at third on a two-base error. The men from
        // second and third score either way.
        if (Runner1On == 1)
            turnRunner(Marker::Runner1, FirstToSecond, Runner1On, d);
        turnRunner(Marker::Runner2, SecondToThird, Runner2On, d);
        turnRunner(Marker::Runner3, ThirdToHome, Runner3On, d);
        moveLeft(batter(), HomeToFirst.left);
        moveRunnersLeft();

        if (BatterRoundedFirst == 0) {
            // Tested again after the horizontal move; once he has rounded first, the other
            // branches take over.
            turnBatter(d);
        } else if (BatterRoundedFirst == 1 && !batterStopped && batterArrived(HomeToFirst.top, SecondBase.top)) {
            if (threeBases) {
                nextLeg(HomeToFirst, SecondBase, ThirdBase, d);
                BatterRoundedFirst = 2;
            } else {
                // An empty leg holds him on second while the loop goes on for the other runners.
                HomeToFirst = {};
                batterStopped = true;
            }
        } else if (BatterRoundedFirst == 2) {
            const MarkerState& shown = batter();
            // Either coordinate is enough to count as reaching third. That ends the whole
            // animation, even with passes left.
            if (shown.visible && (arrived(shown, HomeToFirst.top, ThirdBase.top) || shown.left <= ThirdBase.left)) {
                HomeToFirst = {};
                BatterRoundedFirst = 3;
                return;
            }
        }
        if (Runner1On == 2 && arrived(r1, FirstToSecond.top, ThirdBase.top)) {
            if (threeBases) {
                nextLeg(FirstToSecond, ThirdBase, HomePlate, d);
                Runner1On = 3;
            } else {
                FirstToSecond = {};
            }
        } else if (threeBases && Runner1On == 3 && arrived(r1, FirstToSecond.top, HomePlate.top)) {
            r1.visible = false;
            Runner1On = 0;
        }
        wait();
    }
}

// BatterRoundedFirst is the number of bases already rounded, so spots[leg] is the base he is
// heading for. HomeToFirst holds whichever leg he is on, not just the first.
void PlayAnimator::turnBatter(double divisor)
{
    const Pair spots[] = {FirstBase, SecondBase, ThirdBase, HomePlate};
    const int leg = BatterRoundedFirst;
    if (leg < 0 || leg > 3 || !batterArrived(HomeToFirst.top, spots[leg].top))
        return;
    if (leg == 3) {
        at(Marker::LeftBox).visible = false;
        at(Marker::RightBox).visible = false;
        return;
    }
    nextLeg(HomeToFirst, spots[leg], spots[leg + 1], divisor);
    ++BatterRoundedFirst;
}

// Both references are the caller's members, so a turn changes the runner's leg and his step
// together. A man from second starts with leg 2 and is tested against third, then with leg 3
// against home, where he is hidden and his leg becomes 0; later calls then do nothing.
void PlayAnimator::turnRunner(Marker label, Pair& legs, int& leg, double divisor)
{
    // Leg k runs to base k + 1: second, third, home.
    const Pair spots[] = {FirstBase, SecondBase, ThirdBase, HomePlate};
    if (leg < 1 || leg > 3)
        return;
    MarkerState& runner = at(label);
    if (!arrived(runner, legs.top, spots[leg].top))
        return;
    if (leg == 3) {
        runner.visible = false;
        leg = 0;
        return;
    }
    nextLeg(legs, spots[leg], spots[leg + 1], divisor);
    ++leg;
}
