// Steals of second and third, their sounds and crowd, the runners going on after an error, and
// the pickoff throw with the runner's lead.
#include "AnimationFixture.h"

using namespace animtest;

namespace {

// Runs a steal or pickoff by animation name and target base, then compares the frames and sounds
// with the outcome in that name. reset() leaves `play` and `memory` as they are, so a test that
// varies the batting side or the work roll sets it for each case.
class StealRoutes : public AnimationTest {
protected:
    void steal(const char* name, const char* target)
    {
        play.StealTarget = QLatin1String(target);
        animate(name);
    }
    void reset(Marker box = Marker::RightBox)
    {
        field = defaultField();
        setBatter(box, 3);
        steps = {};
        hooks = {};
        hooks.steps = &steps;
    }
};

} // namespace

TEST_F(StealRoutes, TheMiddleInfielderOnTheBatsSideOfTheFieldCoversSecond)
{
    for (Marker box : {Marker::LeftBox, Marker::RightBox}) {
        reset(box);
        runnersOn({1});
        steal("SBSafe", "2");
        // A batter in the left box brings the shortstop to the bag, one in the right box the
        // second baseman. The cover must stand exactly on the spot, with no tolerance.
        const Marker cover = box == Marker::LeftBox ? Marker::ShortStop : Marker::SecondBase;
        EXPECT_EQ(last()[cover].top, spot(2).first);
        EXPECT_EQ(last()[cover].left, spot(2).second);
    }
}

TEST_F(StealRoutes, TheRunnerIsSafeOnTheBagOrShortOfIt)
{
    const struct {
        const char* name;
        const char* target;
        int from;
        bool safe;
    } cases[]
        = {{"SBSafe", "2", 1, true}, {"SBOut", "2", 1, false}, {"SBSafe", "3", 2, true}, {"SBOut", "3", 2, false}};
    for (const auto& c : cases) {
        reset();
        runnersOn({c.from}, 3);
        steal(c.name, c.target);
        const int reached = baseOf(last(), runnerLabel(c.from));
        // Safe means exactly one base further on. A runner thrown out must not be found on that
        // base, though where he stops is left open.
        EXPECT_EQ(reached == c.from + 1, c.safe) << c.name << " of " << c.target;
    }
}

TEST_F(StealRoutes, AStolenBaseWithAnErrorScoresTheRunnerAhead)
{
    runnersOn({1, 3});
    steal("SBSafeError", "2");
    EXPECT_FALSE(last()[Marker::Runner3].visible) << "the runner on third scores";
    // Only the height on the field is compared, within 200 twips of third base.
    EXPECT_NEAR(last()[Marker::Runner1].top, spot(3).first, 200) << "the runner who stole second goes on to third";

    reset();
    runnersOn({1, 2});
    steal("SBSafeError", "3");
    EXPECT_FALSE(last()[Marker::Runner2].visible) << "the runner who stole third scores";
    // The error is worth a base more to everybody: the runner on first gets one for the steal and
    // one for the error, and so ends at third.
    EXPECT_NEAR(last()[Marker::Runner1].top, spot(3).first, 200) << "the runner on first runs two bases";
}

TEST_F(StealRoutes, TheOutcomeSoundsAndTheCrowd)
{
    // The first roll picks the sound of the play and the second the crowd's: on a visitor caught
    // stealing, 15 gives the slide and 16 the catch, then 25 the medium cheer and 26 the loud one.
    // With sounds off no roll goes to the play, so the single roll is the crowd's.
    const struct {
        const char* name;
        Side batting;
        bool sounds;
        std::initializer_list<int> rolls;
        QStringList played;
    } cases[] = {
        {"SBSafe", Side::Visitor, true, {30}, {"BaseSlide.wav"}},
        {"SBSafe", Side::Visitor, true, {31}, {"CatchBall2.wav"}},
        {"SBOut", Side::Visitor, true, {15, 26}, {"BaseSlide.wav", "Crowd cheering.wav"}},
        {"SBOut", Side::Visitor, true, {16, 25}, {"CatchBall2.wav", "CheerMed.wav"}},
        {"SBError", Side::Visitor, true, {40}, {"BuntOrTip.wav"}},
        // With no sounds a caught stealing of a visitor still brings the cheer.
        {"SBOut", Side::Visitor, false, {1}, {"CheerMed.wav"}},
        {"SBOut", Side::Home, true, {20, 14}, {"CatchBall2.wav", "crowd down.wav"}},
        {"SBOut", Side::Home, true, {20, 36}, {"CatchBall2.wav"}},
        {"SBSafe", Side::Home, true, {1, 30}, {"BaseSlide.wav", "Crowd cheering.wav"}},
    };
    play.BaseRunnerAnimation = false;
    for (const auto& c : cases) {
        reset();
        runnersOn({1});
        hooks.rolls = c.rolls;
        play.batting = c.batting;
        play.GameSounds = c.sounds;
        steal(c.name, "2");
        EXPECT_EQ(hooks.played, c.played) << c.name << " " << sideLetter(c.batting).toStdString();
    }
}

TEST_F(StealRoutes, ThePickoffLeadFollowsTheThrowThePlayLeft)
{
    // The lead has three bands: 450 twips up to 39, 630 from 40 to 75, and 300 from 76 on.
    const struct {
        int workRoll;
        int lead;
    } cases[] = {{39, 450}, {40, 630}, {75, 630}, {76, 300}, {180, 300}};
    for (const auto& c : cases) {
        reset();
        runnersOn({3});
        // The work roll is what an earlier throw left in memory. It is set directly, since no roll
        // in hooks feeds it.
        memory.WorkRoll = c.workRoll;
        steal("PickOff", "H");
        // Read from the first frame, as the runner has his lead when the throw begins. From third
        // toward home the lead runs to the right.
        EXPECT_EQ(steps.frames.front()[Marker::Runner3].left - start[Marker::Runner3].left, c.lead) << c.workRoll;
        EXPECT_EQ(last()[Marker::ThirdBase].left, spot(3).second) << "the third baseman takes the bag";
    }
}

TEST_F(StealRoutes, AHomeRunnerPickedOffMakesTheCrowdGroan)
{
    for (const auto& [batting, crowdRoll, groans] :
        {std::tuple{Side::Home, 14, true}, std::tuple{Side::Home, 36, false}, std::tuple{Side::Visitor, 14, false}}) {
        reset();
        runnersOn({1});
        play.batting = batting;
        // The second value is the crowd's. At 14 the home crowd groans and at 36 it keeps quiet;
        // for a visiting runner even 14 brings no groan.
        hooks.rolls = {1, crowdRoll};
        steal("PickOff", "2");
        EXPECT_EQ(hooks.played.value(0), "CatchBall1.wav");
        EXPECT_EQ(hooks.played.contains("crowd down.wav"), groans) << crowdRoll;
    }
}
