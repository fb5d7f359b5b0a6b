// Recording a settled play: the batter's line and its splits, the pitcher's line, the fielders'
// credits, steals and pickoffs, the runs of the play, a missing line, and the error label.
#include "BoxFixture.h"

#include "program/Program.h"

using namespace boxtest;

namespace {

// The tests fill in the settled play, call record with its result code and, where it matters, the
// batter's slot, and compare short texts made from the box score. Visitors bat and the home side
// fields, so batting lines are read from one side and pitching and fielding from the other. A text
// names just the figures that are not zero, which means that a credit given by mistake shows up as
// well as a missing one. "IP" counts outs: "IP2" is a double play, not two innings.
class RecordingPlays : public BoxFixture { };

} // namespace

TEST_F(RecordingPlays, EachResultCreditsTheBatterThePitcherAndTheFielders)
{
    // A "ROB1" is a runner left on base after the play, so a double play that starts with one
    // runner ends without it. A sacrifice fly that brings in no run becomes an ordinary "F" and
    // costs an at-bat. A third baseman who catches the fly and doubles off the runner on third
    // makes both putouts himself, "PO2", with no assist. "GDP" in the fielding text is the great
    // defensive play, unlike the batter's "GIDP".
    const struct {
        const char* code;
        const char* fielder; // who handled the ball
        const char* error; // who was charged with an error
        const char* where; // the animation that places a ground out's put-out
        const char* bunt;
        int rbi;
        int runnersOn; // the pitcher's runners before the play
        bool flagged; // a great defensive play and an automatic out of the pitcher's chart
        bool doubledOff; // the runner on third doubled off
        const char* batter;
        const char* pitcher;
        const char* fielding;
        const char* resultAfter; // nullptr: the code stays
    } cases[] = {
        {"1", "", "", "", "", 1, 0, false, false, "AB1 H1 RBI1", "H1 BF1 ROB1", "", nullptr},
        {"2*", "", "", "", "", 0, 0, false, false, "AB1 H1 2B1", "H1 BF1 ROB1", "", nullptr},
        {"3", "", "", "", "", 0, 0, false, false, "AB1 H1 3B1", "H1 BF1 ROB1", "", nullptr},
        {"HR", "", "", "", "", 0, 0, false, false, "AB1 H1 HR1", "H1 HR1 BF1", "", nullptr},
        {"E", "", "SS", "", "", 1, 0, false, false, "AB1", "BF1 ROB1", "SS E1", nullptr},
        {"K", "", "", "", "", 0, 0, true, false, "AB1 SO1", "IP1 SO1 BF1 AO1", "C PO1", nullptr},
        {"G", "SS", "", "", "", 0, 0, false, false, "AB1", "IP1 BF1", "SS A1, 1B PO1", nullptr},
        {"G", "2B", "", "PlayAtSecond", "", 0, 0, false, false, "AB1", "IP1 BF1", "2B PO1", nullptr},
        {"FC", "C", "", "PlayAtHome", "", 0, 0, true, false, "AB1", "IP1 BF1 AO1", "C PO1 GDP1", nullptr},
        {"G*", "3B", "", "", "", 1, 0, true, false, "AB1 RBI1", "IP1 BF1 AO1", "1B PO1, 3B A1 GDP1", nullptr},
        {"F", "LF", "", "", "", 0, 0, true, false, "AB1", "IP1 BF1 AO1", "LF PO1 GDP1", nullptr},
        {"(F)", "CF", "", "", "", 0, 1, false, true, "AB1", "IP2 BF1", "CF PO1 A1 DP1, 3B PO1 DP1", nullptr},
        {"F", "3B", "", "", "", 0, 1, false, true, "AB1", "IP2 BF1", "3B PO2 DP1", nullptr},
        {"DP", "SS", "", "", "", 0, 1, false, false, "AB1 GIDP1", "IP2 BF1", "SS A1 DP1, 1B PO1 DP1, 2B PO1 A1 DP1",
            nullptr},
        {"DP", "2B", "", "", "", 0, 1, false, false, "AB1 GIDP1", "IP2 BF1", "1B PO1 DP1, 2B PO1 A1 DP1", nullptr},
        {"DP", "1B", "", "", "", 0, 1, false, false, "AB1 GIDP1", "IP2 BF1", "1B PO1 A1 DP1, 2B PO1 A1 DP1", nullptr},
        {"BB", "", "", "", "", 1, 0, false, false, "BB1 RBI1", "BB1 BF1 ROB1", "", nullptr},
        {"HBP", "", "", "", "", 0, 0, false, false, "HBP1", "BF1 HBP1 ROB1", "", nullptr},
        {"SH", "P", "", "", "", 0, 0, false, false, "SH1", "IP1 BF1", "1B PO1, P A1", nullptr},
        {"SH", "P", "", "", "SHF", 0, 0, false, false, "SH1", "BF1 ROB1", "", nullptr},
        {"SH", "P", "3B", "", "SHE", 0, 0, false, false, "SH1", "BF1 ROB1", "3B E1", nullptr},
        {"SF", "RF", "", "", "", 1, 0, false, false, "RBI1 SF1", "IP1 BF1", "RF PO1", nullptr},
        {"SF", "RF", "", "", "", 0, 0, false, false, "AB1", "IP1 BF1", "RF PO1", "F"},
        {"PK", "", "", "", "", 0, 1, false, false, "", "IP1", "", nullptr},
        {"PB", "", "", "", "", 0, 0, false, false, "", "", "C PB1", nullptr},
        {"WP", "", "", "", "", 0, 0, false, false, "", "", "", nullptr},
        {"BK", "", "", "", "", 0, 0, false, false, "", "", "", nullptr},
        {"YellowX", "", "", "", "", 0, 0, false, false, "", "", "", nullptr},
        {"Swing", "", "", "", "", 0, 0, false, false, "", "BF1", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.fielder + c.bunt);
        SetupBoxScore(game(), false);
        // The play is not part of the box score, so it is cleared by hand. Otherwise a fielder, a
        // bunt code or a flag could pass from one case to the next.
        play() = Play{};
        play().PlayFielderPos = QLatin1String(c.fielder);
        play().ErrorFielderPos = QLatin1String(c.error);
        play().AnimationName = QLatin1String(c.where);
        play().BuntPlayCode = QLatin1String(c.bunt);
        play().RBIOnPlay = std::int16_t(c.rbi);
        // One value drives both flags, so a flagged case expects the pitcher's "AO1" and, where a
        // fielder handled the ball, his "GDP1" as well. The strikeout has no such fielder, and the
        // catcher gets a plain putout.
        play().DefenceAutoOut = play().PitcherChartOut = c.flagged;
        play().SqueezeFlyDoubleUp = c.doubledOff;
        // Set after SetupBoxScore, because the count is kept in the pitcher's entry, which that
        // call makes anew.
        homePitcher().RunnersOnBase = std::uint8_t(c.runnersOn);
        record(c.code);
        EXPECT_EQ(batterSummary(line(Side::Visitor, 1)), c.batter);
        EXPECT_EQ(pitcherSummary(homePitcher()), c.pitcher);
        EXPECT_EQ(fieldingSummary(game().Home), c.fielding);
        EXPECT_EQ(play().ResultCode, QLatin1String(c.resultAfter ? c.resultAfter : c.code));
        EXPECT_EQ(game().SkippedFieldingCredits, 0);
        // The sacrifice cases keep the result "SH", as checked above, so for them this asks that
        // recording has emptied the bunt code. A code left standing would still be there for the
        // next play.
        EXPECT_TRUE(play().BuntPlayCode.isEmpty() || play().ResultCode != QLatin1String("SH"));
    }
}

TEST_F(RecordingPlays, TheSplitFollowsThePitchersHand)
{
    // Here 255 is a left-hander and 65280 a right-hander. A pitcher whose hand is 0 counts as a
    // right-hander, which the last case checks.
    const struct {
        const char* code;
        std::int32_t throws;
        const char* vsLeft;
        const char* vsRight;
    } cases[] = {
        {"2", 255, "AB1 H1 2B1 RBI1", ""},
        {"2", 65280, "", "AB1 H1 2B1 RBI1"},
        {"SF", 255, "RBI1 SF1", ""},
        {"DP", 0, "", "AB1 GIDP1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.throws));
        SetupBoxScore(game(), false);
        lineup(Side::Home).PitcherThrows = c.throws;
        // The sacrifice fly needs its run batted in, or it would be recorded as a plain fly with
        // an at-bat. The double play is given none.
        play().RBIOnPlay = c.code == QLatin1String("DP") ? 0 : 1;
        play().PlayFielderPos = QStringLiteral("SS");
        record(c.code);
        EXPECT_EQ(splitSummary(line(Side::Visitor, 1), true), c.vsLeft);
        EXPECT_EQ(splitSummary(line(Side::Visitor, 1), false), c.vsRight);
    }
}

TEST_F(RecordingPlays, StealsAndPickoffsCreditTheRunnerThePitcherAndTheCatcher)
{
    // On "CSE" the runner is charged with being caught but is safe on an error, so there is no out
    // and the pitcher keeps his runner. On "CS" the runner is gone and the sheet shows "0.1", one
    // out.
    const struct {
        const char* code;
        const char* target;
        const char* runner;
        const char* pitcher;
        const char* fielding;
        const char* mark;
        const char* inningsPitched;
    } cases[] = {
        {"CS", "H", "CS1", "IP1", "C PO1 A1 CS1", "c", "0.1"},
        {"CSE", "2", "CS1", "ROB1", "C CS1", "", ""},
        {"SB", "3", "SB1", "ROB1", "C SB1", "s", ""},
        {"CS", "", "", "IP1", "C A1 CS1", "", "0.1"},
        {"PK", "", "", "IP1", "", "", "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " to " + c.target);
        SetupBoxScore(game(), false);
        // The grids are built anew for each case, or the "c" of the first would still stand in row
        // 3 when a case expects no mark.
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        play().StealTarget = QLatin1String(c.target);
        // Whichever base the target makes the runner start from, he is the man in slot 3. He is
        // kept apart from the batter in slot 4, whose line must stay empty.
        play().StealRunnerFrom1B = play().StealRunnerFrom2B = play().StealRunnerFrom3B = 3;
        homePitcher().RunnersOnBase = 1;
        record(c.code, 4);
        EXPECT_EQ(batterSummary(line(Side::Visitor, 3)), c.runner);
        EXPECT_EQ(batterSummary(line(Side::Visitor, 4)), "") << "the batter at the plate";
        EXPECT_EQ(pitcherSummary(homePitcher()), c.pitcher) << "no batter faced";
        EXPECT_EQ(fieldingSummary(game().Home), c.fielding);
        EXPECT_EQ(visitorBatters().text(3, 6), c.mark);
        EXPECT_EQ(game().scoreSheet.HomePitchers.text(1, 1), c.inningsPitched);
    }
}

// A runner thrown out stealing is put out by the fielder who takes the catcher's throw, and one
// picked off by the fielder at the base he left, on the pitcher's throw: every out one putout.
TEST_F(RecordingPlays, ARunnerCaughtStealingOrPickedOffIsPutOutAtTheBaseOfTheThrow)
{
    constexpr std::int32_t Left = 255, Right = 65280, Both = 65535;
    // The target is the base the runner was heading for, so a pickoff "to 2" happens at first
    // base. At second base the batter's side decides: the second baseman covers with a
    // right-handed batter up and the shortstop with a left-handed one. A switch hitter, Both,
    // counts as batting opposite to the pitcher's hand: left against Right, so the shortstop, and
    // right against Left, so the second baseman.
    const struct {
        const char* code;
        const char* target;
        std::int32_t bats; // the batter at the plate
        std::int32_t throws; // the pitcher
        const char* fielding;
    } cases[] = {
        {"CS", "2", Right, Right, "2B PO1, C A1 CS1"},
        {"CS", "2", Left, Right, "SS PO1, C A1 CS1"},
        {"CS", "2", Both, Right, "SS PO1, C A1 CS1"},
        {"CS", "2", Both, Left, "2B PO1, C A1 CS1"},
        {"CS", "3", Left, Right, "3B PO1, C A1 CS1"},
        {"CS", "H", Right, Right, "C PO1 A1 CS1"},
        {"PK", "2", Left, Right, "1B PO1, P A1"},
        {"PK", "3", Right, Right, "2B PO1, P A1"},
        {"PK", "3", Left, Right, "SS PO1, P A1"},
        {"PK", "H", Right, Right, "3B PO1, P A1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " to " + c.target + " bats " + std::to_string(c.bats) + " throws "
            + std::to_string(c.throws));
        SetupBoxScore(game(), false);
        play().StealTarget = QLatin1String(c.target);
        play().StealRunnerFrom1B = play().StealRunnerFrom2B = play().StealRunnerFrom3B = 3;
        // Slot 4, since that is the batter passed to record below. SetupBoxScore does not write
        // these two lineup values for the case, so each case sets both.
        lineup(Side::Visitor).Bats[4] = c.bats;
        lineup(Side::Home).PitcherThrows = c.throws;
        homePitcher().RunnersOnBase = 1;
        record(c.code, 4);
        EXPECT_EQ(fieldingSummary(game().Home).toStdString(), c.fielding);
        int putOuts = 0;
        for (const GameFielderEntry& fielder : game().Home.GameFielders)
            putOuts += fielder.PutOuts;
        // Outs pitched and putouts are counted in separate places. Comparing the sums catches an
        // out credited to two fielders or to none, even where the text above looks plausible.
        EXPECT_EQ(putOuts, homePitcher().IPOuts) << "one putout for each out";
        EXPECT_EQ(game().SkippedFieldingCredits, 0);
    }
}

TEST_F(RecordingPlays, TheRunsOfAPlayGoToTheRunnersAndThePitcherAndAreCleared)
{
    homePitcher().RunnersOnBase = 2;
    // Names the slots that score, the batter's own among them. His run comes from this list: a
    // home run recorded without it, as in the table of results, gives him a hit and a homer but no
    // run.
    scores({3, 2, 4}, 3, 3);
    record("HR", 4);

    EXPECT_EQ(batterSummary(line(Side::Visitor, 4)), "AB1 R1 H1 HR1 RBI3");
    EXPECT_EQ(batterSummary(line(Side::Visitor, 2)), "R1");
    EXPECT_EQ(batterSummary(line(Side::Visitor, 3)), "R1");
    EXPECT_EQ(pitcherSummary(homePitcher()), "H1 R3 HR1 ER3 BF1") << "his two runners scored";
    for (int row : {2, 3, 4})
        EXPECT_EQ(visitorBatters().text(row, 6), "^") << row;
    EXPECT_EQ(recordMarks(game().Home), "L") << "the visitors went ahead against him";
    EXPECT_EQ(recordMarks(game().Visitor), "-") << "their starter has no out yet";
    // RBIOnPlay is cleared with the other runs of the play, so the score sheet has its own copy,
    // which must outlast the clearing.
    EXPECT_EQ(play().RbiForScoreSheet, 3);
    EXPECT_EQ(play().RunsOnPlay + play().EarnedRunsOnPlay + play().RBIOnPlay, 0);
    // Left standing, these slots could be credited with a run again at the next play.
    for (std::uint8_t scorer : lineup(Side::Visitor).ScoredOnPlay)
        EXPECT_EQ(scorer, 0);
    EXPECT_EQ(game().pbp.PlayByPlayEvent, "RunsScored");
}

TEST_F(RecordingPlays, AMissingBattingLineEndsTheRecordingThroughTheErrorReport)
{
    // An inactive line is not found, so recording the batter in slot 2 fails as if he had none.
    line(Side::Visitor, 2).Active = false;
    scores({1}, 1, 1);
    record("1", 2);
    EXPECT_EQ(program.app.ErrorLocation, "frmGame,Update Visitor Box Score,Runtime Error:  9");
    ASSERT_FALSE(services.messages->shown.empty());
    EXPECT_TRUE(services.messages->last().text.contains("Update Visitor Box Score"));
    EXPECT_EQ(pitcherSummary(homePitcher()), "") << "nothing after the fault";
    // Even when recording breaks off, the runs must be cleared, or they would be added to the next
    // play's.
    EXPECT_EQ(play().RunsOnPlay + play().EarnedRunsOnPlay + play().RBIOnPlay, 0) << "the play's runs are cleared";
}

TEST_F(RecordingPlays, APitcherAtThePlateIsNotedForTheComputerManager)
{
    game().Roles = ManagerRoles::all(true);
    game().Inning = 6;
    // Turned on beforehand so that its clearing by the pitcher's at-bat can be seen.
    game().Visitor.currentPitcher()->BattingReminderShown = true;
    record("K", 9);
    EXPECT_EQ(game().Visitor.PitcherBattedInning, 6);
    EXPECT_FALSE(game().Visitor.currentPitcher()->BattingReminderShown);

    // Another inning than the first, so a note made by mistake for slot 8 would read 7 instead of
    // 6.
    game().Inning = 7;
    record("K", 8);
    EXPECT_EQ(game().Visitor.PitcherBattedInning, 6) << "not for the catcher";
}

TEST_F(RecordingPlays, TheErrorLabelShowsBesideTheChargedFielderForAMomentOutsideQuickPlay)
{
    play().ErrorFielderPos = QStringLiteral("SS");
    record("E");
    // The label is put up and taken down within the one call, with the pause asked for in between.
    // The test's pacer merely notes the 1.5 seconds.
    EXPECT_EQ(view->labels, QStringList({"SS", "hidden"}));
    ASSERT_EQ(fakes.pacer->asked.size(), 1u);
    EXPECT_EQ(fakes.pacer->asked[0], std::make_pair(1.5, PauseKind::ErrorLabel));

    // Set before the second error. The count of label events stays at the 2 of the first one:
    // neither a showing nor a hiding is added.
    game().Modes.QuickPlayActive = true;
    record("E");
    EXPECT_EQ(view->labels.size(), 2) << "not in quick play";

    const struct {
        const char* position;
        const char* caption;
    } captions[] = {{"P", "E1"}, {"P ", "E1"}, {"C", "E2"}, {"1B", "E3"}, {"SS", "E6"}, {"RF", "E9"}, {"DH", ""}};
    // The digit is the scorer's number of the position, from 1 for the pitcher to 9 for right
    // field. A pitcher is known with or without the padding space, and the DH, who has no fielding
    // number, gets no caption.
    for (const auto& c : captions)
        EXPECT_EQ(errorLabelCaption(QLatin1String(c.position)), c.caption) << c.position;
}

TEST_F(RecordingPlays, ACreditForAPositionNobodyPlaysGoesToNobody)
{
    // The game is set up without the DH, so no fielding line stands at this position and the
    // putout finds no taker. It is counted in SkippedFieldingCredits instead of stopping the
    // recording.
    play().PlayFielderPos = QStringLiteral("DH");
    record("F");
    EXPECT_EQ(fieldingSummary(game().Home), "");
    EXPECT_EQ(game().SkippedFieldingCredits, 1);
    EXPECT_EQ(pitcherSummary(homePitcher()), "IP1 BF1") << "the rest of the play is recorded";
}
