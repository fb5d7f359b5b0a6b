// The score sheet's marks: the batter's cell of the inning with the runners' and RBI marks, the
// mark worked out apart from the result, the pitchers' figures, the scroll bar, and the states in
// which nothing is recorded.
#include "BoxFixture.h"

#include "game/codes/ResultCodes.h"
#include "game/record/BoxScoreChanges.h"
#include "game/record/ScoreMarks.h"
#include "program/Program.h"
#include "reports/kit/ReportFormat.h"

using namespace boxtest;

namespace {

class ScoreMarks : public BoxFixture {
protected:
    // The visitors' batter in `slot` settles `code`; the box score and the score sheet take it.
    void playAndMark(const char* code, int slot)
    {
        // The play is recorded first because the marks are drawn from what it leaves in the game
        // state. The rule is stored as a number, 0 for off, hence the comparison.
        record(code, slot);
        MarkScoreSheet(game(), program.rules.SpecialErrorRule != 0);
    }
    // Column 6 is the 1st inning's, so this helper sees only marks made in that inning; a mark
    // from the 2nd goes to column 7.
    QString cell(int slot) { return visitorBatters().text(slot, 6); }
};

} // namespace

TEST_F(ScoreMarks, MarksGatherInTheBattersCellOfTheInning)
{
    playAndMark("1", 1);
    EXPECT_EQ(cell(1), "1");
    EXPECT_EQ(visitorBatters().rowHeight(1), 240);
    playAndMark("K", 1);
    EXPECT_EQ(cell(1), "1,K") << "a second plate appearance in the inning";
    EXPECT_EQ(visitorBatters().rowHeight(1), 480);
    EXPECT_TRUE(game().scoreSheet.VisitorBattersLook.WordWrap);

    // `^` stands for a run scored and `#` for each run batted in. The batter who homers is listed
    // among the scorers himself, so his cell gets both.
    scores({2}, 1, 1);
    playAndMark("HR", 2);
    EXPECT_EQ(cell(2), "HR^#") << "a solo home run";

    playAndMark("1", 3);
    scores({3}, 1, 1);
    playAndMark("2", 4);
    EXPECT_EQ(cell(3), "1^");
    EXPECT_EQ(cell(4), "2#");
    // The run from the home run joins the marks already in the cell, ahead of the new result: "1^"
    // becomes "1^^" and then "1^^,HR#". In a cell without earlier marks the same play reads
    // "HR^#".
    scores({3}, 1, 1);
    playAndMark("HR", 3);
    EXPECT_EQ(cell(3), "1^^,HR#") << "he scored earlier in the inning";

    scores({8, 7, 6, 5}, 4, 4);
    playAndMark("HR", 5);
    EXPECT_EQ(cell(5), "HR^####") << "with the bases loaded";
    // These slots have had no plate appearance recorded in the inning, so the run mark stands
    // alone in their cells.
    for (int runner : {6, 7, 8})
        EXPECT_EQ(cell(runner), "^") << runner;
    EXPECT_EQ(play().RbiForScoreSheet, 0);

    game().Inning = 2;
    playAndMark("BB", 9);
    EXPECT_EQ(visitorBatters().text(9, 7), "BB") << "the 2nd inning's column";
}

TEST_F(ScoreMarks, ARunnersMarksGoToHisOwnSlotWhenThePitcherCarriesABattersNumber)
{
    // The number is shared in all three places that hold it, the box line, the lineup and the
    // sheet's first column. A search by number from the top would therefore meet slot 3 before
    // slot 9, and the run would land in the wrong cell.
    const std::int32_t shared = line(Side::Visitor, 3).PlayerID;
    ASSERT_EQ(line(Side::Visitor, 9).PlayerType, "P");
    line(Side::Visitor, 9).PlayerID = shared;
    lineup(Side::Visitor).PlayerID[9] = shared;
    visitorBatters().setText(9, 0, QString::number(shared));

    playAndMark("1", 9);
    scores({9}, 1, 1);
    playAndMark("2", 1);
    EXPECT_EQ(cell(9), "1^") << "the pitcher scored";
    EXPECT_EQ(cell(3), "") << "the batter with his number did not";
    scores({1}, 1, 1);
    playAndMark("1", 9);
    EXPECT_EQ(cell(9), "1^,1#");
}

TEST_F(ScoreMarks, TheMarkIsWorkedOutWithoutChangingTheResult)
{
    // The special error code replaces "E" only for an error and only with the rule on: "E++" with
    // the rule off is still marked "E". A fly with the runner doubled off is marked "DP", though
    // its result code stays "F".
    const struct {
        const char* code;
        bool doubledOff;
        bool specialErrorRule;
        const char* errorCode;
        const char* mark;
    } cases[] = {
        {"F", true, false, "", "DP"},
        {"E", false, true, "E+", "E+"},
        {"E", false, true, "ED", "ED"},
        {"E", false, false, "E++", "E"},
        {"K", false, true, "", "K"},
    };
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        program.rules.SpecialErrorRule = c.specialErrorRule ? -1 : 0;
        play().SqueezeFlyDoubleUp = c.doubledOff;
        play().ErrorCode = QLatin1String(c.errorCode);
        play().ErrorFielderPos = c.code == QLatin1String("E") ? QStringLiteral("SS") : QString();
        // A fresh slot for each case keeps its mark alone in the cell; a repeated slot would
        // gather them as "F,K" does not but "DP,E+" would.
        playAndMark(c.code, ++slot);
        EXPECT_EQ(cell(slot), c.mark);
        EXPECT_EQ(play().ResultCode, QLatin1String(c.code));
    }
}

TEST_F(ScoreMarks, ThePitchersFiguresAreWrittenEarlierPitchersRunsToo)
{
    // Outs are written as whole innings and the outs left over: 16 is 5 innings and 1 out, "5.1",
    // while 18 divides evenly and drops the fraction. A negative count reads "0".
    const struct {
        int outs;
        const char* text;
    } innings[] = {{-1, "0"}, {0, "0"}, {7, "2.1"}, {16, "5.1"}, {18, "6"}, {19, "6.1"}};
    for (const auto& c : innings)
        EXPECT_EQ(inningsText(c.outs), c.text) << c.outs;

    playAndMark("1", 1);
    bringInHomeReliever(*engine, lineup(Side::Home));
    playAndMark("K", 2);
    scores({1}, 1, 1);
    playAndMark("2", 3);

    const GridModel& pitchers = game().scoreSheet.HomePitchers;
    QStringList starter, reliever;
    // Row 1 is the starter and row 2 the reliever. The hit and the strikeout sit in columns 2 and
    // 4, and the run shows in both 5 and 6 of the starter's row although the reliever gave up the
    // double.
    for (int col = 0; col <= 6; ++col) {
        starter << pitchers.text(1, col);
        reliever << pitchers.text(2, col);
    }
    EXPECT_EQ(starter, QStringList({"HOM Pitcher", "0", "1", "0", "0", "1", "1"})) << "his runner scored";
    EXPECT_EQ(reliever, QStringList({"HOM Reliever", "0.1", "1", "0", "1", "0", "0"}));
}

TEST_F(ScoreMarks, APitcherRelievedAsHisPlaySettlesKeepsItsOutOnTheSheet)
{
    // The computer manager's change comes while the play is recorded, before it is marked.
    record("K", 1);
    // The reliever comes in between recording and marking, which is why `playAndMark` can't be
    // used here. Marking has to rewrite the starter's row too: the strikeout's out, "0.1", would
    // be missing if only the current pitcher's row were written.
    bringInHomeReliever(*engine, lineup(Side::Home));
    MarkScoreSheet(game(), false);

    const GridModel& pitchers = game().scoreSheet.HomePitchers;
    QStringList starter;
    for (int col = 0; col <= 6; ++col)
        starter << pitchers.text(1, col);
    EXPECT_EQ(starter, QStringList({"HOM Pitcher", "0.1", "0", "0", "1", "0", "0"}));
}

TEST_F(ScoreMarks, ARunScoredBetweenPitchesIsOnTheSheetAtOnce)
{
    // The starter's runner comes home on a balk after the reliever came in: a play that leaves no
    // mark and, as a walk-off, no later mark to catch up with it.
    playAndMark("1", 1);
    bringInHomeReliever(*engine, lineup(Side::Home));
    lineup(Side::Visitor).BatterUp = 2;
    play().ResultCode = ResultCode::Balk;
    // One earned run and no RBI, so the starter's line gains R1 ER1 while the batter is credited
    // with nothing.
    scores({1}, 1, 0);
    // No call to `MarkScoreSheet` follows, so the figures checked below must reach the sheet
    // through closing the play.
    ClosePlay(*engine, {false, true, false});

    const GridModel& pitchers = game().scoreSheet.HomePitchers;
    QStringList starter;
    for (int col = 0; col <= 6; ++col)
        starter << pitchers.text(1, col);
    EXPECT_EQ(pitcherSummary(homePitcher()), "H1 R1 ER1 BF1");
    EXPECT_EQ(starter, QStringList({"HOM Pitcher", "0", "1", "0", "0", "1", "1"}));
    EXPECT_EQ(cell(2), "") << "the balk is no plate appearance";
}

TEST_F(ScoreMarks, FiveOrMoreRunsBattedInWriteNoMarks)
{
    // Four is the most one play can bring in, so the count is set by hand. It must be cleared even
    // though no mark is written, or it would carry over to the next play.
    play().RbiForScoreSheet = 5;
    MarkScoreSheet(game(), program.rules.SpecialErrorRule != 0);
    EXPECT_EQ(cell(1), "");
    EXPECT_EQ(play().RbiForScoreSheet, 0);
}

TEST_F(ScoreMarks, TheScrollBarComesOnceTheRowsStandTallerThanTheGrid)
{
    // Counted at its real height this row would equal five ordinary ones and bring the bar too
    // early. The first two marks see ordinary rows; the second then grows row 1 to 480, and the
    // third mark finds the extra height.
    visitorBatters().setRowHeight(3, 1200); // a tall row counts as one of 240
    playAndMark("1", 1);
    playAndMark("K", 1);
    EXPECT_FALSE(game().scoreSheet.VisitorBattersLook.VerticalScrollBar) << "the check comes before the row grows";
    playAndMark("F", 2);
    EXPECT_TRUE(game().scoreSheet.VisitorBattersLook.VerticalScrollBar);
}

TEST_F(ScoreMarks, NothingIsRecordedOnceTheGameIsOverOrWhileQuickPlayWaitsAtItsStop)
{
    // Each pass sets one flag and clears the other, so either state must block recording by
    // itself.
    for (int state = 0; state < 2; ++state) {
        game().GameIsOver = state == 0;
        game().Modes.QuickPlayStopReached = state == 1;
        play().RBIOnPlay = 1;
        playAndMark("1", 1);
        EXPECT_EQ(cell(1), "") << state;
        EXPECT_EQ(batterSummary(line(Side::Visitor, 1)), "") << state;
        EXPECT_EQ(pitcherSummary(homePitcher()), "") << state;
    }
}
