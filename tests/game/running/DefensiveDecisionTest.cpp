// The defensive decision on a ground ball with a runner on third: the computer manager's throw,
// its confirmation by a person who watches, and a person's own choice.
#include "RunningFixture.h"

#include "game/running/RunnerAdvance.h"

using namespace runningtest;

namespace {

// Bases are written first, second, third: "3 - 1" is slot 3 on first and slot 1 on third. Slot 9
// is the batter, and an "e" is a mark that travels with its runner.
class DefensiveChoice : public RunningFixture {
protected:
    // The visitors bat with `bases` and `outs` (the batter's out counted) on a settled `code`.
    void groundBall(const char* code, const char* bases, int outs)
    {
        game().Outs = std::uint8_t(outs);
        setBases(Side::Visitor, bases);
        // One game serves every case of a loop, so the last play's tallies and animation are
        // wiped; a run conceded in one case could otherwise show up in the next.
        play().RunsOnPlay = play().EarnedRunsOnPlay = play().RBIOnPlay = 0;
        play().AnimationName.clear();
        settled(code);
        AdvanceRunners(*engine, Side::Visitor);
    }
    void homeComputer() { game().Roles.Home.Game = true; }
};

} // namespace

// The raise needs both the 5th inning or later and a margin of at least five: 6-1 in the 5th gets
// it, 4-0 in the 5th and 1-7 in the 4th do not. A raised 60 comes to exactly 90 and still holds
// the runner, as a plain 90 does.
TEST_F(DefensiveChoice, TheComputerConcedesTheRunOnlyAboveNinetyTheThrowRaisedByHalfInAOneSidedGame)
{
    homeComputer();
    game().Modes.QuickPlayActive = true;
    const struct {
        int inning, visitorRuns, homeRuns, roll;
        bool allows;
    } cases[] = {
        {4, 0, 0, 95, true},
        {4, 0, 0, 90, false},
        {6, 1, 7, 61, true}, // 91.5 is 92
        {6, 1, 7, 60, false}, // 90
        {4, 1, 7, 61, false}, // not before the 5th
        {5, 6, 1, 61, true}, // either side's margin
        {5, 4, 0, 61, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("inning %1, %2-%3, roll %4")
                         .arg(c.inning)
                         .arg(c.visitorRuns)
                         .arg(c.homeRuns)
                         .arg(c.roll)
                         .toStdString());
        game().Inning = std::uint8_t(c.inning);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        fakes.random->then(100, c.roll);
        groundBall("G", "3 - 1", 1);
        // When the run is conceded, the runner from first is the out at second and the batter
        // takes first. Otherwise the batter is out and slot 3 moves to second. Either way the out
        // is the one already counted, so Outs stays 1.
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.allows ? "9 - -" : "- 3 1");
        EXPECT_EQ(runs().toStdString(), c.allows ? "1/1/1 1" : "0/0/0 ");
        EXPECT_EQ(play().ResultCode.toStdString(), "FC");
        EXPECT_EQ(play().AnimationName.toStdString(), c.allows ? "PlayAtSecond" : "GroundOut");
        EXPECT_EQ(game().Outs, 1);
    }
    EXPECT_TRUE(fakes.prompter->asked.empty()) << "nobody is asked in quick play";
}

TEST_F(DefensiveChoice, AWatchedComputerManagerIsConfirmedBeforeItConcedesARunOnAGroundBallOrALoadedDoublePlay)
{
    homeComputer();
    game().Inning = 4;
    // Three throws above 90 make the computer want to concede on all three plays. Only two answers
    // are queued, because the last play must not ask.
    fakes.random->then(100, 95).then(100, 95).then(100, 95);
    fakes.prompter->answers = {PromptAnswer::Yes, PromptAnswer::No};
    groundBall("G", "3 - 1", 1);
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "9 - -");
    EXPECT_EQ(play().ForceThrowFielder.toStdString(), "2B");
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].title.toStdString(), "Computer Manager Game Strategy");
    EXPECT_EQ(fakes.prompter->asked[0].text.toStdString(),
        "The computer managed HOM are allowing the runner on 3B to score.\n"
        "Click Yes to to confirm Computer Manager move and allow runner on 3B to score.\n"
        "Click No to hold runner on 3rd. Remaining runners will be on 2B and 3B.");

    // After a No the runner from third is the out at home and the others are forced along, slot 2
    // to third and slot 3 to second.
    groundBall("DP", "3 2 1", 1);
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "9 3 2") << "declined: the play is made at home";
    EXPECT_EQ(game().Outs, 1);

    // The batter and the runner from first are both out, which takes Outs from 1 to 2, and slot 1
    // scores an earned run without an RBI.
    groundBall("DP", "3 - 1", 1);
    EXPECT_EQ(fakes.prompter->asked.size(), 2u) << "a double play with first and third is never confirmed";
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- - -");
    EXPECT_EQ(game().Outs, 2);
    EXPECT_EQ(runs().toStdString(), "1/1/0 1");
}

TEST_F(DefensiveChoice, APersonChoosesAndEveryMovedRunnerKeepsHisMark)
{
    const struct {
        const char* code;
        const char* before;
        PromptAnswer answer;
        const char* after;
        int outs;
        // Runs, earned runs and RBI, then the slots that scored. "3 - 1e" gives "1/0/0 1": the
        // marked runner's run is unearned, and the double play brings no RBI.
        const char* runs;
        const char* result;
    } cases[] = {
        {"G", "3e - 1", PromptAnswer::Yes, "9 - -", 1, "1/1/1 1", "FC"},
        {"G", "3e - 1", PromptAnswer::No, "- 3e 1", 1, "0/0/0 ", "FC"},
        {"DP", "3 2e 1", PromptAnswer::Yes, "- - 2e", 2, "1/1/0 1", "DP"},
        {"DP", "3 2e 1", PromptAnswer::No, "9 3 2e", 1, "0/0/0 ", "FC"},
        {"DP", "3 - 1e", PromptAnswer::Yes, "- - -", 2, "1/0/0 1", "DP"},
        {"DP", "3e - 1", PromptAnswer::No, "9 3e -", 1, "0/0/0 ", "FC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on %2").arg(c.code, c.before).toStdString());
        fakes.prompter->answers = {c.answer};
        groundBall(c.code, c.before, 1);
        EXPECT_EQ(bases(Side::Visitor).toStdString(), c.after);
        EXPECT_EQ(game().Outs, c.outs);
        EXPECT_EQ(runs().toStdString(), c.runs);
        EXPECT_EQ(play().ResultCode.toStdString(), c.result);
        EXPECT_EQ(fakes.prompter->asked.back().title.toStdString(), "Defensive Manager Decision");
    }
}

TEST_F(DefensiveChoice, TheQuestionTellsTheBasesEachAnswerLeaves)
{
    const struct {
        const char* code;
        const char* bases;
        Side batting;
        const char* firstLine;
    } cases[] = {
        {"G", "3 - 1", Side::Visitor, "Allow runner on 3B to score? Remaining runner will be on 1B."},
        {"DP", "3 2 1", Side::Home,
            "Allow runners on 2B and 3B to advance? Remaining runner will be on 3B with 2 outs."},
        {"DP", "3 - 1", Side::Visitor, "Allow runners on 3B to score? Bases will be empty with 2 outs."},
        {"DP", "3 - 1", Side::Home, "Allow runner on 3B to score? Bases will be empty with 2 outs."},
    };
    for (const auto& c : cases) {
        game().HalfInning = c.batting;
        // The previous answer moved the runners and may have added an out, so both are set again
        // before each question.
        game().Outs = 1;
        setBases(c.batting, c.bases);
        settled(c.code);
        fakes.prompter->answers = {PromptAnswer::No};
        AdvanceRunners(*engine, c.batting);
        EXPECT_EQ(fakes.prompter->asked.back().text.section('\n', 0, 0).toStdString(), c.firstLine);
    }
}
