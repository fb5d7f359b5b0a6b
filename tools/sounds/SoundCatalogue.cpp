// Every file the program ships in "Sound Files", with the recipe that makes it.
#include "Recipes.h"

#include "game/sounds/BuiltInSounds.h"

namespace sounds {

// The list is built on the first call and every later call returns a reference to that same list,
// so main can walk it once for each name it checks and again to write the files.
const std::vector<Recipe>& recipes()
{
    using namespace BuiltInSound;
    // Captureless lambdas convert to the plain function pointer in Recipe, which is how a recipe
    // with an argument fits beside one without. main compares these names with BuiltInSound::All
    // and stops before writing a file if one of those has no entry here.
    static const std::vector<Recipe> all = {
        {DiceA, [] { return dice(DiceThrow::OnTable); }},
        {DiceB, [] { return dice(DiceThrow::FromCup); }},
        {Swing, swing},
        {BuntOrTip, [] { return batOnBall(BatContact::Tip); }},
        {BallHit2, [] { return batOnBall(BatContact::Hit); }},
        {BallHitSolid1, [] { return batOnBall(BatContact::Solid1); }},
        {BallHitSolid2, [] { return batOnBall(BatContact::Solid2); }},
        {BallHitSolid3, [] { return batOnBall(BatContact::Solid3); }},
        {BaseHit, baseHit},
        {CatchBall1, [] { return gloveCatch(1); }},
        {CatchBall2, [] { return gloveCatch(2); }},
        {CatchBall3, [] { return gloveCatch(3); }},
        {Catcher1, [] { return catcherMitt(1); }},
        {Catcher2, [] { return catcherMitt(2); }},
        {BaseSlide, slide},
        {Thunk, thunk},
        {CheerMed, [] { return cheer(CheerSize::Medium); }},
        {CrowdCheering, [] { return cheer(CheerSize::Cheering); }},
        {CheeringLarge, [] { return cheer(CheerSize::Large); }},
        {CheerWithHorn, cheerWithHorn},
        {HitCrowdCheer, hitCrowdCheer},
        {Boos, boos},
        {CrowdDown, crowdDown},
        {GameBeep, gameBeep},
        {ChatBeep, chatBeep},
        // The start-up sound a new common database names in its settings.
        {"Intro.wav", intro},
    };
    return all;
}

} // namespace sounds
