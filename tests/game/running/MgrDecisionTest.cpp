// The manager-decision chart: the outcome of a cell, the runner's target base and the fielder an
// error is charged to, the runners' moves for every play and outcome, and whole attempts thrown
// on the chart, the trailing runner's second decision and a walk-off among them.
#include "RunningFixture.h"

#include "game/record/BoxFixture.h"
#include "game/record/BoxScoreProof.h"
#include "game/record/RunsAndRunnersProof.h"
#include "game/running/MgrDecisionRunners.h"
#include "game/running/MgrDecisionSheet.h"

using namespace runningtest;

namespace {

// The tests go from the parts to the whole: a cell's outcome, the target base, the runners' moves
// with the outcome given, and then attempts played with scripted throws through the pitcher's,
// batter's and manager-decision sheets.
class MgrDecision : public RunningFixture {
protected:
    // A new game whose leadoff batter (slot 1) swings on chart number 20 and hits `code` on 21,
    // with the runners `bases` on.
    void toTheBatter(const char* code, const char* bases)
    {
        // A blank green cell on the pitcher's chart passes the play on to the batter's chart,
        // where the next throw finds `code`.
        pitcherCell(20, " ", Green);
        batterCell(21, code, Green);
        startGame();
        SetupBoxScore(game(), false);
        setBases(Side::Visitor, bases);
        roll(20);
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(play().SheetCode, ChartSheet::Batter);
    }
};

} // namespace

// The colour decides first: green is safe, red is out, and a "*" is carried into either. An "E" is
// "SafeErr" on green and "Err" on the other colours tried. A white blank or an unknown text gives
// an empty outcome.
TEST_F(MgrDecision, ACellsTextAndColourGiveItsOutcome)
{
    const struct {
        const char* text;
        std::uint32_t colour;
        const char* outcome;
    } cases[] = {
        {"", Green, "Safe"},
        {" ", Green, "Safe"},
        {"*", Green, "Safe*"},
        {"E", Green, "SafeErr"},
        {"E", Yellow, "Err"},
        {"E", Red, "Err"},
        {"", Red, "Out"},
        {"*", Red, "Out*"},
        {"", White, ""},
        {"X", Green, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mgrDecisionOutcome(c.text, c.colour).toStdString(), c.outcome) << c.text << " " << c.colour;
}

TEST_F(MgrDecision, TheLeadRunnersTargetBaseAndTheFielderAnErrorIsCharged)
{
    const struct {
        const char* code;
        const char* kind;
        const char* choice;
        bool secondOccupied;
        // Decides who is charged on the throw. On a "(1)" with target 4, 51 charges the catcher at
        // the target base, while 50 charges LF, who fielded the ball.
        int percent5;
        int target;
        const char* charged;
    } cases[] = {
        {"(1+)", "", "", false, 51, 3, "3B"},
        {"(1)", "", "B", true, 51, 4, "C"},
        {"(1)", "", "2", true, 50, 4, "LF"},
        {"(1)", "", "1", false, 51, 3, "3B"},
        {"E", "ED", "B", true, 51, 4, "SS"},
        {"E", "ED", "1", false, 50, 3, "LF"},
        {"(2)", "", "", false, 51, 4, "C"},
        {"(SF)", "", "B", true, 51, 3, "3B"},
        {"(SF)", "", "1", false, 51, 2, "2B"},
        {"(SF)", "", "", false, 51, 2, "SS"},
        {"(F)", "", "", false, 51, 4, "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3, %4").arg(c.code, c.kind, c.choice).arg(c.percent5).toStdString());
        settled(c.code, c.kind);
        play().RunnerChoice = c.choice;
        play().PlayFielderPos = QStringLiteral("LF");
        // Preset so that a row which expects "SS" shows the fielder already on record being kept.
        play().ErrorFielderPos = QStringLiteral("SS");
        play().Dice.PlayPercent5 = std::uint8_t(c.percent5);
        // Cleared so that a base left from the former case cannot pass for this one's.
        play().MDRunnerTargetBase = 0;
        setBases(Side::Visitor, c.secondOccupied ? "- 2 -" : "3 - -");
        // The target base has to come first, because the fielder charged can be the one who covers
        // it: C for 4, 3B for 3, 2B for 2.
        SetMDRunnerTargetBase(*engine);
        SetMDThrowTarget(*engine);
        EXPECT_EQ(play().MDRunnerTargetBase, c.target);
        EXPECT_EQ(play().ErrorFielderPos.toStdString(), c.charged);
    }
}

// A "*" gives those behind the deciding runner one base more. On a "(1)" with "3 2 -" and choice
// "B", "Out*" removes slot 2 but brings slot 3 to third and the batter to second. On a "(2)" the
// star takes the batter to third.
TEST_F(MgrDecision, EachOutcomeMovesTheRunnersAndTheBatterAsThePlayAllows)
{
    const Side V = Side::Visitor, H = Side::Home;
    const struct {
        Side side;
        const char* code;
        const char* kind;
        const char* choice;
        const char* outcome;
        // The outs as they stand when the runners move. The rows with "Out" give 1 on a hit and 2
        // on a fly ball, where the batter is out as well.
        int outs;
        const char* before;
        const char* after;
        const char* runs;
        // A tag-up from third becomes the sacrifice "SF", with its RBI, only when the runner is
        // safe. On "Err" he scores too, but the code stays "(F)" and the run is unearned and
        // without an RBI. A failed "(SF)" attempt is written down as "F".
        const char* result;
        int errors;
    } cases[] = {
        {V, "(1+)", "", "", "Safe*", 0, "3 - -", "- 9 3", "0/0/0 ", "(1+)", 0},
        {V, "(1+)", "", "", "Out", 1, "3 - -", "9 - -", "0/0/0 ", "(1+)", 0},
        {V, "(1)", "", "B", "Err", 0, "3 2 -", "9 3 -", "1/0/0 2", "(1)", 1},
        {V, "(1)", "", "B", "Out*", 1, "3 2 -", "- 9 3", "0/0/0 ", "(1)", 0},
        {V, "(1)", "", "2", "SafeErr", 0, "- 2e -", "- 9 -", "1/0/1 2", "(1)", 1},
        {V, "(1)", "", "1", "SafeErr", 0, "3 - -", "- 9 -", "1/0/0 3", "(1)", 1},
        {V, "(1)", "", "", "Safe", 0, "3 - -", "3 - -", "0/0/0 ", "(1)", 0},
        {V, "E", "ED", "B", "Safe*", 0, "3 2 -", "- 9e 3", "1/0/0 2", "E", 0},
        {V, "E", "ED", "1", "SafeErr", 0, "3 - -", "- 9e 3", "0/0/0 ", "E", 1},
        {V, "(2)", "", "", "Safe*", 0, "3 - -", "- - 9", "1/1/1 3", "(2)", 0},
        {H, "(2)", "", "", "Safe*", 0, "3 - -", "- - 9", "1/1/1 3", "(2)", 0},
        {V, "(2)", "", "", "Out*", 1, "3 - -", "- - 9", "0/0/0 ", "(2)", 0},
        {H, "(SF)", "", "B", "SafeErr", 1, "3 2 -", "- - 3", "1/1/0 2", "(SF)", 1},
        {V, "(SF)", "", "B", "SafeErr", 2, "3 2 -", "- - 3", "1/0/0 2", "(SF)", 1},
        {V, "(SF)", "", "B", "Safe*", 1, "3 2 -", "- 3 2", "0/0/0 ", "(SF)", 0},
        {V, "(SF)", "", "2", "Out", 2, "- 2 -", "- - -", "0/0/0 ", "F", 0},
        {V, "(SF)", "", "2", "Err", 1, "- 2 -", "- - 2", "0/0/0 ", "F", 1},
        {V, "(SF)", "", "1", "Out*", 2, "3 - -", "- - -", "0/0/0 ", "F", 0},
        {V, "(SF)", "", "1", "SafeErr", 1, "3 - -", "- - 3", "0/0/0 ", "(SF)", 1},
        // The trailing runner's decision after the lead runner reached third: on the error the
        // lead runner scores ahead of him instead of being lost from the bases.
        {V, "(SF)", "", "1", "SafeErr", 1, "3 - 2", "- - 3", "1/1/0 2", "(SF)", 1},
        {V, "(F)", "", "", "Safe", 1, "- - 1", "- - -", "1/1/1 1", "SF", 0},
        {V, "(F)", "", "", "Safe*", 1, "3 2 1", "- 3 2", "1/1/1 1", "SF", 0},
        {V, "(F)", "", "", "SafeErr", 1, "- - 1", "- - -", "1/1/1 1", "SF", 1},
        {V, "(F)", "", "", "Err", 1, "- - 1", "- - -", "1/0/0 1", "(F)", 1},
        {V, "(F)", "", "", "Out*", 2, "3 2 1", "- 3 2", "0/0/0 ", "(F)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3 %4 on %5").arg(c.code, c.kind, c.choice, c.outcome, c.before).toStdString());
        game().HalfInning = c.side;
        game().Outs = std::uint8_t(c.outs);
        // An earlier row's error must not weigh on this row's earned runs or error count.
        game().ErrorInHalfInning = false;
        game().side(opposite(c.side)).Errors = 0;
        setBases(c.side, c.before);
        play().RunsOnPlay = play().EarnedRunsOnPlay = play().RBIOnPlay = 0;
        settled(c.code, c.kind);
        play().RunnerChoice = c.choice;
        // The outcome is given directly, so no chart or throw takes part and each row tests the
        // moves alone.
        play().MgrDecisionOutcome = c.outcome;
        play().ErrorFielderPos = QStringLiteral("SS");
        MoveMgrDecisionRunners(*engine, c.side);
        EXPECT_EQ(bases(c.side).toStdString(), c.after);
        EXPECT_EQ(runs().toStdString(), c.runs);
        EXPECT_EQ(play().ResultCode.toStdString(), c.result);
        EXPECT_EQ(game().side(opposite(c.side)).Errors, c.errors);
        EXPECT_EQ(play().RunnerChoice.toStdString(), "");
    }
}

TEST_F(MgrDecision, AnOutOnTheBasesIsThePitchersWithAnAssistAndAPutOutAnErrorTheFieldersOfTheTarget)
{
    setBases(Side::Visitor, "- - 1");
    settled("(F)");
    play().PlayFielderPos = QStringLiteral("CF");
    play().MDRunnerTargetBase = 4;
    play().MgrDecisionOutcome = QStringLiteral("Out");
    MoveMgrDecisionRunners(*engine, Side::Visitor);
    EXPECT_EQ(boxtest::pitcherSummary(game().Home.UsedPitchers[0]), "IP1 ROB1");
    EXPECT_EQ(play().RunnersThrownOutOnPlay, 1) << "his runner is taken when the box score counts the batter";
    EXPECT_EQ(boxtest::fieldingSummary(game().Home).toStdString(), "CF A1, C PO1");

    // The runner is put back for a second attempt, while the box score runs on. The assist and
    // put-out expected below are those of the first attempt, and the error adds only the catcher's
    // E1.
    setBases(Side::Visitor, "- - 1");
    play().MgrDecisionOutcome = QStringLiteral("Err");
    play().ErrorFielderPos = QStringLiteral("C");
    MoveMgrDecisionRunners(*engine, Side::Visitor);
    EXPECT_EQ(boxtest::fieldingSummary(game().Home).toStdString(), "CF A1, C PO1 E1");
    EXPECT_EQ(game().Home.Errors, 1);
}

// One play holds two decisions. The choice runs from "B" for the lead runner to "1" for the
// trailing one and ends at "Done", and only then does the batter's line get its at-bat and hit.
TEST_F(MgrDecision, TheLeadRunnerSafeGivesTheTrailingRunnerHisOwnAttemptAndThePlayClosesAfterIt)
{
    mgrDecRow(2, "", Green);
    // Column 3 belongs to a runner rated 2. This chart's cells are offset by 9, so number 23 is
    // cell 14; blank and red, it reads as "Out".
    program.gameData.MgrDecChart[3].Roll[23 - 9] = QString();
    program.gameData.MgrDecChart[3].RollColor[23 - 9] = std::int32_t(Red);
    toTheBatter("(1)", "3 2 -");
    fakes.prompter->answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    roll(21);
    EXPECT_EQ(play().SheetCode, ChartSheet::MgrDecision);
    EXPECT_EQ(play().RunnerChoice.toStdString(), "B");
    // Saying Yes moves nobody yet. The runners wait on their bases until the throw on the chart.
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "3 2 -");

    roll(22); // safe: the runner from second scores
    EXPECT_EQ(game().Visitor.Runs, 1);
    EXPECT_EQ(play().RunnerChoice.toStdString(), "1");
    EXPECT_EQ(play().SheetCode, ChartSheet::MgrDecision);
    EXPECT_EQ(fakes.prompter->asked.size(), 2u);
    EXPECT_EQ(
        fakes.prompter->asked[1].text.section('\n', 0, 0).toStdString(), "Attempt for 3B with runner from 1B? RR:2");
    EXPECT_EQ(game().Visitor.GameBatters[0].AB, 0) << "the play is still open";

    roll(23); // out at third
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_EQ(play().RunnerChoice.toStdString(), "Done");
    // The out has no star, so the batter stays on first.
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "1 - -");
    EXPECT_EQ(game().Outs, 1);
    EXPECT_EQ(boxtest::batterSummary(game().Visitor.GameBatters[0]).toStdString(), "AB1 H1 RBI1");
    EXPECT_EQ(boxtest::fieldingSummary(game().Home).toStdString(), "CF A1, 3B PO1");
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 2);
    EXPECT_EQ(RunsAndRunnersFaults(game()).join('\n').toStdString(), "");
}

// The starter's two runners; a reliever's single scores one and the other is thrown out at third:
// the batter safe on the hit takes the place of the starter's runner put out.
TEST_F(MgrDecision, AnInheritedRunnerThrownOutOnTheRelieversSingleLeavesTheBatterToTheStarter)
{
    mgrDecRow(2, "", Green);
    program.gameData.MgrDecChart[3].Roll[23 - 9] = QString();
    program.gameData.MgrDecChart[3].RollColor[23 - 9] = std::int32_t(Red);
    toTheBatter("(1)", "3 2 -");
    // The reliever comes in once the runners are on and the batter is due to swing. Both runners
    // therefore count against the starter, and the single against the reliever.
    boxtest::bringInHomeReliever(*engine, lineup(Side::Home), QStringLiteral("R"));
    // Fatal, because the reliever is read at index 1 below.
    ASSERT_EQ(game().Home.UsedPitchers.size(), 2u);
    fakes.prompter->answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    roll(21);
    roll(22); // safe: the runner from second scores
    roll(23); // out at third
    ASSERT_EQ(bases(Side::Visitor).toStdString(), "1 - -");
    const UsedPitcherSlot& starter = game().Home.UsedPitchers[0];
    const UsedPitcherSlot& reliever = game().Home.UsedPitchers[1];
    // Slot 2, the starter's runner, scored, so the run is his although the reliever gave up the
    // hit.
    EXPECT_EQ(starter.OppRuns, 1);
    EXPECT_EQ(starter.RunnersOnBase, 1) << "the batter on first is the starter's to answer for";
    EXPECT_EQ(reliever.RunnersOnBase, 0);
    // The out at third goes to the pitcher on the mound, even though the runner was the starter's.
    EXPECT_EQ(reliever.IPOuts, 1);
    // Back to 0 because the play is closed: the box score has taken the runner off. In the test
    // that only moves the runners it still stands at 1.
    EXPECT_EQ(play().RunnersThrownOutOnPlay, 0);
}

TEST_F(MgrDecision, AHomeRunnerWhoScoresTheWinningRunEndsTheGameWithThePlayInTheBox)
{
    mgrDecRow(2, "", Green);
    startGame();
    game().HalfInning = Side::Home;
    game().Inning = 9;
    game().Visitor.Runs = game().Home.Runs = 3;
    // The runs of both teams are entered by inning as well, so that the line score adds up to the
    // 3-3 total.
    game().Visitor.setRunsInInning(1, 3);
    game().Home.setRunsInInning(1, 3);
    // The visitors' pitcher lets the home leadoff batter swing, and his chart has the single.
    PitcherRecord& visitorsArm = pitcher(Side::Visitor);
    // Pitcher and batter cells are offset by 10, unlike the manager-decision chart's 9: number 20
    // is cell 10.
    visitorsArm.PitchCell[20 - 10] = QStringLiteral(" ");
    visitorsArm.PitchColor[20 - 10] = qint32(Green);
    BatterRecord& homeBatter = batter(Side::Home, 1);
    homeBatter.vsRCell[21 - 10] = QStringLiteral("(1)");
    homeBatter.vsRColor[21 - 10] = qint32(Green);
    // The half inning was switched by hand, so play is set to start again from the pitcher's
    // sheet.
    engine->putSheet(ChartSheet::Pitcher);
    setBases(Side::Home, "3 2 -");
    // The three runs have to be found again in the batters' and the pitchers' lines on both sides,
    // or the proof at the end would report a fault that has nothing to do with the play.
    for (GameBatterEntry& line : game().Home.GameBatters)
        line.R = line.BattingSlot == 1 ? 3 : 0; // the runs so far, for the proof
    for (UsedPitcherSlot& arm : game().Visitor.UsedPitchers)
        arm.OppRuns = 3;
    for (GameBatterEntry& line : game().Visitor.GameBatters)
        line.R = line.BattingSlot == 1 ? 3 : 0;
    game().Home.UsedPitchers[0].OppRuns = 3;

    // One answer for the runner from second. His run makes it 4-3 and ends the game before slot 3
    // could get a decision.
    fakes.prompter->answers = {PromptAnswer::Yes};
    roll(20);
    roll(21);
    roll(22);
    EXPECT_TRUE(game().GameIsOver);
    EXPECT_EQ(game().Home.Runs, 4);
    EXPECT_EQ(fakes.prompter->asked.size(), 1u) << "no decision for the runner left on first";
    EXPECT_EQ(game().Home.runsInInning(9), 1);
    // The R3 is the three runs entered beforehand; the batter himself does not score on this play.
    EXPECT_EQ(boxtest::batterSummary(game().Home.GameBatters[0]).toStdString(), "AB1 R3 H1 RBI1");
    EXPECT_EQ(RunsAndRunnersFaults(game()).join('\n').toStdString(), "");
}

// With error ratings in use, the yellow "E" is cancelled by the fielder's rating and turns into an
// "Out": slot 3 is put out at home and the batter stays on second. The green "E" stands as
// "SafeErr": slot 3 scores and the batter goes on to third.
TEST_F(MgrDecision, AnErrorCellOfAnotherColourConsultsTheFieldersRatingAGreenOneDoesNot)
{
    program.rules.UseErrorRatings = -1;
    program.gameData.ErrorRatingChart[4].RollColor[1] = std::int32_t(Green); // rating "D" cancels
    const struct {
        std::uint32_t colour;
        const char* outcome;
        int outs, errors;
        const char* after;
    } cases[] = {
        {Yellow, "Out", 1, 0, "- 1 -"},
        {Green, "SafeErr", 0, 1, "- - 1"},
    };
    for (const auto& c : cases) {
        mgrDecRow(2, "E", c.colour);
        // Starts a new game for each case, so the out of the first is gone when the second expects
        // none.
        toTheBatter("(2)", "3 - -");
        fakes.prompter->answers = {PromptAnswer::Yes};
        roll(21);
        ASSERT_EQ(play().SheetCode, ChartSheet::MgrDecision);
        roll(22);
        EXPECT_EQ(play().MgrDecisionOutcome.toStdString(), c.outcome);
        EXPECT_EQ(game().Outs, c.outs);
        EXPECT_EQ(game().Home.Errors, c.errors);
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.after);
        EXPECT_EQ(RunsAndRunnersFaults(game()).join('\n').toStdString(), "");
    }
}
