// One play shown on the field picture: the frame every animation shares (the runners present
// and their speeds, the base spots, the legs between the bases, the step and its pause), the
// routes that move the ball, fielders, batter and runners for each kind of play, and the common
// tail that walks the forced runners, lets the home crowd cheer and puts every marker back.
#pragma once

#include "game/anim/FieldMarkers.h"
#include "game/sounds/SoundEvents.h"

struct AnimationMemory;
struct AnimationPlay;
class AnimationHooks;
class StepSink;

class PlayAnimator {
public:
    PlayAnimator(FieldMarkers& field, const AnimationPlay& play, AnimationMemory& memory, AnimationHooks& hooks,
        StepSink& steps);

    // Shows the play named by its AnimationName, then runs the common tail.
    void AnimatePlay();

private:
    // A vertical and a horizontal distance or increment, in twips.
    struct Pair {
        int top = 0;
        int left = 0;
    };

    // AnimationFrame.cpp: set-up, dispatch, tail and the primitives every route uses.
    void setUp();
    void dispatch();
    void commonTail();
    void walkForcedRunners();
    void homeCrowd();
    void positionFieldMarkers();
    MarkerState& at(Marker m) { return field_[m]; }
    MarkerState& ball() { return field_[Marker::Ball]; }
    // The batter's label: the left-handed box when it is shown, else the right-handed one.
    MarkerState& batter();
    // The same, preferring the right-handed box (as the pitch and the hit batter aim).
    MarkerState& batterRightFirst();
    MarkerState& fielder(const QString& position);
    static Pair spotOf(const MarkerState& marker) { return {marker.top, marker.left}; }
    static void placeOn(MarkerState& marker, Pair spot);
    // A marker moving with vertical increment `stepTop` has arrived at a spot's top.
    static bool arrived(const MarkerState& marker, int stepTop, int spotTop);
    static bool arrived(int top, int stepTop, int spotTop);
    // The batter's arrival, tested on whichever batter's box is shown.
    bool batterArrived(int stepTop, int spotTop);
    // Whole twips, a half to the even neighbour.
    static int whole(double x);
    static Pair scaled(Pair pair, double divisor);
    static void moveTop(MarkerState& marker, int by) { marker.top += by; }
    static void moveLeft(MarkerState& marker, int by) { marker.left += by; }
    // Moves by a fraction of a whole-twip increment.
    static void moveTop(MarkerState& marker, double fraction, int by)
    {
        marker.top = whole(marker.top + fraction * by);
    }
    static void moveLeft(MarkerState& marker, double fraction, int by)
    {
        marker.left = whole(marker.left + fraction * by);
    }
    // Each runner on base moves his share of his step along his way, every top before every
    // left; a runner whose share is 0 stays.
    void moveRunners(double first, double second, double third);
    // Each runner on base moves the whole of his step along his way: its top, or its left.
    void moveRunnersTop();
    void moveRunnersLeft();
    void wait();
    void waitSeconds(double seconds);
    int roll50();
    void playBuiltIn(const char* file);
    void playUser(SoundEvent event);
    // A glove's catch: a throw picks one of the three catch sounds.
    void catchSound();
    // The built-in file with the built-in sounds on, else the user's file of the event.
    void sound(const char* builtIn, SoundEvent event);
    bool bunt() const;
    const QString& name() const;

    // PitchRoutes.cpp: the pitch, the pitch to the catcher (and a steal of home), the wild pitch
    // or passed ball, the hit batter, the foul bunt.
    void pitch();
    void pitcherToCatcher();
    void wildPitch();
    void hitBatter();
    void buntFoul();
    void placeBallAtPitcher(int below);

    // GroundBallRoute.cpp: a ball on the ground to a fielder, the throw to first.
    void groundBall();
    void fieldingLeg(const QString& position);
    void throwToFirst(const QString& position);
    void groundBallClosingSound();
    void groundOutAdvance();

    // ForcePlayRoutes.cpp: the play at second and the relay of a double play, the throw home, the
    // runners' advance on a throwing error.
    void playAtSecond(const QString& position);
    void relayToFirst();
    void throwHome();
    void throwingErrorAdvance();

    // MgrDecisionRoute.cpp: an outfielder's throw to the base a runner is sent to.
    void managerDecision();
    void runnersBehindThePlay(bool targetThree);
    void extraBaseOnError(bool targetThree);

    // StealRoutes.cpp
    void steal();
    void stealCrowd();
    void stealErrorAdvance(int n);
    void pickOff();

    // FlyBallRoute.cpp and HomeRunRoute.cpp
    void flyBall();
    void popUpToCatcher();
    void squeezeDoubledUp();
    void sacrificeFly();
    void flyBallErrorAdvance();
    void homeRun();
    void homeRunTrot(int pass);
    // Base turning of a fly-ball error or a home run: the runner on his leg arrives and takes
    // the next leg; at home his label is hidden.
    void turnBatter(double divisor);
    void turnRunner(Marker label, Pair& legs, int& leg, double divisor);

    // HitRoute.cpp
    void animateHit();
    bool hitStep(bool single);
    bool singleChecks();
    bool extraBaseChecks();
    void runnerScores(Marker label, int& state);
    void nextLeg(Pair& legs, Pair from, Pair to, double divisor);

    FieldMarkers& field_;
    const FieldMarkers home_; // where PositionFieldMarkers puts the labels back
    const AnimationPlay& play_;
    AnimationMemory& memory_;
    AnimationHooks& hooks_;
    StepSink& steps_;

    // The frame, set up at the start of every animation.
    int BatterRunRating = 0;
    int Runner1Rating = -1, Runner2Rating = -1, Runner3Rating = -1;
    int Runner1On = 0, Runner2On = 0, Runner3On = 0;
    int BatterRoundedFirst = 0;
    bool CrowdSoundPlayed = false;
    int MDTargetBase = 0;
    double Runner1FastFactor = 0.91, Runner1SlowFactor = 1.37;
    double Runner2FastFactor = 0.91, Runner2SlowFactor = 1.37;
    double Runner3FastFactor = 0.91, Runner3SlowFactor = 1.37;
    Pair FirstBase, SecondBase, ThirdBase, HomePlate;
    Pair HomeToFirst, FirstToSecond, SecondToThird, ThirdToHome;
    int StepCount = 0;
    int BallStepTop = 0, BallStepLeft = 0, BallStep = 0, ThrowStepTop = 0;
    double StepDelay = 0;
    bool InfieldHitPlay = false;
    double stepDivisor_ = 1; // a hit's runner turning a base takes his next leg in this many steps
};
