// A single (a bunt single too) or an extra-base hit: the sound of the hit, the ball's path
// toward the fielder by his position, the result and the play's second percentile throw, and
// the batter and runners going round the bases, each runner who crosses the plate disappearing
// with the crowd's reaction to the first. An infield single that the fielder throws on is handed
// to the ground-ball animation.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/codes/ResultCodes.h"
#include "game/seams/AnimationPlay.h"
#include "game/sounds/BuiltInSounds.h"
#include "state/game/AnimationMemory.h"

#include <cstdlib>

namespace {

constexpr SoundBands OutfieldSingleBands
    = {{15, BuiltInSound::BallHitSolid2}, {25, BuiltInSound::BallHit2}, {50, BuiltInSound::BaseHit}};
constexpr SoundBands ExtraBaseBands = {{12, BuiltInSound::BallHitSolid1}, {25, BuiltInSound::BallHitSolid2},
    {38, BuiltInSound::BallHitSolid3}, {50, BuiltInSound::BaseHit}};

// Single and Straight climb evenly while drifting sideways. Gap drifts sideways while it rises
// steeply and then comes down.
enum class PathKind { Single, Gap, Straight };

} // namespace

// Chooses a target, a vertical step and a number of steps from the fielder and HitPercent, scales
// the runners' legs to that number, then moves ball and runners in one loop. A hit that fits no
// path returns before any leg is scaled.
void PlayAnimator::animateHit()
{
    const bool single = name() == QLatin1String("Single");
    const QString& position = play_.PlayFielderPos;
    const bool outfielder = isOneOf(position, {"LF", "CF", "RF"});
    ball().visible = true;
    if (single) {
        if (play_.GameSounds) {
            if (outfielder)
                playBuiltIn(bandFile(OutfieldSingleBands, roll50()));
            else
                playBuiltIn(bunt() ? BuiltInSound::BuntOrTip : BuiltInSound::BallHit2);
        } else if (play_.UserGamePlaySounds) {
            playUser(bunt() ? SoundEvent::Bunt : SoundEvent::Single);
        }
    } else if (play_.GameSounds) {
        playBuiltIn(bandFile(ExtraBaseBands, roll50()));
    } else if (play_.UserGamePlaySounds) {
        playUser(isOneOf(play_.ResultCode, {ResultCode::OutfieldDouble, ResultCode::DoubleStar, ResultCode::Double})
                ? SoundEvent::Double
                : SoundEvent::Triple);
    }

    const int p = play_.HitPercent;
    const MarkerState& pitcher = at(Marker::Pitcher);
    // Height still to climb, positive while the marker lies above the ball.
    const auto rise = [&](const MarkerState& label) { return ball().top - label.top; };
    int stepY = 0;
    int steps = 0;
    int target = 0;
    PathKind kind = PathKind::Single;
    int loopSteps = 0;
    if (single) {
        // A fielder 4500 twips up gives 4500 / 180 = 25 steps. The ball then passes him 1500 to
        // the right or 360 to the left, by HitPercent.
        if (outfielder) {
            const MarkerState& f = fielder(position);
            stepY = 180;
            steps = whole(rise(f) / 180.0);
            target = p >= 51 ? f.left + 1500 : f.left - 360;
        } else if (isOneOf(position, {"SS", "3B"}) && p >= 50) {
            // The flag has to be set around the call, since groundBall() and throwToFirst() read
            // it to skip the contact sound and slow the throw. It is cleared again so that the
            // next play does not inherit it, and the return keeps this route from animating the
            // hit twice.
            hooks_.infieldHitHandedBack();
            InfieldHitPlay = true;
            AnimatePlay();
            InfieldHitPlay = false;
            return;
        } else if (isOneOf(position, {"SS", "3B", "2B", "1B"})) {
            stepY = 90;
            // Goes a little beyond the mound: a rise of 1800 gives 20 steps, then 24, and at 0.9 x
            // 90 = 81 twips each the ball climbs 1944.
            steps = whole(whole(rise(pitcher) / 90.0) * 1.2);
            target = pitcher.left + (isOneOf(position, {"SS", "3B"}) ? -1200 : 2400);
        } else if (isOneOf(position, {"C", "P"})) {
            stepY = 90;
            // The same rise of 1800 gives 8 steps here, so the ball dies well short of the mound.
            steps = whole(whole(rise(pitcher) / 90.0) * 0.4);
            target = pitcher.left + (p <= 50 ? 1500 : -1000);
        } else {
            return;
        }
        // The step count divides every increment below, so nothing may go on with zero or less.
        if (steps <= 0)
            return;
        BallStepLeft = whole(double(target - ball().left) / steps);
        // The loop outlasts the ball to let the runners finish. With 20 steps it makes 36 passes,
        // and a leg is divided by 18, so there is time for about two bases.
        loopSteps = play_.BaseRunnerAnimation ? whole(steps * 1.8) : steps;
    } else {
        if (!outfielder)
            return;
        const bool triple = play_.ResultCode == ResultCode::Triple;
        const MarkerState& f = fielder(position);
        const bool centre = position == QLatin1String("CF");
        // In centre the limit is just below 80 for doubles and triples alike. To left or right, a
        // triple uses that limit too, while a double goes to the gap up to 70, down the line from
        // 71 to 80, and near the fielder above that.
        const bool gap = centre ? p < 80 : (triple && p < 80) || (!triple && p <= 70);
        const bool line = !centre && !triple && p >= 71 && p <= 80;
        // Points to centre field from either corner, so the gap target lies 2000 twips toward the
        // middle and the straight one 480 away from it. For a ball to centre itself, the gap is on
        // the right.
        const int toward = position == QLatin1String("RF") ? -1 : 1;
        if (gap) {
            kind = PathKind::Gap;
            stepY = 120;
            target = f.left + toward * 2000;
        } else if (line) {
            kind = PathKind::Straight;
            stepY = 150;
            // The right line mirrors the left one: with a park 9000 wide and a left edge at 100,
            // the target is 8900.
            target = position == QLatin1String("LF") ? field_.park.left : field_.park.width - field_.park.left;
        } else {
            kind = PathKind::Straight;
            stepY = 180;
            target = f.left - toward * 480;
        }
        // The two extra steps take the ball beyond the fielder's height.
        steps = whole(double(rise(f)) / stepY) + 2;
        if (steps <= 0)
            return;
        if (line) {
            // The size and the sign are worked out apart, the sign coming from the field. A
            // distance of 2000 over 20 steps gives 100, raised to about 115, so the ball gets to
            // the line before its last step.
            const int sideways = whole(std::abs(ball().left - target) / double(steps));
            BallStepLeft = whole((position == QLatin1String("LF") ? -sideways : sideways) * 1.15);
        } else {
            BallStepLeft = whole(double(target - ball().left) / steps);
        }
        // Three times the flight leaves room for three bases at 0.9 of the flight each.
        loopSteps = play_.BaseRunnerAnimation ? 3 * steps : steps;
    }

    HomeToFirst = scaled(HomeToFirst, steps * memory_.BatterFastFactor);
    FirstToSecond = scaled(FirstToSecond, steps * 0.9);
    SecondToThird = scaled(SecondToThird, steps * 0.9);
    ThirdToHome = scaled(ThirdToHome, steps * 0.9);
    // Kept for the checks, so that a leg begun at a base has the same pace as the runners' first
    // one.
    stepDivisor_ = steps * 0.9;

    for (int i = 1; i <= loopSteps; ++i) {
        if (kind == PathKind::Gap)
            moveLeft(ball(), BallStepLeft);
        else
            moveTop(ball(), kind == PathKind::Single ? -whole(0.9 * stepY) : -stepY);
        // Only a triple ends the loop this way; otherwise the passes run out.
        if (play_.BaseRunnerAnimation && hitStep(single))
            return;
        wait();
        if (kind == PathKind::Gap) {
            // With 20 steps the ball rises 360 twips on each of the first 10 and falls 120 on each
            // of the next 9, a net climb of 3600 - 1080 = 2520.
            if (i <= steps / 2.0)
                moveTop(ball(), -3 * stepY);
            else if (i < steps)
                moveTop(ball(), stepY);
            if (i >= steps)
                ball().visible = false;
        } else {
            moveLeft(ball(), BallStepLeft);
            // A straight ball also vanishes once it is above either corner fielder's marker or
            // past the right edge. The loop still goes on for the runners.
            const bool gone = kind == PathKind::Straight
                && (ball().top < at(Marker::RightField).top || ball().top < at(Marker::LeftField).top
                    || ball().left >= field_.park.width);
            if (gone || i >= steps)
                ball().visible = false;
        }
    }
}

// One step of the batter and runners; true when a triple's batter has reached third, which ends
// the animation.
bool PlayAnimator::hitStep(bool single)
{
    // Vertical moves, then the checks, then the sideways moves. The checks may replace or clear an
    // increment, and the sideways move must already see the result.
    moveTop(batter(), HomeToFirst.top);
    moveRunnersTop();
    if (single ? singleChecks() : extraBaseChecks())
        return true;
    moveLeft(batter(), HomeToFirst.left);
    moveRunnersLeft();
    return false;
}

// Moves the runners from leg to leg on a single. Each turn is opened first, and the result code
// then decides whether the runner keeps the new leg, stops or scores. It returns false in every
// case, so a single never ends the loop early.
bool PlayAnimator::singleChecks()
{
    const QString& code = play_.ResultCode;
    const double d = stepDivisor_;
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    if (batterArrived(HomeToFirst.top, FirstBase.top))
        HomeToFirst = {};
    // Runner1On counts the base he has passed, so 2 means he is heading for third.
    if (Runner1On == 1 && arrived(r1, FirstToSecond.top, SecondBase.top)) {
        nextLeg(FirstToSecond, SecondBase, ThirdBase, d);
        Runner1On = 2;
    }
    if (Runner2On == 2 && arrived(r2, SecondToThird.top, ThirdBase.top)) {
        nextLeg(SecondToThird, ThirdBase, HomePlate, d);
        Runner2On = 3;
    }
    if (Runner3On == 3 && arrived(r3, ThirdToHome.top, HomePlate.top))
        runnerScores(Marker::Runner3, Runner3On);
    const bool stretch = code == ResultCode::SingleStar;
    const bool extraBase = code == ResultCode::OutfieldSinglePlus || code == ResultCode::SinglePlus;
    // SingleStar sends the runner from first to third, and the two Plus codes hold him at second.
    // All three bring the runner from second home, while on the codes below he stops at third.
    if (stretch || extraBase) {
        if (Runner1On == 2 && arrived(r1, FirstToSecond.top, stretch ? ThirdBase.top : SecondBase.top))
            FirstToSecond = {};
        if (Runner2On == 3 && arrived(r2, SecondToThird.top, HomePlate.top))
            runnerScores(Marker::Runner2, Runner2On);
    } else if (isOneOf(code, {ResultCode::Single, ResultCode::SacrificeHit, ResultCode::OutfieldSingle})) {
        if (Runner1On == 2 && arrived(r1, FirstToSecond.top, SecondBase.top))
            FirstToSecond = {};
        if (Runner2On == 3 && arrived(r2, SecondToThird.top, ThirdBase.top))
            SecondToThird = {};
    }
    return false;
}

// The same leg-by-leg scheme for doubles and triples. The tests are separate ifs, not an else
// chain, so a runner who turns at a base is tested against the next one in the same call.
bool PlayAnimator::extraBaseChecks()
{
    const QString& code = play_.ResultCode;
    const double d = stepDivisor_;
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    if (Runner2On == 2 && arrived(r2, SecondToThird.top, ThirdBase.top)) {
        nextLeg(SecondToThird, ThirdBase, HomePlate, d);
        Runner2On = 3;
    }
    // Runners from second and third score on every extra-base hit; only the runner from first
    // depends on the result code.
    if (Runner2On == 3 && arrived(r2, SecondToThird.top, HomePlate.top))
        runnerScores(Marker::Runner2, Runner2On);
    if (Runner3On == 3 && arrived(r3, ThirdToHome.top, HomePlate.top))
        runnerScores(Marker::Runner3, Runner3On);
    const bool doubled = isOneOf(code, {ResultCode::Double, ResultCode::OutfieldDouble, ResultCode::DoubleStar});
    const bool tripled = code == ResultCode::Triple;
    if (doubled) {
        if (BatterRoundedFirst == 0 && batterArrived(HomeToFirst.top, FirstBase.top)) {
            nextLeg(HomeToFirst, FirstBase, SecondBase, d);
            BatterRoundedFirst = 1;
        }
        // A double ends here: the increment is cleared and the batter stays on second.
        if (BatterRoundedFirst == 1 && batterArrived(HomeToFirst.top, SecondBase.top)) {
            HomeToFirst = {};
            BatterRoundedFirst = 0;
        }
    } else if (tripled) {
        if (BatterRoundedFirst == 0 && batterArrived(HomeToFirst.top, FirstBase.top)) {
            nextLeg(HomeToFirst, FirstBase, SecondBase, d);
            BatterRoundedFirst = 1;
        }
        if (BatterRoundedFirst == 1 && batterArrived(HomeToFirst.top, SecondBase.top)) {
            // A triple adds a third leg, with 2 meaning that the batter is on his way to third.
            nextLeg(HomeToFirst, SecondBase, ThirdBase, d);
            BatterRoundedFirst = 2;
        }
        const MarkerState& shown = batter();
        // Reaching the bag in either direction is enough, by height or by the left edge. The true
        // result stops the whole animation, including any runner still moving.
        if (BatterRoundedFirst == 2 && shown.visible
            && (arrived(shown, HomeToFirst.top, ThirdBase.top) || shown.left <= ThirdBase.left)) {
            HomeToFirst = {};
            return true;
        }
    }
    if (code == ResultCode::Double || code == ResultCode::OutfieldDouble) {
        if (Runner1On == 1 && arrived(r1, FirstToSecond.top, SecondBase.top)) {
            nextLeg(FirstToSecond, SecondBase, ThirdBase, d);
            Runner1On = 2;
        }
        // On these two doubles the runner from first stops at third. On DoubleStar and a triple he
        // gets one more leg and scores.
        if (Runner1On == 2 && arrived(r1, FirstToSecond.top, ThirdBase.top))
            FirstToSecond = {};
    } else if (tripled || code == ResultCode::DoubleStar) {
        if (Runner1On == 1 && arrived(r1, FirstToSecond.top, SecondBase.top)) {
            nextLeg(FirstToSecond, SecondBase, ThirdBase, d);
            Runner1On = 2;
        }
        if (Runner1On == 2 && arrived(r1, FirstToSecond.top, ThirdBase.top)) {
            nextLeg(FirstToSecond, ThirdBase, HomePlate, d);
            Runner1On = 3;
        }
        if (Runner1On == 3 && arrived(r1, FirstToSecond.top, HomePlate.top))
            runnerScores(Marker::Runner1, Runner1On);
    }
    return false;
}

// The state is a reference to the caller's RunnerNOn, so setting it to zero makes the caller's
// tests fail from then on and the run is shown once.
void PlayAnimator::runnerScores(Marker label, int& state)
{
    at(label).visible = false;
    state = 0;
    // Only the first run brings the crowd's reaction. The hook is therefore given false here, and
    // the flag is set after the call.
    if (CrowdSoundPlayed)
        return;
    hooks_.crowdSound(CrowdSoundPlayed);
    CrowdSoundPlayed = true;
}
