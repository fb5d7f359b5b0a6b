// The intentional walk: its question, and the walk settled without a chart.
#include "RunningFixture.h"

#include "game/running/IntentionalWalk.h"

using namespace runningtest;

namespace {

class IntentionalWalk : public RunningFixture { };

} // namespace

// The team is named only when both conditions hold, and it is the side in the field: with the
// visitors batting, HOM.
TEST_F(IntentionalWalk, TheQuestionNamesAComputerManagedFieldingTeamWhoseStrategiesAreConfirmed)
{
    const struct {
        Side batting;
        bool confirmStrategies;
        bool fieldingComputer;
        const char* firstLine;
    } cases[] = {
        {Side::Visitor, true, true, "Issue Intentional Walk for computer managed HOM?"},
        {Side::Home, true, true, "Issue Intentional Walk for computer managed VIS?"},
        {Side::Visitor, false, true, "Issue Intentional Walk?"},
        {Side::Visitor, true, false, "Issue Intentional Walk?"},
    };
    for (const auto& c : cases) {
        game().HalfInning = c.batting;
        program.settings.AuxChartsAutoClick = c.confirmStrategies ? -1 : 0;
        // Only the fielding side's flag is set and none is cleared between cases. In the last case
        // the batting visitors are thus still computer managed from the second, and the question
        // still names nobody.
        game().Roles.side(opposite(c.batting)).Game = c.fieldingComputer;
        const Prompt question = intentionalWalkQuestion(game(), program.settings);
        EXPECT_EQ(
            question.text.toStdString(), std::string(c.firstLine) + "\nClick Yes to issue walk, otherwise Click No.");
        EXPECT_EQ(question.title.toStdString(), "Issue Intentional Walk");
    }
}

TEST_F(IntentionalWalk, DeclinedItChangesNothingIssuedItForcesTheRunnersAsAWalk)
{
    startGame();
    setBases(Side::Visitor, "3 2 1");
    fakes.prompter->answers = {PromptAnswer::No};
    EXPECT_FALSE(ConfirmIntentionalWalk(*engine));
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "3 2 1");

    fakes.prompter->answers = {PromptAnswer::Yes};
    ASSERT_TRUE(ConfirmIntentionalWalk(*engine));
    fakes.random->chart(30).playDice(quietDice());
    // The confirmation only asks; the walk itself is made here. Each runner is forced one base,
    // slot 1 scores from third, and the leadoff batter, who is slot 1 too, takes first with the
    // RBI.
    engine->playControl({PlayControl::Kind::IntentionalWalk});
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "1 3 2");
    EXPECT_EQ(game().Visitor.Runs, 1);
    EXPECT_EQ(game().Visitor.GameBatters[0].RBI, 1);
    EXPECT_EQ(game().Visitor.GameBatters[0].BB, 1);
}
