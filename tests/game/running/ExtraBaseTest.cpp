// The extra-base decision: the computer manager's rule by tendency, run rating, score, inning and
// outs; the person's question; the hold placements; the home team's game already won.
#include "RunningFixture.h"

#include "game/running/ExtraBase.h"
#include "game/running/RunnerAdvance.h"

using namespace runningtest;

namespace {

// Drives ExtraBaseDecision alone, without the throw that would normally lead to it. An attempt
// shows only in the sheet that comes next; a hold moves the runners at once and leaves the sheet
// as it was.
class ExtraBase : public RunningFixture {
protected:
    // The decision of `side` on a play that left the runners `bases` with the choice `choice`.
    void decide(Side side, const char* code, const char* choice, const char* bases, const char* kind = "")
    {
        game().HalfInning = side;
        setBases(side, bases);
        // Put back on the batter's sheet before each decision, because attempted() looks for the
        // manager-decision sheet and would otherwise still see the one a former attempt left.
        play().SheetCode = ChartSheet::Batter;
        play().RunnerChoice = QLatin1String(choice);
        play().PlayFielderPos.clear();
        settled(code, kind);
        ExtraBaseDecision(*engine, side);
    }
    bool attempted() const { return program.game.play.SheetCode == ChartSheet::MgrDecision; }
};

} // namespace

// The throw is adjusted for inning, score and outs, then must exceed a threshold set by tendency,
// rating and situation. An aggressive side with a runner rated 5 goes on 36 and holds on 35. In
// the tied 8th with two out, the home side's 62 is raised to 78 and cut to 66, enough to go; the
// visitors get no raise, and their 53 is not enough.
TEST_F(ExtraBase, TheComputerManagerSendsTheRunnerWhenItsAdjustedRollBeatsItsThreshold)
{
    game().Modes.QuickPlayActive = true;
    for (Side side : BothSides)
        game().Roles.side(side).Game = true;
    const Side V = Side::Visitor, H = Side::Home;
    // The situations by the runner who decides: the runner on first on a "(1+)" (slot 3, two outs
    // weigh), on first after the lead runner on a "(1)" (two outs weigh, for the visitors' careful
    // manager too), on second on a "(SF)" with first and second (two outs weigh) and on third on a
    // "(F)" (slot 1).
    struct Situation {
        const char* code;
        const char* choice;
        const char* bases;
        // The slot whose run rating the case sets. It must be the runner who decides, not just one
        // on base: on "3 2 -" with choice "B" that is slot 2, the lead runner.
        int runnerSlot;
    };
    const Situation single{"(1+)", "", "3 - -", 3}, trailing{"(1)", "1", "3 - -", 3}, tagUp{"(SF)", "B", "3 2 -", 2},
        fromThird{"(F)", "", "- - 1", 1};
    const struct {
        const char* name;
        Side side;
        Situation situation;
        // Tendency 1 is aggressive, 2 average and 3 careful, as the case names tell.
        int tendency, rating, inning, outs, visitorRuns, homeRuns;
        // A big enough lead settles the matter before the dice, as with four ahead in the 8th or
        // five ahead in the 1st. A runner rated 0 is different: his throw is made, and even 100
        // does not send him.
        int roll; // 0: no throw is made
        bool attempts;
    } cases[] = {
        {"a runner rated 0 never goes", V, single, 1, 0, 1, 0, 0, 0, 100, false},
        {"rated 5, aggressive, 36", V, single, 1, 5, 1, 0, 0, 0, 36, true},
        {"rated 5, aggressive, 35", V, single, 1, 5, 1, 0, 0, 0, 35, false},
        {"four ahead in the 8th", V, single, 1, 5, 8, 0, 5, 1, 0, false},
        {"five ahead", V, single, 1, 5, 1, 0, 6, 1, 0, false},
        {"80 raised late in a tied game", V, single, 3, 1, 7, 0, 2, 2, 80, true},
        {"80 not raised four ahead in the 7th", V, single, 3, 1, 7, 0, 6, 2, 80, false},
        {"visitors: no late raise with two out", V, fromThird, 3, 4, 7, 2, 2, 2, 60, false},
        {"home: the late raise with two out", H, fromThird, 3, 4, 7, 2, 2, 2, 60, true},
        {"average, five behind in the 9th", V, single, 2, 3, 9, 0, 0, 5, 100, false},
        {"aggressive, five behind in the 9th", V, single, 1, 3, 9, 0, 0, 5, 70, true},
        {"home, two out, tied 8th: 62 to 78 to 66", H, tagUp, 1, 2, 8, 2, 3, 3, 62, true},
        {"visitors, same spot: 62 to 53", V, tagUp, 1, 2, 8, 2, 3, 3, 62, false},
        {"careful with two out holds", V, single, 3, 5, 1, 2, 0, 0, 100, false},
        {"average with two out: 90 to 63", V, single, 2, 3, 1, 2, 0, 0, 90, false},
        {"average with two out: 94 to 66", V, single, 2, 3, 1, 2, 0, 0, 94, true},
        {"careful home trailing runner with two out", H, trailing, 3, 4, 1, 2, 0, 0, 70, true},
        {"careful visiting trailing runner with two out", V, trailing, 3, 4, 1, 2, 0, 0, 70, false},
        {"careful visitors tagging from third, 95", V, fromThird, 3, 2, 1, 0, 0, 0, 95, false},
        {"careful visitors tagging from third, 96", V, fromThird, 3, 2, 1, 0, 0, 0, 96, true},
        {"careful home tagging from third, 91", H, fromThird, 3, 2, 1, 0, 0, 0, 91, true},
        {"careful home single, rated 3, 84", H, single, 3, 3, 1, 0, 0, 0, 84, false},
        {"careful visitors single, rated 3, 81", V, single, 3, 3, 1, 0, 0, 0, 81, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game().side(c.side).Tendencies.BaseRunning = std::uint8_t(c.tendency);
        lineup(c.side).RunRating[c.situation.runnerSlot] = std::uint8_t(c.rating);
        game().Inning = std::uint8_t(c.inning);
        game().Outs = std::uint8_t(c.outs);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        if (c.roll != 0)
            fakes.random->then(100, c.roll);
        decide(c.side, c.situation.code, c.situation.choice, c.situation.bases);
        EXPECT_EQ(attempted(), c.attempts);
        // The chart column is one above the rating, so a runner rated 5 is thrown for in column 6.
        if (c.attempts)
            EXPECT_EQ(play().MgrDecColumn, c.rating + 1);
        // An unused throw would stay in the script and feed the next case, so this shows that each
        // scripted throw was really made.
        EXPECT_TRUE(fakes.random->script.empty());
    }
    EXPECT_TRUE(fakes.prompter->asked.empty());
}

// On a hit or an error a hold still gives the runners their ordinary bases: "3 2 -" on a "(1)"
// becomes "9 3 2", and on a "(2)" the runner from first stops at third behind nobody, with the
// batter on second. On a fly ball nobody moves and the batter is not placed.
TEST_F(ExtraBase, AHoldPlacesTheRunnersAndTheBatterWhereThePlayPutThem)
{
    const struct {
        const char* code;
        const char* kind;
        const char* choice;
        const char* before;
        // Runs already in when the decision comes. They decide what a held "(SF)" is called: with
        // none it turns into a plain "F", with one it stays "(SF)".
        int runsBefore;
        const char* after;
        const char* result;
    } cases[] = {
        {"(1+)", "", "", "3 - -", 0, "9 3 -", "(1+)"},
        {"(1)", "", "B", "3 2 -", 0, "9 3 2", "(1)"},
        {"(1)", "", "2", "- 2 -", 0, "9 - 2", "(1)"},
        {"(1)", "", "1", "3 - -", 0, "9 3 -", "(1)"},
        {"E", "ED", "2", "- 2e -", 0, "9e - 2e", "E"},
        {"(2)", "", "", "3 - -", 0, "- 9 3", "(2)"},
        {"(SF)", "", "B", "3 2 -", 0, "3 2 -", "F"},
        {"(SF)", "", "2", "- 2 -", 1, "- 2 -", "(SF)"},
        {"(F)", "", "", "- - 1", 0, "- - 1", "(F)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 on %4").arg(c.code, c.kind, c.choice, c.before).toStdString());
        fakes.prompter->answers = {PromptAnswer::No};
        play().RunsOnPlay = std::int16_t(c.runsBefore);
        decide(Side::Visitor, c.code, c.choice, c.before, c.kind);
        EXPECT_FALSE(attempted());
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.after);
        EXPECT_EQ(play().ResultCode.toStdString(), c.result);
        // The choice is emptied once it is answered, so that the same runner is not taken to have
        // a decision still open.
        EXPECT_EQ(play().RunnerChoice.toStdString(), "");
        EXPECT_EQ(fakes.prompter->asked.back().title.toStdString(), "Manager Decision");
    }
}

TEST_F(ExtraBase, TheQuestionsNameTheRunnersRatingAndWithChancesShownHisChance)
{
    program.settings.DisplayChances = -1;
    // The blank green cells put here read as "Safe", and the chance quoted in the question is
    // worked out from the chart.
    mgrDecRow(2, "", Green);
    fakes.prompter->answers = {PromptAnswer::Yes};
    decide(Side::Visitor, "(F)", "", "- - 1");
    EXPECT_TRUE(attempted());
    EXPECT_EQ(fakes.prompter->asked.back().text.toStdString(),
        "Attempt to score with runner from 3B? RR:2\nChance for success: 66%\n"
        "Click Yes to try to score, otherwise Click No.");

    // A computer manager whose tendency is no tendency leaves the question to a person.
    game().Roles.Visitor.Game = true;
    game().Visitor.Tendencies.BaseRunning = 0;
    fakes.prompter->answers = {PromptAnswer::No};
    decide(Side::Visitor, "(2)", "", "3 - -");
    EXPECT_EQ(fakes.prompter->asked.back().text.section('\n', 0, 0).toStdString(),
        "Attempt to score with runner from 1B? RR:2");

    // The computer's attempt is put to a person who watches when its strategies are confirmed.
    program.settings.AuxChartsAutoClick = -1;
    game().Visitor.Tendencies.BaseRunning = 1;
    // One throw for each of the two decisions below. At 100 the aggressive manager wants to go
    // both times, so only the confirmation can make the difference.
    fakes.random->then(100, 100).then(100, 100);
    fakes.prompter->answers = {PromptAnswer::No};
    decide(Side::Visitor, "(2)", "", "3 - -");
    EXPECT_FALSE(attempted());
    // Refusing the computer's move counts as a hold, so the double leaves the batter on second and
    // slot 3 on third.
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- 9 3");
    EXPECT_EQ(fakes.prompter->asked.back().title.toStdString(), "Computer Manager Game Strategy");
    EXPECT_EQ(fakes.prompter->asked.back().text.toStdString(),
        "The computer managed VIS are attempting to advance a runner.\n RR:2\nChance for success: 66%\n"
        "Click Yes to confirm Computer Manager move, otherwise Click No.");
    // The prompter keeps every question of the test, so the count is taken here and compared after
    // the quick play decision.
    const std::size_t asked = fakes.prompter->asked.size();
    game().Modes.QuickPlayActive = true;
    decide(Side::Visitor, "(2)", "", "3 - -");
    EXPECT_TRUE(attempted()) << "nobody confirms in quick play";
    EXPECT_EQ(fakes.prompter->asked.size(), asked);
}

// On the "(SF)" the runner from third scores first and makes it 4-3, so the other two have nothing
// left to decide and stay where they are. On the "(F)" the winning run is itself the decision: the
// score is still 3-3 when the question comes, so it has to be asked.
TEST_F(ExtraBase, AHomeTeamAlreadyAheadInTheNinthMakesNoDecisionSaveATagUpFromThird)
{
    game().HalfInning = Side::Home;
    game().Inning = 9;
    game().Outs = 1;
    game().Visitor.Runs = game().Home.Runs = 3;
    setBases(Side::Home, "3 2 1");
    settled("(SF)");
    AdvanceRunners(*engine, Side::Home);
    EXPECT_TRUE(fakes.prompter->asked.empty());
    EXPECT_EQ(game().Home.Runs, 4);
    EXPECT_EQ(bases(Side::Home).toStdString(), "3 2 -");
    // The choice was set before the decision was passed over, and it keeps its value because no
    // hold or attempt cleared it.
    EXPECT_EQ(play().RunnerChoice.toStdString(), "B");
    EXPECT_EQ(play().ResultCode.toStdString(), "(SF)");

    // The run that scored on the first play is taken back, to have the tie again for the second.
    game().Home.Runs = 3;
    setBases(Side::Home, "3 2 1");
    settled("(F)");
    fakes.prompter->answers = {PromptAnswer::No};
    AdvanceRunners(*engine, Side::Home);
    // The count covers both plays, so this single question belongs to the second.
    EXPECT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(bases(Side::Home).toStdString(), "3 2 1");
    EXPECT_EQ(play().ResultCode.toStdString(), "(F)");
}
