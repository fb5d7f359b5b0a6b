// A home run: the contact (for the home team maybe the crowd's cheer already), the ball's flight
// out of the park toward the fielder's part of it, the second line of the call just before it
// leaves, and the trot of the batter and every runner around the bases with the crowd's
// reaction once the ball is gone.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/BuiltInSounds.h"
#include "state/game/AnimationMemory.h"

#include <cstdlib>

namespace {

constexpr int PaceStep = 180;
constexpr SoundBands VisitorContactBands
    = {{20, BuiltInSound::BallHitSolid1}, {30, BuiltInSound::BallHitSolid2}, {50, BuiltInSound::BallHitSolid3}};
// A home run to the home team's crowd cheers at once on the lower throws.
constexpr int CrowdCheersUpTo = 30;
// The trot lasts this many times the flight.
constexpr double TrotPasses = 3.5;

} // namespace

void PlayAnimator::homeRun()
{
    CrowdSoundPlayed = false;
    ball().visible = true;
    BatterRoundedFirst = 0;
    if (play_.GameSounds) {
        const int roll = roll50();
        if (play_.visitorsBatting()) {
            playBuiltIn(bandFile(VisitorContactBands, roll));
        } else if (roll <= CrowdCheersUpTo) {
            playBuiltIn(BuiltInSound::HitCrowdCheer);
            CrowdSoundPlayed = true;
        } else {
            playBuiltIn(BuiltInSound::BallHitSolid1);
        }
    } else if (play_.UserGamePlaySounds) {
        playUser(SoundEvent::HR);
    }

    const ParkBounds& park = field_.park;
    StepCount = whole(double(ball().top - park.top) / PaceStep);
    FirstToSecond = scaled(FirstToSecond, StepCount * 0.9);
    SecondToThird = scaled(SecondToThird, StepCount * 0.9);
    ThirdToHome = scaled(ThirdToHome, StepCount * 0.9);

    const QString& position = play_.PlayFielderPos;
    const int p = play_.HitPercent;
    const bool left = position == QLatin1String("LF");
    const bool right = position == QLatin1String("RF");
    if (!left && !right && position != QLatin1String("CF"))
        return;
    const MarkerState& f = fielder(position);
    bool arched = false;
    bool downTheLine = false;
    int target = 0;
    if (position == QLatin1String("CF")) {
        arched = p <= 79;
        BallStep = arched ? 150 : 210;
        target = arched ? f.left + 150 : f.left - 100;
    } else if (p <= 70) {
        arched = true;
        BallStep = 150;
        target = f.left + 150;
    } else if (p <= 80) {
        downTheLine = true;
        BallStep = 165;
        target = left ? park.left : park.width - park.left;
    } else {
        BallStep = 210;
        target = f.left - 100;
    }
    StepCount = whole(double(ball().top - park.top) / BallStep);
    if (StepCount == 0)
        return;
    if (downTheLine) {
        const int sideways = whole(std::abs(target - ball().left) / double(StepCount));
        BallStepLeft = whole((left ? -sideways : sideways) * 1.5);
    } else {
        BallStepLeft = whole(double(target - ball().left) / StepCount);
    }
    HomeToFirst = scaled(HomeToFirst, StepCount * memory_.BatterFastFactor);

    const int passes = play_.BaseRunnerAnimation ? whole(StepCount * TrotPasses) : StepCount;
    for (int i = 1; i <= passes; ++i) {
        if (arched)
            moveLeft(ball(), BallStepLeft);
        else
            moveTop(ball(), -whole(0.85 * BallStep));
        if (i + 2 == StepCount)
            hooks_.narrateHomeRunSecondLine();
        homeRunTrot(i);
        wait();
        if (arched) {
            if (i <= StepCount / 2.0)
                moveTop(ball(), -whole(2.5 * BallStep));
            else if (i < StepCount)
                moveTop(ball(), whole(0.9 * BallStep));
            if (i >= StepCount)
                ball().visible = false;
        } else {
            moveLeft(ball(), BallStepLeft);
            if (ball().left >= park.width || i >= StepCount)
                ball().visible = false;
        }
    }
}

void PlayAnimator::homeRunTrot(int pass)
{
    if (!play_.BaseRunnerAnimation)
        return;
    if (pass >= StepCount && !hooks_.resultSoundPlayed()) {
        hooks_.crowdSound(CrowdSoundPlayed);
        hooks_.setResultSoundPlayed();
        CrowdSoundPlayed = true;
    }
    moveTop(batter(), HomeToFirst.top);
    moveRunnersTop();
    const double d = StepCount * 0.9;
    turnBatter(d);
    turnRunner(Marker::Runner1, FirstToSecond, Runner1On, d);
    turnRunner(Marker::Runner2, SecondToThird, Runner2On, d);
    turnRunner(Marker::Runner3, ThirdToHome, Runner3On, d);
    moveLeft(batter(), HomeToFirst.left);
    moveRunnersLeft();
}
