// Singles and extra-base hits: their sounds, the ball's path by fielder and throw, where the
// batter and each runner end by the result, the crowd at the first run, and an infield single
// handed to the ground-ball animation.
#include "AnimationFixture.h"

using namespace animtest;

namespace {

// Replays one hit by animation name and reads back what the fixture recorded: frames, sounds,
// rolls and crowd calls. In the loops each case calls reset() first, then places runners or sets
// rolls, then calls hit(); in the other order reset() would wipe what the case had set.
class HitRoute : public AnimationTest {
protected:
    void hit(const char* code, const char* fielder, int percent = 50)
    {
        play.ResultCode = play.FieldingPlayCode = QLatin1String(code);
        play.PlayFielderPos = QLatin1String(fielder);
        play.HitPercent = percent;
        // Codes outside these four play "Single": "(1)", "1+" and "1*" do, and so does the bunt
        // code "SH" in the sound table.
        const bool single = !(code == QLatin1String("2") || code == QLatin1String("(2)") || code == QLatin1String("2*")
            || code == QLatin1String("3"));
        animate(single ? "Single" : "ExtraBaseHit");
    }
    // Leaves `play` and `userSounds` alone, so switches such as BaseRunnerAnimation hold for all
    // the cases of a test. The new hooks object loses its link to the recorder, so hooks.steps has
    // to be pointed at `steps` again.
    void reset(int batterRating = 3)
    {
        field = defaultField();
        setBatter(Marker::RightBox, batterRating);
        steps = {};
        hooks = {};
        hooks.steps = &steps;
    }
};

} // namespace

TEST_F(HitRoute, EachResultTakesTheBatterAndTheRunnersAsFarAsItSays)
{
    // A base he stops on, or Home: he scores, or is on his way home when the ball's steps run out.
    constexpr int Home = -1;
    const struct {
        const char* code;
        const char* fielder;
        int batter, first, second, third;
    } cases[] = {
        {"1", "CF", 1, 2, 3, Home},
        {"(1)", "LF", 1, 2, 3, Home},
        {"1+", "CF", 1, 2, Home, Home},
        {"1*", "RF", 1, 3, Home, Home},
        {"2", "LF", 2, 3, Home, Home},
        {"2*", "CF", 2, Home, Home, Home},
        {"3", "RF", 3, Home, Home, Home},
    };
    for (const auto& c : cases) {
        reset(5);
        // With the bases full somebody scores in every row, which is why the crowd check below can
        // expect a call each time.
        runnersOn({1, 2, 3}, 5);
        hit(c.code, c.fielder, 40);
        EXPECT_EQ(baseOf(last(), Marker::RightBox, 350), c.batter) << c.code;
        const int expected[] = {c.first, c.second, c.third};
        for (int base = 1; base <= 3; ++base) {
            const MarkerState& runner = last()[runnerLabel(base)];
            // Tops grow toward the plate, so a runner more than 300 twips below third base has
            // left it for home even if the frames end before he arrives.
            const bool homeward = !runner.visible || runner.top > spot(3).first + 300;
            if (expected[base - 1] == Home)
                EXPECT_TRUE(homeward) << c.code << " runner on " << base;
            else
                EXPECT_EQ(baseOf(last(), runnerLabel(base), 350), expected[base - 1])
                    << c.code << " runner on " << base;
        }
        // The single false also holds for "2*" and "3", where three runners head home: later runs
        // bring no second call.
        EXPECT_EQ(hooks.crowdCalls, std::vector<bool>{false}) << c.code << ": one reaction, at the first run";
    }
}

TEST_F(HitRoute, ATripleEndsTheMomentTheBatterReachesThird)
{
    hit("3", "CF", 50);
    // Taken before reset() empties the recorded frames. The second hit, with runner animation off,
    // then measures the ball's steps alone.
    const int endedAt = frameCount();
    EXPECT_EQ(baseOf(last(), Marker::RightBox, 350), 3);
    reset();
    play.BaseRunnerAnimation = false;
    hit("3", "CF", 50);
    EXPECT_LT(endedAt, 3 * frameCount()) << "before the three times the ball's steps that the runners get";
}

TEST_F(HitRoute, TheBallIsAimedByTheFielderAndTheThrow)
{
    // The rows sit on both sides of the limits. A single to left aims 1500 right of the fielder at
    // 51 but 360 left of him at 50; a double to centre changes between 79 and 80. Infield hits are
    // measured from the pitcher's marker, whoever fields them.
    const struct {
        const char* code;
        const char* fielder;
        int percent;
        Marker from;
        int offset; // the aim, left of the marker `from`
    } cases[] = {
        {"1", "LF", 51, Marker::LeftField, 1500},
        {"1", "LF", 50, Marker::LeftField, -360},
        {"1", "SS", 49, Marker::Pitcher, -1200},
        {"1", "2B", 70, Marker::Pitcher, 2400},
        {"1", "P", 50, Marker::Pitcher, 1500},
        {"1", "C", 51, Marker::Pitcher, -1000},
        {"2", "CF", 79, Marker::CentreField, 2000},
        {"2", "CF", 80, Marker::CentreField, -480},
        {"2", "RF", 50, Marker::RightField, -2000},
        {"3", "LF", 80, Marker::LeftField, -480},
    };
    play.BaseRunnerAnimation = false;
    for (const auto& c : cases) {
        reset();
        hit(c.code, c.fielder, c.percent);
        // The offset is added to the marker's left, so a positive one lies to its right.
        const int aim = start[c.from].left + c.offset;
        const int count = frameCount();
        const int across = last()[Marker::Ball].left - start[Marker::Ball].left;
        // The tolerance is one twip for each step, room for the rounding of a path cut into
        // whole-twip moves.
        EXPECT_NEAR(across, aim - start[Marker::Ball].left, count) << c.code << " " << c.fielder << " " << c.percent;
    }
}

TEST_F(HitRoute, ADoubleDownTheLineRunsTowardTheFoulLine)
{
    for (const auto& [fielder, sign] : {std::pair{"LF", -1}, std::pair{"RF", 1}}) {
        reset();
        play.BaseRunnerAnimation = false;
        hit("2", fielder, 75);
        // Taken between two recorded frames, so the sign is that of the ball's own movement in
        // flight.
        const int step = steps.frames[1][Marker::Ball].left - steps.frames[0][Marker::Ball].left;
        EXPECT_EQ(step > 0 ? 1 : -1, sign) << fielder;
        EXPECT_EQ(start[Marker::Ball].top - steps.frames[0][Marker::Ball].top, 150) << "a straight path of 150 a step";
    }
}

TEST_F(HitRoute, AnInfieldSingleThatTheFielderThrowsOnIsHandedToTheGroundBall)
{
    // 50 is the lowest throw handed over; at 49 the ball goes through as an ordinary single and
    // the first baseman stays off the bag.
    for (const auto& [percent, handed] : {std::pair{50, true}, std::pair{49, false}}) {
        reset();
        hit("1", "SS", percent);
        EXPECT_EQ(hooks.handedBack, handed) << percent;
        EXPECT_EQ(baseOf(last(), Marker::FirstBase, 10) == 1, handed) << "the first baseman takes the throw";
    }
}

TEST_F(HitRoute, TheHitSounds)
{
    const struct {
        const char* code;
        const char* fielder;
        const char* sheet;
        int roll;
        const char* sound;
    } cases[] = {
        {"1", "CF", "B", 15, "BallHitSolid2.wav"},
        {"1", "CF", "B", 16, "BallHit2.wav"},
        {"1", "CF", "B", 25, "BallHit2.wav"},
        {"1", "CF", "B", 26, "BaseHit.wav"},
        {"SH", "P", "Bt", 1, "BuntOrTip.wav"},
        {"1", "2B", "B", 1, "BallHit2.wav"},
        {"2", "CF", "B", 12, "BallHitSolid1.wav"},
        {"2", "CF", "B", 13, "BallHitSolid2.wav"},
        {"3", "CF", "B", 26, "BallHitSolid3.wav"},
        {"3", "CF", "B", 39, "BaseHit.wav"},
    };
    play.BaseRunnerAnimation = false;
    for (const auto& c : cases) {
        reset();
        // Has to follow reset(), which replaces hooks together with its rolls.
        hooks.rolls = {c.roll};
        play.SheetCode = chartSheetOfCode(QLatin1String(c.sheet)).value();
        hit(c.code, c.fielder, 40);
        EXPECT_EQ(hooks.played.value(0), c.sound) << c.code << " " << c.roll;
        // Only the hits to centre use the scripted roll. The bunt and the single to second have a
        // fixed sound, so their roll of 1 stays unused.
        const bool thrown = QLatin1String(c.fielder) == QLatin1String("CF");
        EXPECT_EQ(hooks.rollsMade, thrown ? 1 : 0) << "no throw for an infield single's sound";
    }
    // Turns the built-in sounds off and the user's own on. "2*" has to find the same user sound as
    // a plain double.
    play.GameSounds = false;
    play.UserGamePlaySounds = true;
    userSounds.SoundVisitorDouble = QStringLiteral("two.wav");
    userSounds.SoundVisitorTriple = QStringLiteral("three.wav");
    for (const auto& [code, sound] : {std::pair{"2*", "two.wav"}, std::pair{"3", "three.wav"}}) {
        reset();
        hit(code, "RF");
        EXPECT_EQ(hooks.played.value(0), sound);
    }
}

TEST_F(HitRoute, WithoutRunnerAnimationTheBallFliesItsStepsAndNothingElseMoves)
{
    play.BaseRunnerAnimation = false;
    runnersOn({3});
    hit("1", "CF");
    // 3810 twips up to the centre fielder at 180 a step.
    EXPECT_EQ(frameCount(), 21);
    EXPECT_EQ(last()[Marker::Runner3], start[Marker::Runner3]);
    // The runner on third would score on this single, but with runners not animated there is no
    // first run to react to.
    EXPECT_TRUE(hooks.crowdCalls.empty());
}
