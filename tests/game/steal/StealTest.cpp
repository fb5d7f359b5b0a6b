// Stolen bases: the computer's decision by situation, rating, roll and tendency; every cell of the
// stolen-base chart on the bases it meets; a steal of home; a caught stealing for the third out;
// the person's question.
#include "game/running/RunningFixture.h"
#include "game/steal/StealDecision.h"
#include "game/steal/StealSheet.h"
#include "game/steal/StealSuccess.h"

using namespace runningtest;

namespace {

class Steals : public RunningFixture {
protected:
    void SetUp() override
    {
        RunningFixture::SetUp();
        for (int row = 1; row <= 18; ++row) {
            StolenBaseChartRecord& record = program.gameData.StolenBaseChart[row];
            record.RunRating = QString::number((row - 1) % 6);
            record.Roll.fill(QStringLiteral(" "));
            record.RollColor.fill(std::int32_t(White));
            record.SuccessChance = 0.75;
        }
        startGame();
        SetupBoxScore(game(), false);
    }
    // The stolen-base chart's row for `target` with chart number 20 as `text` on `colour`, put in
    // force.
    void stealWith(const char* target, const char* text, std::uint32_t colour)
    {
        const int row = QLatin1String(target) == QLatin1String("H") ? 15
            : QLatin1String(target) == QLatin1String("3")           ? 9
                                                                    : 3;
        program.gameData.StolenBaseChart[row].Roll[11] = QLatin1String(text);
        program.gameData.StolenBaseChart[row].RollColor[11] = std::int32_t(colour);
        play().StealTarget = QLatin1String(target);
        play().StealChartColumn = std::uint8_t(row);
        PutStealSheet(*engine);
        ASSERT_EQ(play().SheetCode, ChartSheet::Steal);
    }
    // The visitors' leadoff man of run rating `rating` alone on first in the 3rd, the computer
    // deciding for them with the BaseStealing tendency 2.
    void computerRunnerOnFirst(int rating)
    {
        game().Roles.Visitor.Game = true;
        game().Visitor.Tendencies.BaseStealing = 2;
        game().Inning = 3;
        lineup(Side::Visitor).RunRating[1] = rating;
        lineup(Side::Visitor).BatterUp = 2;
        setBases(Side::Visitor, "1 - -");
    }
};

} // namespace

TEST(StealRules, SituationRatingRollAndThreshold)
{
    using S = StealSituation;
    EXPECT_EQ(stealSituationOf(0, 0, 0), S::None);
    EXPECT_EQ(stealSituationOf(1, 2, 3), S::Home) << "bases loaded";
    EXPECT_EQ(stealSituationOf(0, 2, 3), S::Home) << "second and third: never a steal of third";
    EXPECT_EQ(stealSituationOf(0, 0, 3), S::Home);
    EXPECT_EQ(stealSituationOf(1, 2, 0), S::Third);
    EXPECT_EQ(stealSituationOf(1, 0, 0), S::Second);
    EXPECT_EQ(stealSituationOf(1, 0, 3), S::SecondOrHome);

    EXPECT_EQ(adjustedStealRating(3, true, true, true), 2) << "only the I rating counts";
    EXPECT_EQ(adjustedStealRating(0, true, false, true), 0);
    EXPECT_EQ(adjustedStealRating(5, false, true, true), 5);
    EXPECT_EQ(adjustedStealRating(3, false, true, true), 4);
    EXPECT_EQ(adjustedStealRating(3, false, true, false), 3) << "O ratings out of use";

    EXPECT_EQ(stealThreshold("2", 2, 4), 73);
    EXPECT_EQ(stealThreshold("2", 1, 0), std::nullopt);
    EXPECT_EQ(stealThreshold("3", 3, 5), 84);
    EXPECT_EQ(stealThreshold("H", 1, 4), 92);
    EXPECT_EQ(stealThreshold("H", 3, 5), std::nullopt);
    EXPECT_EQ(stealThreshold("2", 4, 5), std::nullopt) << "a tendency outside 1..3";
}

TEST_F(Steals, TheComputersRollIsModifiedByInningScoreAndBatter)
{
    const struct {
        Side batting;
        int inning, visitorRuns, homeRuns, batterUp, roll;
        bool third;
        int modified;
    } cases[] = {
        {Side::Visitor, 8, 2, 2, 4, 100, false, 94},
        {Side::Visitor, 7, 2, 2, 1, 2, false, 2},
        {Side::Home, 6, 5, 1, 1, 90, false, 36},
        {Side::Visitor, 6, 1, 5, 1, 90, false, 45},
        {Side::Visitor, 9, 3, 4, 1, 80, true, 33},
        {Side::Visitor, 3, 0, 0, 1, 80, false, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modified);
        game().Inning = std::uint8_t(c.inning);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        lineup(c.batting).BatterUp = std::uint8_t(c.batterUp);
        lineup(c.batting).RunnerOnSecond = 5;
        EXPECT_EQ(modifiedStealRoll(c.roll, game(), c.batting, c.third), c.modified);
    }
}

TEST_F(Steals, EachCellMovesTheRunnersScoresAndCharges)
{
    const struct {
        const char* target;
        const char* text;
        std::uint32_t colour;
        const char* before;
        const char* after;
        const char* result;
        const char* runs; // runs scored / earned
        int outs;
        int errors;
    } cases[] = {
        {"2", "", Green, "1 - -", "- 1 -", "SB", "0/0", 0, 0},
        {"2", "E", Green, "1 - 3", "- - 1", "SB", "1/0", 0, 1},
        {"2", "E", Yellow, "1 - -", "- 1 -", "CSE", "0/0", 0, 1},
        {"2", "", Red, "1 - -", "- - -", "CS", "0/0", 1, 0},
        {"2", "BK", Red, "1 - -", "- - -", "PK", "0/0", 1, 0},
        {"2", "BK", White, "1 - 3", "- 1 -", "BK", "1/1", 0, 0},
        {"2", "K", White, "1 - -", "1 - -", "", "0/0", 0, 0},
        {"3", "", Green, "1 2 -", "1 - 2", "SB", "0/0", 0, 0},
        {"3", "E", Green, "1 2 -", "- - 1", "SB", "1/0", 0, 1},
        {"3", "BK", White, "1e 2 -", "- 1e 2", "BK", "0/0", 0, 0},
        {"H", "", Green, "- - 3e", "- - -", "SB", "1/0", 0, 0},
        {"H", "", Green, "- - 3", "- - -", "SB", "1/1", 0, 0},
        {"H", "E", Green, "1 2 3", "- 1 2", "SB", "1/1", 0, 1},
        {"H", "E", Yellow, "1 - 3", "1 - -", "CSE", "1/0", 0, 1},
        {"H", "", Red, "- 2 3", "- 2 -", "CS", "0/0", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 '%2' %3 on %4").arg(c.target, c.text).arg(c.colour).arg(c.before).toStdString());
        game().Outs = 0;
        game().Home.Errors = 0;
        game().ErrorInHalfInning = false;
        lineup(Side::Visitor).BatterUp = 9;
        const int runsBefore = game().Visitor.Runs, earnedBefore = game().Home.UsedPitchers.back().ER;
        setBases(Side::Visitor, c.before);
        stealWith(c.target, c.text, c.colour);
        roll(20);
        EXPECT_EQ(play().ResultCode.toStdString(), c.result);
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.after);
        const UsedPitcherSlot& arm = game().Home.UsedPitchers.back();
        EXPECT_EQ(
            QStringLiteral("%1/%2").arg(game().Visitor.Runs - runsBefore).arg(arm.ER - earnedBefore).toStdString(),
            c.runs);
        EXPECT_EQ(game().Outs, c.outs);
        EXPECT_EQ(game().Home.Errors, c.errors);
        EXPECT_EQ(lineup(Side::Visitor).BatterUp, 9) << "the batter stays up";
        EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
        EXPECT_TRUE(play().StealTarget.isEmpty());
    }
}

TEST_F(Steals, CaughtStealingForTheThirdOutLeavesTheBatterToLeadOff)
{
    game().Outs = 2;
    lineup(Side::Visitor).BatterUp = 9;
    setBases(Side::Visitor, "1 - -");
    stealWith("2", "", Red);
    roll(20);
    EXPECT_EQ(game().HalfInning, Side::Home);
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 9);
}

TEST_F(Steals, TheComputerStealsSecondWhenItsRollBeatsItsTendency)
{
    computerRunnerOnFirst(4);
    fakes.random->then(100, 80);
    ASSERT_TRUE(StealDecision(*engine, false));
    EXPECT_EQ(play().SheetCode, ChartSheet::Steal);
    EXPECT_EQ(play().StealTarget.toStdString(), "2");
    EXPECT_EQ(play().StealChartColumn, 5);
    EXPECT_TRUE(play().CompStealChosen);

    play().CompStealChosen = false;
    fakes.random->then(100, 73);
    EXPECT_FALSE(StealDecision(*engine, false)) << "73 does not beat 73";

    game().Visitor.Runs = 4;
    game().Inning = 8;
    EXPECT_FALSE(StealDecision(*engine, false)) << "four ahead in the 8th: no roll";
}

TEST(StealRules, TheErasSuccessScaleSendsAShareOfStealsToTheNextRow)
{
    const StealRowSuccesses second{0.43, 0.53, 0.62, 0.70, 0.77, 0.83};
    const struct {
        int rating;
        double scale;
        int other;
        double share;
    } cases[] = {
        {3, 1, 3, 0}, {3, 0.95, 2, 0.035 / 0.08}, // 0.665 of 0.70: between 0.62 and 0.70
        {3, 1.05, 4, 0.035 / 0.07}, {0, 0.9, 0, 0}, // the slowest row has none below it
        {5, 1.1, 5, 0}, // nor the fastest above
        {1, 0.5, 0, 1}, // beyond the next row: all of it
    };
    for (const auto& c : cases) {
        const StealRowShift shift = stealRowShift(second, c.rating, c.scale);
        EXPECT_EQ(shift.rating, c.other) << c.rating << " at " << c.scale;
        EXPECT_NEAR(shift.share, c.share, 1e-9) << c.rating << " at " << c.scale;
    }
    EXPECT_NEAR(expectedStealSuccess(second, 3, 0.95), 0.665, 1e-9);
    EXPECT_NEAR(expectedStealSuccess(second, 1, 0.5), 0.43, 1e-9);
}

TEST_F(Steals, UnderTheErasSuccessScaleAPercentThrowPicksTheRow)
{
    for (int rating = 0; rating <= 5; ++rating)
        program.gameData.StolenBaseChart[1 + rating].SuccessChance = 0.45 + 0.08 * rating;
    computerRunnerOnFirst(4);
    game().Visitor.StealSuccessScale = 0.96; // 0.7392 of 0.77: 0.385 of the steals on rating 3's row
    fakes.random->then(100, 80).then(100, 39);
    ASSERT_TRUE(StealDecision(*engine, false));
    EXPECT_EQ(play().StealChartColumn, 4);
    EXPECT_EQ(play().StealRunRating.toStdString(), "4") << "the runner keeps his rating";
    play().CompStealChosen = false;
    fakes.random->then(100, 80).then(100, 40);
    ASSERT_TRUE(StealDecision(*engine, false));
    EXPECT_EQ(play().StealChartColumn, 5);
    EXPECT_TRUE(fakes.random->script.empty());
}

TEST(StealRules, ActualUsageDrawsTheClassesThatBracketTheClubsRealAttempts)
{
    const std::array<double, 3> rates{0.20, 0.10, 0.04};
    const struct {
        double realRate;
        int roll;
        int tendency;
    } cases[] = {
        {0.25, 100, 1}, // above the fastest class: always it
        {0.15, 50, 1}, // halfway between classes 1 and 2: half of the decisions each
        {0.15, 51, 2},
        {0.10, 1, 2}, // exactly class 2: never class 1
        {0.10, 100, 2},
        {0.07, 50, 2},
        {0.07, 51, 3},
        {0.01, 25, 3}, // below the slowest class: a quarter of its decisions, else no steal
        {0.01, 26, 0},
        {0.0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StealTendencyForRate(c.realRate, rates, c.roll), c.tendency) << c.realRate << " " << c.roll;
    EXPECT_EQ(StealTendencyForRate(0.1, {0.1, 0.1, 0.1}, 100), 1) << "classes of one rate";
}

TEST_F(Steals, WithActualUsageTheClubsRealAttemptsChooseTheClassOfEachDecision)
{
    game().Roles.Visitor.Game = true;
    game().Visitor.Tendencies.BaseStealing = 3; // "Conservative" never runs a 2 against this roll
    game().Inning = 3;
    lineup(Side::Visitor).RunRating[1] = 2;
    lineup(Side::Visitor).BatterUp = 2;
    setBases(Side::Visitor, "1 - -");
    game().ActualTeamAB = 5500;
    game().ActualTeamIPOuts = 4300;
    program.rules.FactorActualUsage = -1;
    // Runners of rating 2 only, who attempted as often as the fastest class would send them.
    game().Visitor.ActualTimesOnFirst.fill(0);
    game().Visitor.ActualTimesOnFirst[3] = 1000;
    game().Visitor.ActualStealAttempts = 400;
    fakes.random->then(100, 100).then(100, 90); // the class drawn, then the steal roll
    ASSERT_TRUE(StealDecision(*engine, false));
    EXPECT_EQ(play().StealTarget.toStdString(), "2");

    play().CompStealChosen = false;
    game().Visitor.ActualStealAttempts = 0; // a club that never ran: no steal roll is drawn
    fakes.random->then(100, 1);
    EXPECT_FALSE(StealDecision(*engine, false));

    // A tenth of his times on first: the fastest class in a tenth of the decisions, with his
    // league's classes as replayed; where the calibration found them at half those rates, always.
    game().Visitor.ActualStealAttempts = 100;
    fakes.random->then(100, 50).then(100, 90);
    EXPECT_FALSE(StealDecision(*engine, false));
    game().Visitor.StealScale = 0.5;
    fakes.random->then(100, 50).then(100, 90);
    EXPECT_TRUE(StealDecision(*engine, false));

    play().CompStealChosen = false;
    program.rules.FactorActualUsage = 0; // without actual usage the tendency decides
    fakes.random->then(100, 100);
    EXPECT_FALSE(StealDecision(*engine, false));
}

TEST_F(Steals, APersonIsAskedAndTheStealOfHomeIsPutInForce)
{
    game().Visitor.Runs = 10;
    setBases(Side::Visitor, "- 2 3");
    fakes.prompter->answers = {PromptAnswer::Yes};
    ASSERT_TRUE(StealDecision(*engine, true));
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].title.toStdString(), "Base Steal Decision");
    EXPECT_TRUE(fakes.prompter->asked[0].text.startsWith("Attempt to steal Home?"));
    EXPECT_EQ(play().StealTarget.toStdString(), "H");
    EXPECT_EQ(play().StealChartColumn, 15);
    EXPECT_FALSE(play().CompStealChosen);
}

TEST_F(Steals, AfterASuccessfulStealTheComputerMayRunAgainAtOnce)
{
    program.settings.ComputerMgrAutoClick = -1; // the stolen-base chart is thrown at once
    game().Roles.Visitor.Game = true;
    game().Visitor.Tendencies.BaseStealing = 2;
    game().Visitor.Tendencies.Bunting = 2;
    game().Inning = 3;
    lineup(Side::Visitor).RunRating[1] = 4;
    lineup(Side::Visitor).BatterUp = 2;
    lineup(Side::Visitor).BuntRating[2] = QStringLiteral("A");
    setBases(Side::Visitor, "1 - -");
    for (int row : {5, 11}) { // second and third for a rating of 4: chart number 20 is safe
        program.gameData.StolenBaseChart[row].Roll[11] = QString();
        program.gameData.StolenBaseChart[row].RollColor[11] = std::int32_t(Green);
    }
    fakes.random->then(100, 80).chart(20).playDice(quietDice()).then(100, 99).chart(20).playDice(quietDice());
    fakes.random->then(100, 99); // the steal of home is never tried at this rating: the roll only
    fakes.random->then(100, 1); // nor the squeeze at this roll
    ASSERT_TRUE(StealDecision(*engine, false));
    engine->runPending();
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- - 1") << "second, then third";
    EXPECT_EQ(game().Visitor.GameBatters.front().SB, 2);
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 2);
    EXPECT_TRUE(fakes.random->script.empty());
}
