// The frame of every play animation: set-up, dispatch by name, the common tail, and the step,
// wait, arrival and sound primitives the routes share.
#include "game/anim/PlayAnimator.h"

#include "game/anim/AnimationHooks.h"
#include "game/codes/ResultCodes.h"
#include "game/seams/AnimationRequest.h"
#include "game/sounds/BuiltInSounds.h"
#include "platform/sys/Rounding.h"
#include "state/game/AnimationMemory.h"

#include <optional>

namespace {

// The pause of a step at animation speed 1.
constexpr double StepSeconds = 0.055;
// The home crowd waits this long before it cheers the visitors' out.
constexpr double CrowdPause = 0.8;

// Multipliers for the step count a leg is divided by, so a smaller factor means longer steps. In a
// fly ball of 20 steps, a batter's fast factor of 0.75 divides his leg by 15, and a slow factor of
// 1.5 by 30.
struct SpeedFactors {
    double fast;
    double slow;
};

// The batter's factors by run rating; none for a rating outside 0..5 (the last ones stay).
std::optional<SpeedFactors> batterFactors(int rating)
{
    switch (rating) {
    case 0:
        return SpeedFactors{0.95, 1.7};
    case 1:
        return SpeedFactors{0.91, 1.6};
    case 2:
    case 3:
        return SpeedFactors{0.86, 1.5};
    case 4:
        return SpeedFactors{0.81, 1.4};
    case 5:
        return SpeedFactors{0.75, 1.3};
    default:
        return std::nullopt;
    }
}

// A runner's factors by run rating and the base he stands on.
SpeedFactors runnerFactors(int rating, int base)
{
    switch (rating) {
    case 0:
        return {0.95, 1.45};
    case 2:
    case 3:
        return {0.86, 1.28};
    case 4:
        return {base == 2 ? 0.81 : 0.75, 1.2};
    case 5:
        return {0.75, 1.12};
    default:
        return {0.91, 1.37};
    }
}

constexpr SoundBands HomeCrowdBands
    = {{18, BuiltInSound::CheerMed}, {39, BuiltInSound::CrowdCheering}, {50, BuiltInSound::CheeringLarge}};

} // namespace

// StepCount starts from the value kept in memory, which AnimatePlay writes back at the end, so a
// play whose route sets no count works with the one last stored.
PlayAnimator::PlayAnimator(
    FieldMarkers& field, const AnimationPlay& play, AnimationMemory& memory, AnimationHooks& hooks, StepSink& steps)
    : field_(field)
    , home_(field)
    , play_(play)
    , memory_(memory)
    , hooks_(hooks)
    , steps_(steps)
    , StepCount(memory.StepCount)
{
}

// setUp must come first: it measures bases and legs from the labels while they still stand on
// their spots. The step count and the crowd flag are stored only after the tail, since they carry
// over to whatever reads the memory next.
void PlayAnimator::AnimatePlay()
{
    setUp();
    dispatch();
    commonTail();
    memory_.StepCount = StepCount;
    memory_.CrowdSoundPlayed = CrowdSoundPlayed;
}

void PlayAnimator::setUp()
{
    // A rating of -1 marks an empty base; runnerFactors answers it with its default pair, the same
    // as for rating 1, so the factors below are set whether or not the base is taken.
    Runner1Rating = Runner2Rating = Runner3Rating = -1;
    BatterRoundedFirst = Runner1On = Runner2On = Runner3On = 0;
    CrowdSoundPlayed = false;
    // The RunnerNOn values are leg numbers, not flags: 1 runs to second, 2 to third, 3 to home,
    // and 0 means nobody is running. Routes raise them at each turn, so a test such as Runner1On
    // == 1 asks whether he is still on his first leg.
    if (at(Marker::Runner1).visible) {
        Runner1Rating = at(Marker::Runner1).runRating;
        Runner1On = 1;
    }
    if (at(Marker::Runner2).visible) {
        Runner2Rating = at(Marker::Runner2).runRating;
        Runner2On = 2;
    }
    if (at(Marker::Runner3).visible) {
        Runner3Rating = at(Marker::Runner3).runRating;
        Runner3On = 3;
    }
    BatterRunRating = batter().runRating;
    if (const auto factors = batterFactors(BatterRunRating)) {
        memory_.BatterFastFactor = factors->fast;
        memory_.BatterSlowFactor = factors->slow;
    }
    const SpeedFactors third = runnerFactors(Runner3Rating, 3);
    const SpeedFactors second = runnerFactors(Runner2Rating, 2);
    const SpeedFactors first = runnerFactors(Runner1Rating, 1);
    Runner3FastFactor = third.fast, Runner3SlowFactor = third.slow;
    Runner2FastFactor = second.fast, Runner2SlowFactor = second.slow;
    Runner1FastFactor = first.fast, Runner1SlowFactor = first.slow;

    // The bases are read from the runner labels even when these are hidden, and home plate from
    // the catcher's label.
    FirstBase = spotOf(at(Marker::Runner1));
    SecondBase = spotOf(at(Marker::Runner2));
    ThirdBase = spotOf(at(Marker::Runner3));
    HomePlate = spotOf(at(Marker::Catcher));
    // Each leg is target minus start, so its sign gives the direction: from top 6000 to top 4500
    // is -1500, up the screen. These are whole legs; a route must scale them down to one step
    // before moving anyone by them.
    FirstToSecond = {SecondBase.top - FirstBase.top, SecondBase.left - FirstBase.left};
    SecondToThird = {ThirdBase.top - SecondBase.top, ThirdBase.left - SecondBase.left};
    ThirdToHome = {HomePlate.top - ThirdBase.top, HomePlate.left - ThirdBase.left};
    const Pair box = spotOf(batter());
    HomeToFirst = {FirstBase.top - box.top, FirstBase.left - box.left};
    // A speed setting of 2 gives pauses of 0.11 seconds. Later pauses may overwrite StepDelay, so
    // it is set afresh for each play.
    StepDelay = play_.GameAniSpeed2 * StepSeconds;
    MDTargetBase = 0;
}

// The order matters for InfieldHitPlay: it is tested before the hit names, so with it set a Single
// goes to the ground-ball route. A name that matches nothing runs no route, yet the common tail
// still follows.
void PlayAnimator::dispatch()
{
    const QString& n = name();
    if (n == QLatin1String("PitcherThrow"))
        pitch();
    else if (n == QLatin1String("PitcherToCatcher"))
        pitcherToCatcher();
    else if (n == QLatin1String("WPOrPB"))
        wildPitch();
    else if (n == QLatin1String("PickOff"))
        pickOff();
    else if (isOneOf(n, {"SBSafeError", "SBSafe", "SBError", "SBOut"}))
        steal();
    else if (n == QLatin1String("MDPlay"))
        managerDecision();
    else if (n == QLatin1String("BuntFoul"))
        buntFoul();
    else if (n == QLatin1String("HBP"))
        hitBatter();
    else if (InfieldHitPlay
        || isOneOf(
            n, {"PlayAtSecond", "GroundOut", "PlayAtHome", "DoublePlay", "BatterErrorGround", "BatterErrorGround2"}))
        groundBall();
    else if (isOneOf(n, {"BatterErrorFly", "FlyOut", "BatterErrorFly2", "BatterErrorFly3", "BatterErrorFlyD"}))
        flyBall();
    else if (n == QLatin1String("HomeRun"))
        homeRun();
    else if (n == QLatin1String("ExtraBaseHit") || n == QLatin1String("Single"))
        animateHit();
}

// The sink is told of the end before the ball is hidden and the labels go back, so it sees the
// field as the play left it, forced runners included.
void PlayAnimator::commonTail()
{
    walkForcedRunners();
    homeCrowd();
    steps_.ended(field_);
    ball().visible = false;
    positionFieldMarkers();
}

// A walk or hit batter: the batter walks to first and only the runners he forces move on.
void PlayAnimator::walkForcedRunners()
{
    const QString& code = play_.ResultCode;
    if (!(code == ResultCode::Walk || code == ResultCode::HitByPitch) || !play_.BaseRunnerAnimation)
        return;
    // The divisor sets both the size and the number of steps. A count of 8 gives 20 passes of a
    // twentieth of a leg; a count of 5 gives 12.5, which rounds to 12 passes. A count of zero
    // would leave nothing to divide by, so nobody walks.
    const double divisor = StepCount * 2.5;
    if (divisor == 0)
        return;
    FirstToSecond = scaled(FirstToSecond, divisor);
    SecondToThird = scaled(SecondToThird, divisor);
    ThirdToHome = scaled(ThirdToHome, divisor);
    HomeToFirst = scaled(HomeToFirst, divisor);
    const int passes = whole(divisor);
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    for (int pass = 1; pass <= passes; ++pass) {
        // The force is a chain: second moves only with first taken, third only with both. With men
        // on first and third, the man on third stays. It is worked out again on every pass because
        // a runner who reaches home clears Runner3On.
        const bool first = Runner1On != 0;
        const bool second = first && Runner2On != 0;
        const bool third = second && Runner3On != 0;
        if (first)
            moveTop(r1, FirstToSecond.top);
        if (second)
            moveTop(r2, SecondToThird.top);
        if (third)
            moveTop(r3, ThirdToHome.top);
        moveTop(batter(), HomeToFirst.top);
        // Arrival is tested between the vertical and the horizontal move. Emptying the leg here
        // also cancels this pass's move to the side, so the runner stops at the base.
        if (Runner1On == 1 && arrived(r1, FirstToSecond.top, SecondBase.top))
            FirstToSecond = {};
        if (Runner2On == 2 && arrived(r2, SecondToThird.top, ThirdBase.top))
            SecondToThird = {};
        // A scoring runner is hidden and his leg set to 0, which the horizontal move below checks,
        // as `third` still holds the value from the start of the pass.
        if (third && arrived(r3, ThirdToHome.top, HomePlate.top)) {
            r3.visible = false;
            Runner3On = 0;
        }
        if (batterArrived(HomeToFirst.top, FirstBase.top))
            HomeToFirst = {};
        if (first)
            moveLeft(r1, FirstToSecond.left);
        if (second)
            moveLeft(r2, SecondToThird.left);
        if (third && Runner3On != 0)
            moveLeft(r3, ThirdToHome.left);
        moveLeft(batter(), HomeToFirst.left);
        wait();
    }
}

// The home crowd cheers the visitors' out, and always their double play; never the pitch.
void PlayAnimator::homeCrowd()
{
    const QString& n = name();
    const bool cheer = n == QLatin1String("DoublePlay") || (n != QLatin1String("PitcherThrow") && play_.OutRecorded);
    if (!play_.visitorsBatting() || !cheer)
        return;
    // The pause comes before the sound settings are looked at, so it is kept even when the game is
    // silent.
    StepDelay = CrowdPause;
    wait();
    if (!play_.GameSounds && !play_.UserGamePlaySounds)
        return;
    // The roll is drawn before the sound set is chosen, so it is used up and stored in WorkRoll
    // even when the user's own file is played.
    const int roll = roll50();
    if (play_.UserGamePlaySounds && play_.userSounds)
        hooks_.playFile(userSound(*play_.userSounds, Side::Home, SoundEvent::GoodPlay));
    else if (!play_.UserGamePlaySounds)
        playBuiltIn(bandFile(HomeCrowdBands, roll));
}

// Relies on the order of Marker: the nine fielders come first, up to RightField, and are all shown
// again. Batter and runner labels get their spots back but keep their visibility, so a runner
// hidden on scoring stays hidden. The ball is left alone.
void PlayAnimator::positionFieldMarkers()
{
    for (int k = 0; k < MarkerCount; ++k) {
        const auto m = Marker(k);
        if (m == Marker::Ball)
            continue;
        field_[m].top = home_[m].top;
        field_[m].left = home_[m].left;
        if (k <= int(Marker::RightField))
            field_[m].visible = true;
    }
}

// The left box wins when both labels are visible, and with neither visible the hidden right box is
// returned, so callers that care must check `visible` themselves. batterRightFirst differs in just
// these two cases.
MarkerState& PlayAnimator::batter()
{
    return at(Marker::LeftBox).visible ? at(Marker::LeftBox) : at(Marker::RightBox);
}

MarkerState& PlayAnimator::batterRightFirst()
{
    return at(Marker::RightBox).visible ? at(Marker::RightBox) : at(Marker::LeftBox);
}

MarkerState& PlayAnimator::fielder(const QString& position)
{
    static const std::pair<const char*, Marker> fielders[] = {{"P", Marker::Pitcher}, {"C", Marker::Catcher},
        {"1B", Marker::FirstBase}, {"2B", Marker::SecondBase}, {"3B", Marker::ThirdBase}, {"SS", Marker::ShortStop},
        {"LF", Marker::LeftField}, {"CF", Marker::CentreField}, {"RF", Marker::RightField}};
    for (const auto& [code, marker] : fielders)
        if (position == QLatin1String(code))
            return at(marker);
    // An empty or unknown position falls back to the pitcher, so callers always get a marker.
    return at(Marker::Pitcher);
}

void PlayAnimator::placeOn(MarkerState& marker, Pair spot)
{
    marker.left = spot.left;
    marker.top = spot.top;
}

// The sign of the step tells which side of the spot counts as reached. Passing it is enough,
// because rounded steps seldom land exactly: from 1500 to 1000 by -70, seven steps reach 1010 and
// the eighth 940. A step of 0 is treated as downward.
bool PlayAnimator::arrived(int top, int stepTop, int spotTop)
{
    return stepTop < 0 ? top <= spotTop : top >= spotTop;
}

bool PlayAnimator::arrived(const MarkerState& marker, int stepTop, int spotTop)
{
    return arrived(marker.top, stepTop, spotTop);
}

bool PlayAnimator::batterArrived(int stepTop, int spotTop)
{
    const MarkerState& left = at(Marker::LeftBox);
    const MarkerState& right = at(Marker::RightBox);
    return (left.visible && arrived(left, stepTop, spotTop)) || (right.visible && arrived(right, stepTop, spotTop));
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int PlayAnimator::whole(double x)
{
    return int(roundHalfEven(x));
}

// Each step is rounded on its own, so the sum can miss the leg: 100 over 30 gives steps of 3,
// which reach 90. Routes that must stop at a base therefore test for arrival. A zero divisor
// leaves the pair unscaled.
PlayAnimator::Pair PlayAnimator::scaled(Pair pair, double divisor)
{
    if (divisor == 0)
        return pair;
    return {whole(pair.top / divisor), whole(pair.left / divisor)};
}

// A factor of 0 leaves that runner where he is. All vertical moves are made before the horizontal
// ones.
void PlayAnimator::moveRunners(double first, double second, double third)
{
    MarkerState& r1 = at(Marker::Runner1);
    MarkerState& r2 = at(Marker::Runner2);
    MarkerState& r3 = at(Marker::Runner3);
    if (Runner1On != 0 && first != 0)
        moveTop(r1, first, FirstToSecond.top);
    if (Runner2On != 0 && second != 0)
        moveTop(r2, second, SecondToThird.top);
    if (Runner3On != 0 && third != 0)
        moveTop(r3, third, ThirdToHome.top);
    if (Runner1On != 0 && first != 0)
        moveLeft(r1, first, FirstToSecond.left);
    if (Runner2On != 0 && second != 0)
        moveLeft(r2, second, SecondToThird.left);
    if (Runner3On != 0 && third != 0)
        moveLeft(r3, third, ThirdToHome.left);
}

void PlayAnimator::moveRunnersTop()
{
    if (Runner1On != 0)
        moveTop(at(Marker::Runner1), FirstToSecond.top);
    if (Runner2On != 0)
        moveTop(at(Marker::Runner2), SecondToThird.top);
    if (Runner3On != 0)
        moveTop(at(Marker::Runner3), ThirdToHome.top);
}

void PlayAnimator::moveRunnersLeft()
{
    if (Runner1On != 0)
        moveLeft(at(Marker::Runner1), FirstToSecond.left);
    if (Runner2On != 0)
        moveLeft(at(Marker::Runner2), SecondToThird.left);
    if (Runner3On != 0)
        moveLeft(at(Marker::Runner3), ThirdToHome.left);
}

void PlayAnimator::wait()
{
    steps_.wait(field_, StepDelay);
}

// The new delay stays in StepDelay, so later calls of wait() use it too.
void PlayAnimator::waitSeconds(double seconds)
{
    StepDelay = seconds;
    wait();
}

int PlayAnimator::roll50()
{
    const int roll = hooks_.roll50();
    memory_.WorkRoll = roll;
    return roll;
}

void PlayAnimator::playBuiltIn(const char* file)
{
    // A null name means no sound for this case.
    if (file)
        hooks_.playFile(QLatin1String(file));
}

void PlayAnimator::playUser(SoundEvent event)
{
    if (play_.userSounds)
        hooks_.playFile(userSound(*play_.userSounds, play_.batting, event));
}

void PlayAnimator::catchSound()
{
    playBuiltIn(bandFile(CatchBands, roll50()));
}

// The built-in sounds win here when both settings are on, whereas homeCrowd prefers the user's.
void PlayAnimator::sound(const char* builtIn, SoundEvent event)
{
    if (play_.GameSounds)
        playBuiltIn(builtIn);
    else if (play_.UserGamePlaySounds)
        playUser(event);
}

bool PlayAnimator::bunt() const
{
    return play_.SheetCode == ChartSheet::Bunt;
}

const QString& PlayAnimator::name() const
{
    return play_.AnimationName;
}

void runPlayAnimation(FieldMarkers& field, const AnimationRequest& request, StepSink& steps)
{
    // Both pointers are dereferenced below. Without either of them the field stays as it is and
    // the sink gets neither a step nor an end.
    if (!request.hooks || !request.memory)
        return;
    PlayAnimator(field, request.play, *request.memory, *request.hooks, steps).AnimatePlay();
}
