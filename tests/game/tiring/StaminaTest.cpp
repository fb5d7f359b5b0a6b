// The pitcher's stamina: the rule that judges a stamina throw, when a throw is due at all, and the
// stamina chart thrown in a game.
#include "game/tiring/Stamina.h"
#include "game/play/PlayFixture.h"

namespace {

using State = PitcherStaminaState;

TEST(StaminaThrow, IsJudgedAgainstTheTiredAndSecondWindRatings)
{
    const struct {
        State before;
        int roll;
        int tired, secondWind;
        bool secondary;
        State after;
        int shownColumn;
    } cases[] = {
        // Without the secondary rule a fresh pitcher tires below his tired rating.
        {State::Fresh, 19, 20, 12, false, State::Tired, 31},
        {State::Fresh, 20, 20, 12, false, State::Fresh, 31},
        // A tired pitcher gets his second wind below that rating, and stays tired from it up.
        {State::Tired, 11, 20, 12, false, State::Fresh, 32},
        {State::Tired, 12, 20, 12, false, State::Tired, 0},
        // With it: tired at T - 3 or less, intermediate from T - 2 to T - 1, fresh from T.
        {State::Fresh, 17, 20, 12, true, State::Tired, 31},
        {State::Fresh, 18, 20, 12, true, State::IntermediateTired, 31},
        {State::Fresh, 19, 20, 12, true, State::IntermediateTired, 31},
        {State::Fresh, 20, 20, 12, true, State::Fresh, 31},
        // From a tired rating of 24 the tired band reaches one number further down.
        {State::Fresh, 20, 24, 12, true, State::Tired, 31},
        {State::Fresh, 21, 24, 12, true, State::IntermediateTired, 31},
        // A tired pitcher moves between the two states above his second wind.
        {State::Tired, 18, 20, 12, true, State::IntermediateTired, 31},
        {State::IntermediateTired, 15, 20, 12, true, State::Tired, 31},
        {State::IntermediateTired, 25, 20, 12, true, State::IntermediateTired, 0},
        {State::IntermediateTired, 11, 20, 12, true, State::Fresh, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.before) << " roll " << c.roll << " T" << c.tired << " SW"
                                        << c.secondWind << (c.secondary ? " secondary" : ""));
        const StaminaJudgement judged = JudgeStaminaThrow(c.before, c.roll, c.tired, c.secondWind, c.secondary);
        EXPECT_EQ(judged.state, c.after);
        EXPECT_EQ(judged.shownColumn, c.shownColumn);
        EXPECT_EQ(judged.narrative != nullptr, c.after != c.before);
    }
}

class StaminaGame : public playtest::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        program.rules.PitcherStamina = -1;
        LineupDetails& pitching = lineup(Side::Home);
        pitching.PitcherTiredRating = 20;
        pitching.PitcherSecondWindRating = 12;
        pitcher(Side::Home).tiredRating = 20;
        pitcher(Side::Home).secondWindRating = 12;
    }
};

TEST_F(StaminaGame, AThrowIsDueUnlessARatingOfTenCannotBeBeaten)
{
    LineupDetails& pitching = lineup(Side::Home);
    game().HalfInning = Side::Visitor;
    EXPECT_TRUE(StaminaThrowNeeded(game(), program.rules));
    pitching.PitcherTiredRating = 10;
    EXPECT_FALSE(StaminaThrowNeeded(game(), program.rules));
    pitching.PitcherTired = true;
    EXPECT_TRUE(StaminaThrowNeeded(game(), program.rules));
    pitching.PitcherSecondWindRating = 10;
    EXPECT_FALSE(StaminaThrowNeeded(game(), program.rules));
    program.rules.PitcherStaminaSecondary = -1;
    EXPECT_TRUE(StaminaThrowNeeded(game(), program.rules));
    program.rules.PitcherStamina = 0;
    EXPECT_FALSE(StaminaThrowNeeded(game(), program.rules));
}

TEST_F(StaminaGame, TheStaminaChartTiresThePitcherAndGivesBackThePitchersChart)
{
    engine->start(ChartSheet::PitcherStamina);
    ASSERT_EQ(play().SheetCode, ChartSheet::PitcherStamina);
    EXPECT_EQ(game().activeChart.grid().text(1, 31).trimmed().toStdString(), "20");
    roll(15);
    EXPECT_TRUE(lineup(Side::Home).PitcherTired);
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_EQ(game().pbp.PlayByPlayEvent.toStdString(), "PitcherTired");
}

} // namespace
