// A person watching confirms or declines the computer's new pitcher, and what follows a decline.
#include "game/cm/PositionCheck.h"

#include "game/cm/ReliefChoiceFixture.h"

namespace cm_tests {
namespace {

class ConfirmedRelief : public ReliefChoice {
protected:
    void SetUp() override
    {
        ReliefChoice::SetUp();
        program->settings.DisplayCompMgrChanges = -1;
        game().Inning = 7;
        game().HalfInning = Side::Home;
        game().Visitor.LineupDetails.Position[9] = QStringLiteral("PH"); // the pitcher was pinch-hit for
    }
};

TEST_F(ConfirmedRelief, APersonWatchingConfirmsTheNewPitcher)
{
    fakes.prompter->answers.push_back(PromptAnswer::Yes);
    ASSERT_TRUE(ValidatePositions(*engine, Side::Visitor));
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    const Prompt& asked = fakes.prompter->asked[0];
    EXPECT_EQ(asked.title, "Computer Manager Substitution");
    EXPECT_EQ(asked.buttons, PromptButtons::YesNo);
    const QString name = game().Visitor.LineupDetails.PitcherName;
    EXPECT_EQ(asked.text,
        "The computer managed " + game().Visitor.Team.shortName + " are bringing in " + name
            + " (R)  as the new pitcher.\nClick Yes to confirm Computer Manager move, otherwise Click No.");
}

TEST_F(ConfirmedRelief, DecliningHandsTheChangeToTheLineupWindowInsteadOfAskingAgain)
{
    fakes.prompter->answers.push_back(PromptAnswer::No);
    EXPECT_FALSE(ValidatePositions(*engine, Side::Visitor));
    ASSERT_EQ(fakes.prompter->asked.size(), 2u);
    EXPECT_EQ(fakes.prompter->asked[1].text, "Visitor Team Lineup positions are Incomplete");
    EXPECT_EQ(game().Visitor.UsedPitchers.size(), 1u);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::LineupChange);
    EXPECT_EQ(engine->nextInput().side, Side::Visitor);
}

// Declined, the lineup window's Play with P still open leaves the pitcher to the computer: he is
// asked for again before the next pitch, not played on without one (the plays to the mound
// credited nobody).
TEST_F(ConfirmedRelief, APitcherLeftOpenAtTheLineupWindowIsAskedForBeforeTheNextPitch)
{
    fakes.prompter->answers.push_back(PromptAnswer::No);
    EXPECT_FALSE(ValidatePositions(*engine, Side::Visitor));
    fakes.prompter->asked.clear();
    fakes.prompter->answers.push_back(PromptAnswer::Yes);
    for (int k = 0; k < 20; ++k)
        fakes.random->then(100, 100); // the batting side's decisions before the pitch: none
    fakes.prompter->answers.push_back(PromptAnswer::No); // the home side's pinch hitter that follows
    ASSERT_TRUE(engine->lineupChangeDone(Side::Visitor, {}));
    ASSERT_FALSE(fakes.prompter->asked.empty());
    EXPECT_TRUE(fakes.prompter->asked[0].text.contains("as the new pitcher."))
        << qPrintable(fakes.prompter->asked[0].text);
    const GameSide& side = game().Visitor;
    EXPECT_EQ(side.LineupDetails.Position[9], "P ");
    EXPECT_EQ(side.UsedPitchers.size(), 2u);
    EXPECT_EQ(side.LineupDetails.PitcherID, side.UsedPitchers.back().PitcherID);
    EXPECT_EQ(game().play.SheetCode, ChartSheet::Pitcher);
    EXPECT_NE(engine->nextInput().kind, NextInput::Kind::LineupChange);

    // Declined again, the change goes back to the lineup window.
    game().Visitor.LineupDetails.Position[9] = QStringLiteral("PH");
    fakes.prompter->asked.clear();
    fakes.prompter->answers.push_back(PromptAnswer::No);
    fakes.prompter->answers.push_back(PromptAnswer::No);
    for (int k = 0; k < 20; ++k)
        fakes.random->then(100, 100);
    engine->putSheet(ChartSheet::Pitcher);
    ASSERT_GE(fakes.prompter->asked.size(), 2u);
    EXPECT_TRUE(fakes.prompter->asked[0].text.contains("as the new pitcher."));
    EXPECT_EQ(fakes.prompter->asked[1].text, "Visitor Team Lineup positions are Incomplete");
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::LineupChange);
}

// Declined, and the open slot then given a second man at a fielder's position: the computer has
// no slot to put its pitcher in, so Play is refused rather than the game played on without one.
TEST_F(ConfirmedRelief, APitcherLeftNoSlotAtTheLineupWindowIsRefused)
{
    fakes.prompter->answers.push_back(PromptAnswer::No);
    EXPECT_FALSE(ValidatePositions(*engine, Side::Visitor));
    fakes.prompter->asked.clear();
    LineupDetails& lineup = game().Visitor.LineupDetails;
    lineup.Position[9] = lineup.Position[1];
    EXPECT_FALSE(engine->lineupChangeDone(Side::Visitor, {}));
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].text, "Visitor Team Lineup positions are Incomplete");
    EXPECT_TRUE(game().ReplacementRequired);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::LineupChange);
}

TEST_F(ConfirmedRelief, NobodyIsAskedInQuickPlay)
{
    game().Modes.QuickPlayActive = true;
    EXPECT_TRUE(ValidatePositions(*engine, Side::Visitor));
    EXPECT_TRUE(fakes.prompter->asked.empty());
}

} // namespace
} // namespace cm_tests
