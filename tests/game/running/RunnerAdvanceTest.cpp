// Runner advancement: every result on the bases it meets, the runs with their earned runs and runs
// batted in, the reached-on-error marks, and the home team's walk-off.
#include "RunningFixture.h"

#include "game/running/RunnerAdvance.h"

using namespace runningtest;

namespace {

// GoogleTest runs SetUp once for a TEST_F and not for each row of a table, so a loop over cases
// must itself put back whatever the row before it changed.
class RunnerAdvance : public RunningFixture {
protected:
    // What the play left that a test names: the fielder of the play, the force-throw fielder, the
    // animation and the error's throw, those that are set.
    QString named() const
    {
        const Play& p = program.game.play;
        QStringList texts;
        // Blank fields drop out and the rest keep this order, so "1B 2B" is the fielder and then
        // the force-throw fielder. A lone "2B" does not tell which of the two fields held it.
        for (const QString* text : {&p.PlayFielderPos, &p.ForceThrowFielder, &p.AnimationName, &p.ErrorThrowPlay})
            if (!text->trimmed().isEmpty())
                texts << text->trimmed();
        return texts.join(' ');
    }
};

} // namespace

// Each row sets up one play for the visitors, runs AdvanceRunners once and compares everything it
// left. Read "3 2 1" as slot 3 on first, 2 on second and 1 on third: after a "1" slot 1 scores, 2
// and 3 move up a base and the batter takes first, which gives "9 3 2" and scorer 1. Scorers are
// listed lead runner first, so a home run there reads 1239.
TEST_F(RunnerAdvance, EachResultMovesTheRunnersScoresTheRunsAndCountsTheLineScore)
{
    // Bases "first second third" by slot, "e" after a runner who reached on an error; the batter
    // is slot 9. Outs include the batter's own out. Runs read "runs/earned/RBI scorers".
    const struct {
        const char* code;
        const char* kind; // the error's kind
        int outs;
        // With two out this decides the earned runs: the home run with a marked runner on third
        // scores 2/0/2, so not even the batter's own run is earned. With fewer outs the runner's
        // mark alone can do it, as in the "1" row with "1e" on third, where the run still counts
        // as batted in.
        bool errorEarlier; // an error was charged earlier in the half-inning
        const char* before;
        // The same bases can come from different plays: "9 3 2" follows a "1", where slot 1
        // scores, and also a "G" with the play at home, where slot 1 is out. The runs column tells
        // them apart.
        const char* after;
        // The space before the scorers is there even when nobody scored, so a play without runs
        // must be written "0/0/0 " to match.
        const char* runs;
        // The result code after the call, which may differ from the one put in: an "SF" or "(SF)"
        // with nobody on third ends as "F", and a "G" that forces the lead runner can end as "FC".
        const char* result;
        // Left out of a row, it still checks something: the play must then have named no fielder,
        // animation or throw.
        const char* named = "";
        // A fielder already set can change the outcome. The "G" with a runner on first and one out
        // ends as "FC" with "2B PlayAtSecond", but with "1B" set beforehand it stays "G" and names
        // "1B 2B".
        const char* fielderBefore = "";
    } cases[] = {
        {"1", "", 0, false, "3 2 1", "9 3 2", "1/1/1 1", "1"},
        {"1*", "", 0, false, "3 2 -", "9 - 3", "1/1/1 2", "1*"},
        {"1+", "", 0, false, "3 2 -", "9 3 -", "1/1/1 2", "1+"},
        {"2", "", 0, false, "3 2 1", "- 9 3", "2/2/2 12", "2"},
        {"2*", "", 0, false, "3 2 1", "- 9 -", "3/3/3 123", "2*"},
        {"3", "", 1, false, "3 - 1", "- - 9", "2/2/2 13", "3"},
        {"HR", "", 0, false, "3 2 1", "- - -", "4/4/4 1239", "HR"},
        {"HR", "", 2, true, "- - 1e", "- - -", "2/0/2 19", "HR"},
        {"1", "", 2, true, "- - 1", "9 - -", "1/0/1 1", "1"},
        {"1", "", 1, false, "- - 1e", "9 - -", "1/0/1 1", "1"},
        // Walks force only the runners behind whom the bases are full; marks travel.
        {"BB", "", 0, false, "- 2 1", "9 2 1", "0/0/0 ", "BB"},
        {"BB", "", 0, false, "3 2 1e", "9 3 2", "1/0/1 1", "BB"},
        {"HBP", "", 0, false, "3e - -", "9 3e -", "0/0/0 ", "HBP"},
        {"WP", "", 0, false, "- - -", "- - -", "0/0/0 ", "WP"},
        {"PB", "", 1, false, "3 2 1", "- 3 2", "1/1/0 1", "PB", "C"},
        {"BK", "", 0, false, "3 - 1", "- 3 -", "1/1/0 1", "BK"},
        // Errors: the batter reaches marked; no run is batted in.
        {"E", "E", 0, false, "3 2 1", "9e 3 2", "1/0/0 1", "E"},
        {"E", "E+", 1, false, "- 2 1", "- 9e -", "2/1/0 12", "E"},
        {"E", "E+", 0, false, "3 2 1", "- 9e 3", "2/1/0 12", "E", "PlayAtHome"},
        {"E", "E+", 0, false, "3 - -", "- 9e 3", "0/0/0 ", "E", "PlayAtSecond"},
        {"E", "E++", 0, false, "3 2 1", "- - 9e", "3/2/0 123", "E"},
        {"E", "E++", 2, false, "3 2 1", "- - 9e", "3/0/0 123", "E"},
        {"E", "ED", 0, false, "- - 1", "9e - -", "1/1/0 1", "E"},
        // Forced ground balls and fly balls.
        {"G*", "", 1, false, "3 2 1", "- 3 2", "1/1/1 1", "G*", "SS"},
        {"G*", "", 1, false, "- - 1", "- - -", "1/1/1 1", "G*", "2B"},
        {"SF", "", 1, false, "- - 1", "- - -", "1/1/1 1", "SF"},
        {"SF", "", 1, false, "3 - -", "3 - -", "0/0/0 ", "F"},
        {"(SF)", "", 1, false, "- - -", "- - -", "0/0/0 ", "F"},
        {"(SF)", "", 1, false, "- - 1", "- - -", "1/1/1 1", "(SF)"},
        {"(1)", "", 0, false, "- - 1", "9 - -", "1/1/1 1", "(1)"},
        {"(2)", "", 0, false, "- 2 1", "- 9 -", "2/2/2 12", "(2)"},
        // Ground balls: the lead runner forced is out in the batter's place; no run scores.
        {"G", "", 1, false, "3 - -", "9 - -", "0/0/0 ", "FC", "2B PlayAtSecond"},
        {"G", "", 1, false, "3 - -", "9 - -", "0/0/0 ", "G", "1B 2B", "1B"},
        {"G", "", 1, false, "3 2 1", "9 3 2", "0/0/0 ", "FC", "PlayAtHome"},
        {"G", "", 1, false, "- 2 1", "- 2 1", "0/0/0 ", "G"},
        {"G", "", 3, false, "3 2 1", "9 3 2", "0/0/0 ", "G", "PlayAtSecond"},
        {"G", "", 3, false, "3 - 1", "3 - 1", "0/0/0 ", "FC", "2B PlayAtSecond"},
        {"K", "", 1, false, "3 2 1", "3 2 1", "0/0/0 ", "K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 on %3, %4 out").arg(c.code, c.kind, c.before).arg(c.outs).toStdString());
        SetupBoxScore(game(), false);
        // The checks below expect exactly 0 or 1, so both counts must start each row at zero. The
        // visitors bat, so a hit goes to them and an error to the home team.
        game().Visitor.Hits = game().Home.Errors = 0;
        game().Outs = std::uint8_t(c.outs);
        game().ErrorInHalfInning = c.errorEarlier;
        // setBases counts each runner on the last of the other side's used pitchers, so that list
        // must not be empty by now.
        setBases(Side::Visitor, c.before);
        // A fresh play keeps the names and runs of the row before out of this one, so it has to
        // come before the code, kind and fielder are written.
        play() = Play{};
        play().ResultCode = c.code;
        play().ErrorCode = c.kind;
        play().PlayFielderPos = c.fielderBefore;
        play().Dice = quietDice();
        AdvanceRunners(*engine, Side::Visitor);
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.after);
        EXPECT_EQ(runs().toStdString(), c.runs);
        EXPECT_EQ(play().ResultCode.toStdString(), c.result);
        EXPECT_EQ(named().toStdString(), c.named);
        // The row's outs already hold the batter's out, and a forced runner is out in his place,
        // so no row here may add another.
        EXPECT_EQ(game().Outs, c.outs);
        // The test goes by the code put in, not the one left after the call. The bracketed "(1)"
        // and "(2)" count as hits, while "(SF)" does not.
        const bool hit = QStringList{"1", "1*", "1+", "(1)", "2", "2*", "(2)", "3", "HR"}.contains(c.code);
        EXPECT_EQ(game().Visitor.Hits, hit ? 1 : 0);
        const bool error = QLatin1String(c.code) == QLatin1String("E");
        EXPECT_EQ(game().Home.Errors, error ? 1 : 0);
        EXPECT_EQ(game().Visitor.Runs, play().RunsOnPlay);
        EXPECT_EQ(game().HalfInningRuns, play().RunsOnPlay);
        // The two checks above compare running totals with this play's runs alone, which holds for
        // the next row only if both totals go back to zero.
        game().Visitor.Runs = game().HalfInningRuns = 0;
    }
}

// A double play needs a runner on first. From "3 2 -" with one out, slot 3 is out and slot 2 goes
// to third, leaving "- - 2" and two out; with two out already, the extra out is the third and the
// bases stay as they were.
TEST_F(RunnerAdvance, ADoublePlayAddsTheRunnersOutAndMovesNobodyOnceTheHalfInningIsOver)
{
    const struct {
        int outs; // the batter's out counted
        const char* before;
        const char* after;
        // One more than before if first base was taken. The last row has only second taken, so the
        // outs stay at 1 and the result falls back to "G".
        int outsAfter;
        const char* result;
    } cases[] = {
        {1, "3 - -", "- - -", 2, "DP"},
        {2, "3 - -", "3 - -", 3, "DP"},
        {1, "3 2 -", "- - 2", 2, "DP"},
        {2, "3 2 1", "3 2 1", 3, "DP"},
        {2, "3 - 1", "3 - 1", 3, "DP"},
        {1, "- 2 -", "- 2 -", 1, "G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 out on %2").arg(c.outs).arg(c.before).toStdString());
        game().Outs = std::uint8_t(c.outs);
        setBases(Side::Visitor, c.before);
        play() = Play{};
        play().ResultCode = QStringLiteral("DP");
        AdvanceRunners(*engine, Side::Visitor);
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.after);
        EXPECT_EQ(game().Outs, c.outsAfter);
        EXPECT_EQ(play().ResultCode.toStdString(), c.result);
        // Holds for the rows with a runner on third too, since in those the double play makes the
        // third out.
        EXPECT_EQ(play().RunsOnPlay, 0);
    }
}

// From a 3-3 tie in the 9th with the bases full, a "1" scores slot 1 and stops there: slots 3 and
// 2 keep their bases and the batter is not put on. A home run still scores all four, and a walk or
// a plain "E" still completes its moves.
TEST_F(RunnerAdvance, TheHomeTeamsWinningRunEndsTheMovesOfAHitOrALateError)
{
    const struct {
        // The score decides how many runs are let in. At 4-3 down, a "2*" with the bases full
        // needs two: slot 1 ties, slot 2 wins and slot 3 stays on first. In the 8th the same tie
        // ends nothing, and everyone moves.
        int inning, visitorRuns, homeRuns;
        const char* code;
        const char* kind;
        const char* before;
        const char* after;
        const char* runs;
    } cases[] = {
        {9, 3, 3, "1", "", "3 2 1", "3 2 -", "1/1/1 1"},
        {9, 3, 3, "HR", "", "3 2 1", "- - -", "4/4/4 1239"},
        {9, 3, 3, "BB", "", "3 2 1", "9 3 2", "1/1/1 1"},
        {9, 3, 3, "E", "E", "3 2 1", "9e 3 2", "1/0/0 1"},
        {9, 3, 3, "E", "E+", "3 2 1", "3 2 -", "1/1/0 1"},
        {10, 4, 3, "2*", "", "- 2 1", "- - -", "2/2/2 12"},
        {9, 4, 3, "2*", "", "3 2 1", "3 - -", "2/2/2 12"},
        {8, 3, 3, "1", "", "3 2 1", "9 3 2", "1/1/1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("inning %1, %2 on %3").arg(c.inning).arg(c.code, c.before).toStdString());
        game().HalfInning = Side::Home;
        game().Inning = std::uint8_t(c.inning);
        game().Outs = 0;
        // Cleared for each row so that an error row cannot bear on the earned runs of the row
        // after it.
        game().ErrorInHalfInning = false;
        // Both scores are set outright, not added to, so the runs of the row before do not count
        // towards the next one.
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        setBases(Side::Home, c.before);
        play() = Play{};
        play().ResultCode = c.code;
        play().ErrorCode = c.kind;
        AdvanceRunners(*engine, Side::Home);
        EXPECT_EQ(bases(Side::Home).toStdString(), c.after);
        EXPECT_EQ(runs().toStdString(), c.runs);
    }
}

// Slot 1 has scored and is counted before the question about slot 3 is settled. After a Yes, slot
// 3 still stands on first and slot 9 is on no base, so whatever resolves the throw must place
// both.
TEST_F(RunnerAdvance, AChoiceIsHandedOnWithTheRunnersOnTheirBasesAndTheBatterNotYetOn)
{
    startGame();
    lineup(Side::Visitor).BatterUp = 9;
    setBases(Side::Visitor, "3 - 1");
    settled("(1)");
    fakes.prompter->answers = {PromptAnswer::Yes};
    AdvanceRunners(*engine, Side::Visitor);
    EXPECT_EQ(runs().toStdString(), "1/1/1 1");
    EXPECT_EQ(play().RunnerChoice.toStdString(), "1");
    // An ASSERT, since the next check reads the first question and there must be one to read.
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].text.toStdString(),
        "Attempt for 3B with runner from 1B? RR:2\nClick Yes to try for extra base, otherwise Click No.");
    EXPECT_EQ(play().SheetCode, ChartSheet::MgrDecision);
    EXPECT_EQ(play().MgrDecColumn, 3);
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "3 - -") << "the batter waits for the throw";
}

// Slot 3 moves up from first without a mark while the batter takes first with one, so the mark
// must go with the man and not with the base. The No leaves no RunnerChoice pending and the batter
// is already on.
TEST_F(RunnerAdvance, ABatterSafeOnAnErrorIsMarkedAndTheRunnerAheadOfHimKeepsHisOwnMark)
{
    startGame();
    lineup(Side::Visitor).BatterUp = 9;
    setBases(Side::Visitor, "3 - -");
    settled("E", "ED");
    fakes.prompter->answers = {PromptAnswer::No};
    AdvanceRunners(*engine, Side::Visitor);
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "9e 3 -");
    EXPECT_EQ(play().RunnerChoice.toStdString(), "");
}

// Slot 3 scores from third, slot 2 from second and the marked slot 4 from first, so the scorers
// read 324 and two of the three runs are earned.
TEST_F(RunnerAdvance, EachRunIsMarkedEarnedOrNotInTheOrderItScored)
{
    startGame();
    setBases(Side::Visitor, "4e 2 3");
    settled("2*");
    play().EarnedRunsMask = 0xFF; // a mask left from an earlier play means nothing
    AdvanceRunners(*engine, Side::Visitor);
    EXPECT_EQ(runs().toStdString(), "3/2/3 324");
    // The lowest bit stands for the first run, so 0b011 is earned, earned, unearned. Only the bits
    // of the three runs are compared; a third bit left over from 0xFF would fail here.
    EXPECT_EQ(play().EarnedRunsMask & 0b111, 0b011) << "the runner who reached on an error scored last";
}
