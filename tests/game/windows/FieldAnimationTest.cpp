// The play animation on the game screen's field, offscreen: a seeded game played in the window
// animates its plays with their sounds, and every label is back in its place after each play.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"

#include "game/windows/anim/FieldAnimation.h"
#include "game/windows/frmGame.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"

#include <QLabel>

#include <set>

#include <gtest/gtest.h>

namespace fieldanimation {

class FieldAnimationOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameSettings& settings = fixture.program().settings;
        settings.GameAnimation = -1;
        settings.BaseRunnerAnimation = -1;
        settings.GameSounds = -1;
        settings.GameAniSpeed2 = 2;
        GameScreenLinks links;
        links.animate = [this](frmGame& shown, const AnimationRequest& request) {
            const FieldMarkers before = shownField(shown);
            animateOnField(shown, request);
            const FieldMarkers after = shownField(shown);
            ++animations;
            names.insert(request.AnimationName);
            // A label shown before and after the play stands where it stood; one hidden at either
            // end has no place on the field to come back to.
            for (int k = 0; k < int(Marker::Ball); ++k) {
                const MarkerState& was = before.markers[std::size_t(k)];
                const MarkerState& is = after.markers[std::size_t(k)];
                if (was.visible && is.visible && (was.top != is.top || was.left != is.left))
                    ++labelsOutOfPlace;
            }
            if (after[Marker::Ball].visible)
                ++ballsLeftShown;
        };
        links.gameOver = [this](frmGame&) { over = true; };
        ManagerRoles roles = ManagerRoles::all(false);
        roles.Home = {true, true, true};
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<SeededGameRandom>(28);
        screen = fixture.open(roles, std::move(seams), std::move(links));
        ASSERT_TRUE(screen);
        // The person holds runners the computer's steals put on third.
        fakes.prompter->answers.assign(100, PromptAnswer::No);
    }

    FixtureGame fixture;
    FakeGameSeams fakes;
    QPointer<frmGame> screen;
    int animations = 0;
    int labelsOutOfPlace = 0;
    int ballsLeftShown = 0;
    std::set<QString> names;
    bool over = false;
};

} // namespace fieldanimation

using namespace fieldanimation;

TEST_F(FieldAnimationOnScreen, APlayedGameAnimatesItsPlaysAndPutsTheLabelsBack)
{
    for (int presses = 0; presses < 120 && !over && screen; ++presses)
        screen->cmdPlay->click();
    ASSERT_TRUE(screen);
    EXPECT_GT(animations, 100);
    EXPECT_EQ(labelsOutOfPlace, 0);
    EXPECT_EQ(ballsLeftShown, 0);
    EXPECT_FALSE(screen->imgBall->isVisible());
    EXPECT_GT(fakes.sound->played.size(), 50);
    const auto steps = std::count_if(fakes.pacer->asked.begin(), fakes.pacer->asked.end(),
        [](const auto& pause) { return pause.second == PauseKind::AnimationStep && pause.first == 0.11; });
    EXPECT_GT(steps, 1000) << "every step paused for the animation speed";
    for (const char* name : {"PitcherThrow", "PitcherToCatcher", "GroundOut", "FlyOut", "Single"})
        EXPECT_TRUE(names.count(QLatin1String(name))) << name;
}
