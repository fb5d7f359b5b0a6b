// A ball on the ground: the roll to the fielder while the batter and runners start, the throw to
// first, the catch that is heard, and the runners moving on after a ground out that advances
// them.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/codes/ResultCodes.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/BuiltInSounds.h"
#include "state/game/AnimationMemory.h"

namespace {

// Twips the ball climbs per step of the roll; the same number divides the distance to the fielder,
// so the two must stay equal.
constexpr int RollStep = 150;
constexpr SoundBands ContactBands = {{15, BuiltInSound::BallHitSolid2}, {50, BuiltInSound::BallHit2}};

// The throw to first, in twips to the right per step, by the fielder who throws.
int throwToFirstStep(const QString& position, bool infieldHit)
{
    // A smaller step means a longer flight, which gives the batter time on an infield hit: 2160
    // twips take 9 steps at 240 but 12 at 180.
    if (position == QLatin1String("3B"))
        return infieldHit ? 180 : 240;
    if (position == QLatin1String("2B"))
        return 180;
    // Half the usual step, so the shortstop's throw takes twice as many steps on an infield hit.
    if (position == QLatin1String("SS") && infieldHit)
        return 105;
    return 210;
}

int atLeastOne(int count)
{
    return count == 0 ? 1 : count;
}

} // namespace

// Runs the play in order: contact sound, roll to the fielder, at most one kind of throw, closing
// sound, then the runners' extra movement. Each stage starts from the marker positions, increments
// and StepCount the one before it left, so the order cannot be changed freely.
void PlayAnimator::groundBall()
{
    const QString& position = play_.PlayFielderPos;
    ball().visible = true;
    // animateHit() has already played the hit's sound before it hands an infield single over.
    if (!InfieldHitPlay) {
        if (play_.GameSounds) {
            // Drawn before the test for a bunt, so a bunt uses up a roll as well.
            const int roll = roll50();
            playBuiltIn(bunt() ? BuiltInSound::BuntOrTip : bandFile(ContactBands, roll));
        } else if (play_.UserGamePlaySounds) {
            playUser(bunt()                                 ? SoundEvent::Bunt
                    : name() == QLatin1String("DoublePlay") ? SoundEvent::DP
                                                            : SoundEvent::GOFC);
        }
    }
    fieldingLeg(position);

    const QString& force = play_.ErrorThrowPlay;
    const bool errorThrow = name() == QLatin1String("BatterErrorGround2");
    // On BatterErrorGround2, ErrorThrowPlay names the play the wild throw was meant for, and an
    // empty one means first base. BatterErrorGround with an empty ErrorThrowPlay matches no
    // branch, so the ball ends at the fielder.
    if (InfieldHitPlay || name() == QLatin1String("GroundOut") || (errorThrow && force.isEmpty()))
        throwToFirst(position);
    else if (name() == QLatin1String("DoublePlay") || name() == QLatin1String("PlayAtSecond")
        || force == QLatin1String("PlayAtSecond"))
        playAtSecond(position);
    else if ((name() == QLatin1String("PlayAtHome") || force == QLatin1String("PlayAtHome"))
        && position != QLatin1String("C"))
        throwHome();
    groundBallClosingSound();
    groundOutAdvance();
    if (errorThrow)
        throwingErrorAdvance();
}

// Rolls the ball to the fielder and turns the runners' legs from distances into increments per
// step. The later throws go on using those increments.
void PlayAnimator::fieldingLeg(const QString& position)
{
    BallStep = RollStep;
    const bool errorGround = name() == QLatin1String("BatterErrorGround");
    const bool firstOrSecond = position == QLatin1String("1B") || position == QLatin1String("2B");
    const bool thirdShortOrPitcher
        = position == QLatin1String("3B") || position == QLatin1String("SS") || position == QLatin1String("P");
    const bool catcher = position == QLatin1String("C");
    // These two defaults hold for a position that none of the branches below handles.
    int n = StepCount;
    int increment = BallStepLeft;
    if (firstOrSecond || thirdShortOrPitcher) {
        const MarkerState& f = fielder(position);
        n = atLeastOne(whole(double(ball().top - f.top) / RollStep));
        // Uses the count before it is halved or lengthened. A bunt therefore covers half the way
        // in both directions, and a ball that gets by the fielder keeps its line beyond him.
        increment = whole(double(f.left - ball().left) / n);
        if (firstOrSecond) {
            if (bunt())
                n = whole(n / 2.0);
            // Two more steps carry a misplayed ball 2 x 150 = 300 twips past the fielder.
            if (errorGround)
                n += 2;
            else if (position == QLatin1String("1B") && name() == QLatin1String("BatterErrorGround2")
                && play_.ErrorThrowPlay.isEmpty())
                n += 4;
        } else {
            // Here the extra steps come before the halving, unlike above. A misplayed bunt of 20
            // steps becomes 22 and then 11, where the first or second baseman gets 10 + 2 = 12.
            if (errorGround)
                n += 2;
            if (bunt())
                n = whole(n / 2.0);
        }
    } else if (catcher) {
        // A ball for the catcher goes half the way up to the pitcher: 1500 twips give 10 steps,
        // halved to 5.
        n = atLeastOne(whole(whole(double(ball().top - at(Marker::Pitcher).top) / RollStep) / 2.0));
        increment = whole(double(at(Marker::Catcher).left - ball().left) / n);
        if (errorGround)
            n += 2;
    }
    // Repeated because halving and the default StepCount have not been through the check.
    n = atLeastOne(n);
    StepCount = n;
    BallStepLeft = increment;

    // On these plays the batter starts at half pace, which leaves part of his run for the throw.
    if ((thirdShortOrPitcher || catcher || position == QLatin1String("2B")) && !errorGround)
        HomeToFirst = scaled(HomeToFirst, 2);
    // Bunts and the catcher's balls had their steps halved, so doubling here keeps the runners at
    // about the pace of a full roll. They cover less ground, not the same ground faster.
    const int m = bunt() || catcher ? 2 * n : n;
    const double batterDivisor
        = position == QLatin1String("3B") ? (memory_.BatterSlowFactor + 0.25) * m : m * memory_.BatterSlowFactor;
    HomeToFirst = scaled(HomeToFirst, batterDivisor);
    // With 20 steps the divisor is 34; at 0.7 of the increment per step the runner from first
    // covers 14 / 34, about two fifths of his leg, during the roll.
    FirstToSecond = scaled(FirstToSecond, m * 1.7);
    SecondToThird = scaled(SecondToThird, m * 1.7);
    ThirdToHome = scaled(ThirdToHome, m * 1.7);

    for (int step = 1; step <= n; ++step) {
        moveTop(ball(), -RollStep);
        if (play_.BaseRunnerAnimation) {
            moveTop(batter(), HomeToFirst.top);
            moveRunners(0.7, 0.7, 0.3);
            moveLeft(batter(), HomeToFirst.left);
        }
        wait();
        moveLeft(ball(), BallStepLeft);
    }
}

// Draws the throw to first with the batter and runners moving. A first baseman just takes the bag:
// the ball is hidden, nothing flies, and StepCount stays that of the roll.
void PlayAnimator::throwToFirst(const QString& position)
{
    const bool firstBaseman = position == QLatin1String("1B");
    if (firstBaseman)
        ball().visible = false;
    const bool glove = position == QLatin1String("P") || position == QLatin1String("3B")
        || position == QLatin1String("2B") || position == QLatin1String("SS");
    if (glove && !bunt()) {
        if (play_.GameSounds)
            catchSound();
        else if (play_.UserGamePlaySounds)
            playUser(SoundEvent::GOFCGlove1);
    }
    placeOn(at(Marker::FirstBase), FirstBase);
    if (firstBaseman)
        return;
    const int step = throwToFirstStep(position, InfieldHitPlay);
    int n = whole(double(FirstBase.left - ball().left) / step);
    // Added before the vertical step is worked out, so the height is spread over the whole wild
    // flight, while the sideways step carries the ball 12 steps beyond first.
    if (name() == QLatin1String("BatterErrorGround2"))
        n += 12;
    n = atLeastOne(n);
    ThrowStepTop = whole(double(FirstBase.top - ball().top) / n);
    // Slows the batter further while the throw is in the air. On an infield hit he keeps his pace.
    if (!InfieldHitPlay && name() != QLatin1String("BatterErrorGround"))
        HomeToFirst = scaled(HomeToFirst, 2);
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    for (int k = 1; k <= n; ++k) {
        moveLeft(ball(), step);
        if (play_.BaseRunnerAnimation) {
            moveTop(batter(), HomeToFirst.top);
            if (Runner1On != 0)
                moveTop(r1, 0.7, FirstToSecond.top);
            if (Runner2On != 0)
                moveTop(r2, 0.5, SecondToThird.top);
            if (Runner3On != 0)
                moveTop(r3, 0.3, ThirdToHome.top);
            if (Runner1On != 0) {
                // Checked between the vertical and the sideways move, so a runner who reaches his
                // base makes no sideways step past it.
                if (arrived(r1, FirstToSecond.top, SecondBase.top))
                    FirstToSecond = {};
                moveLeft(r1, 0.7, FirstToSecond.left);
            }
            if (Runner2On != 0) {
                if (arrived(r2, SecondToThird.top, ThirdBase.top))
                    SecondToThird = {};
                moveLeft(r2, 0.5, SecondToThird.left);
            }
            if (Runner3On != 0)
                moveLeft(r3, 0.3, ThirdToHome.left);
            moveLeft(batter(), HomeToFirst.left);
            // The flag marks the batter as arrived, so this test does not run again after he
            // stops.
            if (InfieldHitPlay && BatterRoundedFirst == 0 && batterArrived(HomeToFirst.top, FirstBase.top)) {
                HomeToFirst = {};
                BatterRoundedFirst = 1;
            }
        }
        wait();
        moveTop(ball(), ThrowStepTop);
    }
    StepCount = n;
}

// The last catch or the error, after whichever throw was drawn. On a double play it is the third
// glove sound, following DPGlove1 and DPGlove2.
void PlayAnimator::groundBallClosingSound()
{
    const bool error = name() == QLatin1String("BatterErrorGround") || name() == QLatin1String("BatterErrorGround2");
    if (play_.GameSounds) {
        if (error)
            playBuiltIn(BuiltInSound::BuntOrTip);
        else
            catchSound();
    } else if (play_.UserGamePlaySounds) {
        playUser(error                                  ? SoundEvent::Error
                : name() == QLatin1String("DoublePlay") ? SoundEvent::DPGlove3
                                                        : SoundEvent::GOFCGlove2);
    }
}

// A ground out on which the runners advance: they move on for as many steps as the last
// movement took; the runner from third disappears at the plate.
void PlayAnimator::groundOutAdvance()
{
    // Nobody moves on when the third out is made.
    if (play_.FieldingPlayCode != ResultCode::GroundStar || !play_.BaseRunnerAnimation || play_.Outs == 3)
        return;
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    // The increments carry over from the earlier legs. One cleared during the throw stays cleared,
    // so a runner already at his base remains there.
    for (int step = 1; step <= StepCount; ++step) {
        moveRunnersTop();
        if (Runner1On != 0 && arrived(r1, FirstToSecond.top, SecondBase.top))
            FirstToSecond = {};
        if (Runner2On != 0 && arrived(r2, SecondToThird.top, ThirdBase.top))
            SecondToThird = {};
        if (Runner3On != 0 && arrived(r3, ThirdToHome.top, HomePlate.top)) {
            r3.visible = false;
            Runner3On = 0;
        }
        moveRunnersLeft();
        wait();
    }
}
