// The two checks of the panel before a save or a generation, as a table of inputs and the
// warning and control each gives.
#include "charts/fromstats/ChartInputChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A batter who passes both checks; each case spoils one thing in a copy. Boxes 0 to 22 hold the
// plain counts, with 0 to 9 against left-handers and 10 to 19 against right-handers. The fielding
// boxes start at 23 and stay empty, as no slot has a position.
ChartInputs batter()
{
    ChartInputs inputs;
    inputs.kind = PlayerKind::Batter;
    inputs.paFactorShown = true;
    inputs.paFactor = QStringLiteral("0.915");
    for (int box = 0; box < 23; ++box)
        inputs.boxes.stat[size_t(box)] = QStringLiteral("10");
    inputs.yearEffectChosen = true;
    return inputs;
}

// Starts from the batter and swaps what differs. For a pitcher the first boxes mean something
// else: 0 is games, 1 is innings and 2 is batters faced.
ChartInputs pitcher()
{
    ChartInputs inputs = batter();
    inputs.kind = PlayerKind::Pitcher;
    inputs.paFactorShown = false;
    inputs.pitcherOutShown = true;
    inputs.pitcherOut = QStringLiteral("1");
    inputs.boxes.stat[1] = QStringLiteral("45.2");
    inputs.boxes.ER = QStringLiteral("12");
    return inputs;
}

struct Case {
    const char* name;
    // A function and not a finished value, so the inputs are built anew when the case runs.
    std::function<ChartInputs()> make;
    const char* message; // empty: both checks pass
    const char* focus;
};

// Compares the warning and the control that gets the focus. Two empty texts stand for a pass.
void expectResult(const ActionResult& result, const Case& test)
{
    EXPECT_EQ(result.message, QString::fromLatin1(test.message)) << test.name;
    EXPECT_EQ(result.focus, QString::fromLatin1(test.focus)) << test.name;
}

TEST(ChartInputChecks, EachFaultGivesItsWarningOnItsControl)
{
    // Joins a good starting point and one change into a function for the table. Both are captured
    // by value because the result is called long after this one has returned.
    const auto with = [](ChartInputs (*base)(), std::function<void(ChartInputs&)> change) {
        return [base, change] {
            ChartInputs inputs = base();
            change(inputs);
            return inputs;
        };
    };
    // Several rows sit on a limit. The two sides are added for a batter: 20000 + 20000 is too
    // much, while 32757 + 10 is exactly 32767 and passes. Innings may have only .1 or .2 after the
    // point, so 45 passes but 45.0 and "45." do not. A value that is both negative and too large
    // is reported as negative. A hidden PA factor is not checked at all.
    const Case cases[] = {
        {"a good batter", batter, "", ""},
        {"a good pitcher", pitcher, "", ""},
        {"empty PA factor", with(batter, [](ChartInputs& in) { in.paFactor.clear(); }),
            "Invalid PA Percentage to Generate Batter Cells.", "txtPAFactor"},
        {"PA factor of 1", with(batter, [](ChartInputs& in) { in.paFactor = "1"; }),
            "Invalid PA Percentage to Generate Batter Cells.", "txtPAFactor"},
        {"PA factor 0.999", with(batter, [](ChartInputs& in) { in.paFactor = "0.999"; }), "", ""},
        {"hidden PA factor", with(batter, [](ChartInputs& in) { in.paFactorShown = false, in.paFactor = "x"; }), "",
            ""},
        {"pitcher-out 0", with(pitcher, [](ChartInputs& in) { in.pitcherOut = "0"; }),
            "Invalid Percentage to Generate Pitcher Cells.", "txtPitcherOut"},
        {"pitcher-out 2.5", with(pitcher, [](ChartInputs& in) { in.pitcherOut = "2.5"; }), "", ""},
        {"letters in a box", with(batter, [](ChartInputs& in) { in.boxes.stat[4] = "ab"; }), "Field must be numeric",
            "txtStat4"},
        {"a count too large", with(batter, [](ChartInputs& in) { in.boxes.stat[4] = "40000"; }),
            "Field must be a number from 0 to 32767", "txtStat4"},
        {"two sides whose season count is too large",
            with(batter, [](ChartInputs& in) { in.boxes.stat[6] = in.boxes.stat[16] = "20000"; }),
            "The vsL and vsR counts together must be a number from 0 to 32767", "txtStat16"},
        {"two sides at the largest season count", with(batter, [](ChartInputs& in) { in.boxes.stat[6] = "32757"; }), "",
            ""},
        {"a pitcher's batting counts are not added up",
            with(pitcher, [](ChartInputs& in) { in.boxes.stat[6] = in.boxes.stat[16] = "20000"; }), "", ""},
        {"innings beyond the outs kept", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "10922.2"; }),
            "IP must be a number from 0 to 10922.1", "txtStat1"},
        {"the most innings kept", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "10922.1"; }), "", ""},
        {"a negative at-bat count", with(batter, [](ChartInputs& in) { in.boxes.stat[0] = "-5"; }),
            "Batting vsL AB cannot be negative.", "txtStat0"},
        {"a negative count too large as well", with(batter, [](ChartInputs& in) { in.boxes.stat[14] = "-40000"; }),
            "Batting vsR HR cannot be negative.", "txtStat14"},
        {"negative innings", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "-0.1"; }),
            "Pitching IP cannot be negative.", "txtStat1"},
        {"a pitcher's negative batting count", with(pitcher, [](ChartInputs& in) { in.boxes.stat[16] = "-1"; }),
            "Batting BB cannot be negative.", "txtStat16"},
        {"negative stolen bases", with(batter, [](ChartInputs& in) { in.boxes.stat[21] = "-2"; }),
            "Other Stats SB cannot be negative.", "txtStat21"},
        {"a negative fielding count",
            with(batter,
                [](ChartInputs& in) {
                    // Position 6 makes this slot the shortstop's, which puts "SS" in the warning.
                    // Without a position the same negative number would be ignored, as the row
                    // after this one shows.
                    in.boxes.position[1] = 6;
                    in.boxes.stat[size_t(fieldingBox(1, 1))] = "-3";
                }),
            "SS fielding PO cannot be negative.", "txtStat29"},
        {"a slot without position may hold a negative number",
            with(batter, [](ChartInputs& in) { in.boxes.stat[size_t(fieldingBox(2, 1))] = "-3"; }), "", ""},
        {"ER -1", with(pitcher, [](ChartInputs& in) { in.boxes.ER = "-1"; }), "Invalid value for ER.", "txtER"},
        {"ER empty", with(pitcher, [](ChartInputs& in) { in.boxes.ER.clear(); }), "", ""},
        {"fielding slot with letters",
            with(batter,
                [](ChartInputs& in) {
                    in.boxes.position[1] = 3;
                    // The games are filled in so that the letters two boxes further on are the
                    // first fault of the slot. Slot 1 starts at box 28, which makes that box 30.
                    in.boxes.stat[size_t(fieldingBox(1, 0))] = "5";
                    in.boxes.stat[size_t(fieldingBox(1, 2))] = "x";
                }),
            "Field must be numeric", "txtStat30"},
        {"a slot without position holds anything",
            with(batter, [](ChartInputs& in) { in.boxes.stat[size_t(fieldingBox(2, 1))] = "x"; }), "", ""},
        {"chart position without rating",
            with(batter,
                [](ChartInputs& in) {
                    in.chartPosition[3] = true;
                    // A second fault on purpose: the missing rating must be reported ahead of the
                    // season count.
                    in.boxes.NbrSeasons = "x";
                }),
            "Please select Defensive Rating for position", "cmbDR3"},
        {"season count letters", with(batter, [](ChartInputs& in) { in.boxes.NbrSeasons = "two"; }),
            "Field must be numeric", "txtNbrSeasons"},
        {"a share of a season projecting at-bats beyond a count",
            with(batter,
                [](ChartInputs& in) {
                    // 200 + 200 at-bats over 0.01 of a season project to 40000, above 32767. With
                    // the usual 10 on each side the same share gives 2000 and passes in a later
                    // row.
                    in.boxes.stat[0] = in.boxes.stat[10] = "200";
                    in.boxes.NbrSeasons = "0.01";
                }),
            "Divided by the number of seasons, every count must be a number from 0 to 32767", "txtNbrSeasons"},
        {"a share of a season projecting a pitcher's outs beyond a count",
            with(pitcher,
                [](ChartInputs& in) {
                    // The limit applies to outs: 400 innings are 1200 outs, and 1200 / 0.03 is
                    // 40000.
                    in.boxes.stat[1] = "400";
                    in.boxes.NbrSeasons = ".03";
                }),
            "Divided by the number of seasons, every count must be a number from 0 to 32767", "txtNbrSeasons"},
        {"half a season", with(batter, [](ChartInputs& in) { in.boxes.NbrSeasons = "0.5"; }), "", ""},
        {"a share of a season within a count", with(batter, [](ChartInputs& in) { in.boxes.NbrSeasons = "0.01"; }), "",
            ""},
        {"no number of seasons", with(batter, [](ChartInputs& in) { in.boxes.NbrSeasons = "0"; }), "", ""},
        {"a negative number of seasons leaves the counts undivided",
            with(pitcher, [](ChartInputs& in) { in.boxes.NbrSeasons = "-2"; }), "", ""},
        {"no at-bats", with(batter, [](ChartInputs& in) { in.boxes.stat[0] = in.boxes.stat[10] = "0"; }),
            "Batter has no At Bats - cannot generate chart", "txtStat0"},
        {"at-bats on one side", with(batter, [](ChartInputs& in) { in.boxes.stat[0] = "0"; }), "", ""},
        {"no games before the rest",
            with(pitcher, [](ChartInputs& in) { in.boxes.stat[0] = in.boxes.stat[1] = in.boxes.stat[2] = "0"; }),
            "Pitcher has no Games - cannot generate chart", "txtStat0"},
        {"no innings", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "0"; }),
            "Pitcher has no Innings Pitched - cannot generate chart", "txtStat1"},
        {"innings 45.0", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "45.0"; }),
            "Invalid IP value specified - cannot generate chart", "txtStat1"},
        {"innings 45.3", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "45.3"; }),
            "Invalid IP value specified - cannot generate chart", "txtStat1"},
        {"innings 45.", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "45."; }),
            "Invalid IP value specified - cannot generate chart", "txtStat1"},
        {"innings 45", with(pitcher, [](ChartInputs& in) { in.boxes.stat[1] = "45"; }), "", ""},
        {"no batters faced", with(pitcher, [](ChartInputs& in) { in.boxes.stat[2] = "0"; }),
            "Pitcher has no Batters Faced - cannot generate chart", "txtStat2"},
        {"fielder without games",
            with(pitcher,
                [](ChartInputs& in) {
                    // Slot 0 now has a position, so its games in box 23 are looked at. The good
                    // pitcher has no position there and passes with that box empty.
                    in.boxes.position[0] = 1;
                    in.boxes.stat[size_t(fieldingBox(0, 0))] = "0";
                }),
            "Fielder has no games at selected position - cannot generate chart", "txtStat23"},
        {"no year effect", with(batter, [](ChartInputs& in) { in.yearEffectChosen = false; }),
            "Please select a Year Effect to Generate Player Chart", "cmbEra1"},
    };
    for (const Case& test : cases) {
        // Not const, because the first check writes "0" into empty boxes and the second one reads
        // what it left.
        ChartInputs inputs = test.make();
        ActionResult result = ValidateChartInputs(inputs);
        // The second check runs only on inputs that passed the first, so the warning compared is
        // the first one a user would see.
        if (result.ok())
            result = ValidatePlayerStats(inputs);
        expectResult(result, test);
    }
}

TEST(ChartInputChecks, EmptyBoxesBecomeZeroUpToTheFirstFault)
{
    ChartInputs inputs = batter();
    // Empty boxes on both sides of a fault show how far the check gets: box 2 is filled, box 5
    // stops it, and box 7 stays empty.
    inputs.boxes.stat[2].clear();
    inputs.boxes.stat[5] = QStringLiteral("x");
    inputs.boxes.stat[7].clear();
    EXPECT_EQ(ValidateChartInputs(inputs).focus, QStringLiteral("txtStat5"));
    EXPECT_EQ(inputs.boxes.stat[2], QStringLiteral("0"));
    EXPECT_TRUE(inputs.boxes.stat[7].isEmpty());

    // All of these gaps are allowed when saving. A count or a season number left empty becomes
    // "0", and a missing year effect is left for ValidatePlayerStats to report before a chart is
    // generated.
    ChartInputs saved = batter();
    saved.boxes.NbrSeasons.clear();
    saved.boxes.stat[22].clear();
    saved.yearEffectChosen = false; // Save does not need a year effect
    EXPECT_TRUE(ValidateChartInputs(saved).ok());
    EXPECT_EQ(saved.boxes.NbrSeasons, QStringLiteral("0"));
    EXPECT_EQ(saved.boxes.stat[22], QStringLiteral("0"));
    // A fielding slot without a position is neither checked nor filled.
    EXPECT_TRUE(saved.boxes.stat[size_t(fieldingBox(0, 0))].isEmpty());
}

} // namespace
