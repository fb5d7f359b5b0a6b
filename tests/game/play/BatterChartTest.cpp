// The batter's chart: the words of the pitcher's throw on the hits, and each kind of cell.
#include "PlayFixture.h"

#include "game/play/BatterChartResult.h"
#include "game/play/ResultFrame.h"

#include <functional>

using namespace playtest;

// The park, the year and the pitcher can each carry a word that raises or lowers a hit. A raising
// word does not pull a longer hit down: with DoubleIncreased a "1" becomes "2" but a "3" stays
// "3". A lowering word touches its own hit only, so HRReduced leaves a "2" alone. Marks around the
// number do not hide it: "(2)" is lowered and "2*" is raised like a plain double.
TEST(BatterChartWords, TheWordsChangeHitsAsTheTableSays)
{
    const struct {
        const char* cell;
        const char* park;
        const char* year;
        const char* pitcher;
        const char* result;
    } cases[] = {
        {"HR", "", "", "HRReduced", "1+"},
        {"2", "", "", "HRReduced", "2"},
        {"1", "HRIncreased", "", "", "HR"},
        {"3", "", "", "HRIncreased", "HR"},
        {"2", "DoubleReduced", "", "", "1+"},
        {"(2)", "", "DoubleReduced", "", "1+"},
        {"1", "DoubleIncreased", "", "", "2"},
        {"3", "DoubleIncreased", "", "", "3"},
        {"3", "", "TripleReduced", "", "1+"},
        {"1", "", "TripleIncreased", "", "3"},
        {"2*", "TripleIncreased", "", "", "3"},
        {"HR", "TripleIncreased", "DoubleIncreased", "", "HR"},
        {"1", "", "", "", "1"},
    };
    for (const auto& c : cases) {
        // A new collector for each case, so nothing gathered for one hit is passed on to the next.
        ResultNarratives narratives;
        EXPECT_EQ(modifiedHit(QLatin1String(c.cell), QLatin1String(c.park), QLatin1String(c.year),
                      QLatin1String(c.pitcher), narratives),
            QLatin1String(c.result))
            << c.cell << " " << c.park << " " << c.year << " " << c.pitcher;
    }
}

namespace {

class BatterChart : public PlayFixture { };

} // namespace

// Each case takes two rolls. Roll 30 lands on the pitcher's green cell, which sends play to the
// batter's sheet; roll 35 then reads the batter's cell. What the pitcher's cell said still counts
// there: a "K" makes a red "G" a strikeout but lets a green "1" stand, while "HR" turns that same
// "1" into a home run.
TEST_F(BatterChart, EachCellSettlesThePlateAppearance)
{
    const struct {
        const char* name;
        const char* pitcher; // the green pitcher's cell that swung over at 30
        const char* cell;
        std::uint32_t colour;
        const char* result;
        int outs;
    } cases[] = {
        {"a swing for a strikeout fans on a red cell", "K", "G", Red, "K", 1},
        {"a swing for a strikeout hits a green cell", "K", "1", Green, "1", 0},
        {"a pitcher's HR makes every hit a home run", "HR", "1", Green, "HR", 0},
        {"a pitcher's (hr) takes a home run back", "(hr)", "HR", Green, "1+", 0},
        {"blue is a strikeout", " ", " ", Blue, "K", 1},
        {"red keeps its out", " ", "FC", Red, "FC", 1},
        {"a double play with first empty is a ground out", " ", "DP", Red, "G", 1},
        {"yellow walks", " ", " ", Yellow, "BB", 0},
        {"yellow H hits the batter", " ", "H", Yellow, "HBP", 0},
        {"white is a fly out", " ", "G", White, "F", 1},
        {"an error cell stands without ratings", " ", "E", White, "E", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pitcherCell(30, c.pitcher, Green);
        batterCell(35, c.cell, c.colour);
        // All cases share one fixture, yet the outs and the batter up are compared as absolute
        // numbers, so each case has to begin from a freshly started game.
        startGame();
        roll(30);
        // The case stops here if play did not swing over, because the second roll would then not
        // be read from the batter's cell.
        ASSERT_EQ(play().SheetCode, ChartSheet::Batter);
        roll(35);
        EXPECT_EQ(play().ResultCode, QLatin1String(c.result));
        EXPECT_EQ(game().Outs, c.outs);
        // Whatever the result, the plate appearance is closed: the pitcher's sheet is back and the
        // second batter is up.
        EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
        EXPECT_EQ(lineup(Side::Visitor).BatterUp, 2);
    }
}

// The pitcher bats in the ninth place here, and his swing is read from BatCell and BatColor of his
// own record. Cells are counted from 0 for roll 10, so roll 35 reads cell 25.
TEST_F(BatterChart, APitcherAtThePlateSwingsOnHisOwnChart)
{
    pitcherCell(30, " ", Green);
    pitcher(Side::Visitor).BatCell[25] = QStringLiteral("2");
    pitcher(Side::Visitor).BatColor[25] = qint32(Green);
    startGame();
    lineup(Side::Visitor).BatterUp = 9;
    roll(30);
    EXPECT_EQ(game().activeChart.grid().text(1, 0), "VIS Pitcher");
    // This column names the hand a batter's chart is against; a pitcher's batting chart has no
    // such split, so it is blank.
    EXPECT_EQ(game().activeChart.grid().text(1, 31), " ");
    roll(35);
    EXPECT_EQ(play().ResultCode, "2");
    // A base holds the batting-order place of its runner, not a flag, hence 9.
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnSecond, 9);
}

// Only the chart against left-handers gets the "3", so the result shows which of the two charts
// was read. PitcherThrows is 255 for a left-hander.
TEST_F(BatterChart, ALeftHandedPitcherShowsTheChartAgainstLeftHanders)
{
    pitcherCell(30, " ", Green);
    batter(Side::Visitor, 1).vsLCell[25] = QStringLiteral("3");
    batter(Side::Visitor, 1).vsLColor[25] = qint32(Green);
    lineup(Side::Home).PitcherThrows = 255;
    startGame();
    roll(30);
    EXPECT_EQ(game().activeChart.grid().text(1, 31), "vsL");
    roll(35);
    EXPECT_EQ(play().ResultCode, "3");
}

// Charts are kept by their cells, their colours and the hand they are against, not by the batter's
// place in the order. An unchanged or restored chart is found again, and any change among the
// three builds a new one. A key that missed one of them would give the result of an old chart.
TEST_F(BatterChart, WithNoWindowTheKeptChartIsBuiltAgainForEachChangeOfWhatItShows)
{
    // The batter's charts kept for the run where no window shows them: one of the leadoff batter's
    // against either hand, changed between his plate appearances in every way his chart can be.
    game().activeChart.shown = false;
    pitcherCell(30, " ", Green);
    batterCell(35, "1", Green);
    const struct {
        const char* name;
        // Run before the game is started again. The changes pile up from case to case: the yellow
        // cell set for "a cell's colour" is still there when the pitcher's hand is turned back,
        // which is why "F" returns.
        std::function<void()> change;
        const char* result;
        const char* column31;
    } cases[] = {
        {"built the first time", [] {}, "1", "vsR"},
        {"put back unchanged", [] {}, "1", "vsR"},
        {"a cell's text replaced", [this] { batterCell(35, "2", Green); }, "2", "vsR"},
        {"a cell's text changed where it is held",
            [this] { batter(Side::Visitor, 1).vsRCell[25].replace(0, 1, QStringLiteral("3")); }, "3", "vsR"},
        {"a cell's colour", [this] { batter(Side::Visitor, 1).vsRColor[25] = qint32(Yellow); }, "F", "vsR"},
        {"the pitcher's hand",
            [this] {
                // Only the chart against left-handers changes, so the one against right-handers
                // stays as it was kept and can be found again in the next case.
                batter(Side::Visitor, 1).vsLCell[25] = QStringLiteral("HR");
                lineup(Side::Home).PitcherThrows = 255;
            },
            "HR", "vsL"},
        {"the hand again, the first chart kept", [this] { lineup(Side::Home).PitcherThrows = 65280; }, "F", "vsR"},
        {"another batter in the place",
            [this] {
                // The place in the order stays 1 while the chart under it becomes another
                // batter's, so a kept chart looked up by place alone would be the wrong one.
                BatterRecord& up = batter(Side::Visitor, 1);
                up.vsRCell = batter(Side::Visitor, 2).vsRCell;
                up.vsRColor = batter(Side::Visitor, 2).vsRColor;
                up.vsRCell[25] = QStringLiteral("2");
                up.vsRColor[25] = qint32(Green);
            },
            "2", "vsR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        startGame();
        roll(30);
        ASSERT_EQ(play().SheetCode, ChartSheet::Batter);
        EXPECT_EQ(game().activeChart.grid().text(1, 31), QLatin1String(c.column31));
        roll(35);
        EXPECT_EQ(play().ResultCode, QLatin1String(c.result));
    }
    // After the last case these are the cells and colours last played, so they are found under
    // "vsR". The same cells and colours under "vsL" are a different key and find nothing.
    const BatterRecord& last = batter(Side::Visitor, 1);
    EXPECT_NE(game().activeChart.keptBatterSheets().find(last.vsRCell, last.vsRColor, QStringLiteral("vsR")), nullptr);
    EXPECT_EQ(game().activeChart.keptBatterSheets().find(last.vsRCell, last.vsRColor, QStringLiteral("vsL")), nullptr);
    // Of the eight cases six build a chart: the first, the new text, the text changed in place,
    // the colour, the other hand and the other batter. "Put back unchanged" and "the hand again"
    // reuse one.
    EXPECT_EQ(game().activeChart.keptBatterSheets().size(), 6u) << "one for each chart built";
}
