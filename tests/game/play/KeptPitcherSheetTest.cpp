// The pitcher's chart kept where no window shows it: put back only while what it was built from
// is unchanged, and as a fresh build would leave it.
#include "game/play/KeptPitcherSheet.h"
#include "state/game/ActiveChart.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/YearEffectData.h"
#include "state/roster/PitcherRecord.h"
#include "vocabulary/NumberText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Checks that a pitcher's chart, once kept, comes back cell for cell after other sheets have
// overwritten it, and is refused when something it was built from differs. Source owns the
// pitcher, park and year data and hands out pointers to them, so a change made there is visible to
// the next putBack. The test builds the sheet, keeps it, overwrites it and puts it back, comparing
// the grid as one string before and after.
struct Source {
    PitcherRecord pitcher;
    BallparkData park;
    YearEffectData year;

    Source()
    {
        pitcher.PitchCell.edit().fill(QStringLiteral("G"));
        pitcher.PitchColor.fill(ChartColour::Green);
        pitcher.PitchCell[2] = QStringLiteral("K");
        pitcher.tiredRating = 7;
        pitcher.secondWindRating = 3;
        for (int k = 1; k <= 30; ++k) {
            park.ParkRoll[k] = QStringLiteral(" ");
            year.EraRoll[k] = QStringLiteral(" ");
        }
        // Park and year words are indexed from 1 for chart number 10, so 5 is number 14 and 30 is
        // number 39. PitchCell counts from 0, so its index 2 is number 12.
        park.ParkRoll[5] = QStringLiteral("HR");
        year.EraRoll[30] = QStringLiteral("BB");
    }
    // The result points into this Source and must not be used after it is gone.
    PitcherSheetSource of(int cols = 33) const { return {4, cols, &pitcher, &park, &year}; }
};

// The sheet as the pitcher's chart is built where no window shows it.
void build(ActiveChart& chart, const Source& from, int cols = 33)
{
    chart.startSheet(4, cols);
    chart.setCells<std::int32_t>(1, 10, from.pitcher.PitchCell, from.pitcher.PitchColor);
    // Columns 31 and 32, counted from 0, exist only on the 33-column sheet.
    if (cols == 33) {
        chart.setExtraColumn(1, 31, numberText(from.pitcher.tiredRating), ChartColour::White);
        chart.setExtraColumn(1, 32, numberText(from.pitcher.secondWindRating), ChartColour::White);
    }
    chart.setYearEffectRow(from.year, true);
    chart.setParkEffectRow(from.park);
}

// The size goes in front so that grids of different shape cannot compare equal. An unset colour is
// written as 1.
std::string cellsOf(const ChartCellGrid& grid)
{
    std::string all = std::to_string(grid.rows()) + 'x' + std::to_string(grid.cols()) + ':';
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            all += grid.text(row, col).toStdString() + '|' + std::to_string(grid.cellBackColor(row, col).value_or(1))
                + '|' + std::to_string(grid.cellForeColor(row, col).value_or(1)) + '|'
                + std::to_string(int(grid.cellAlignment(row, col))) + ';';
    return all;
}

} // namespace

TEST(KeptPitcherSheet, IsPutBackAsItWasBuiltOnlyWhileItsPitcherParkAndYearAreUnchanged)
{
    ActiveChart chart;
    chart.shown = false;
    Source source;
    KeptPitcherSheet kept;
    EXPECT_FALSE(kept.putBack(chart, source.of())) << "nothing kept yet";
    build(chart, source);
    kept.keep(chart, source.of());
    const std::string built = cellsOf(chart.grid());

    // Other sheets between, written over and kept as the previous play's.
    chart.savePrevious(QString(), false);
    chart.startSheet(2, 33);
    chart.setCell(1, 14, "BB", ChartColour::Yellow);
    // Moved off row 1 so that the check after putBack proves the current row is restored too;
    // cellsOf does not cover it.
    chart.currentRow = 2;
    chart.savePrevious(QString(), false);
    ASSERT_TRUE(kept.putBack(chart, source.of()));
    EXPECT_EQ(chart.currentRow, 1);
    EXPECT_EQ(cellsOf(chart.grid()), built);
    // Number 12 is grid column 3 (12 - 9), which is where the previous chart is read below.
    chart.setCell(1, 12, "1B", ChartColour::Blue); // written over once back
    chart.savePrevious(QString(), false);
    ASSERT_TRUE(kept.putBack(chart, source.of()));
    EXPECT_EQ(cellsOf(chart.grid()), built) << "what was written after it is not kept";
    EXPECT_EQ(chart.previousChart().text(1, 3), "1B") << "the previous play's chart keeps what it showed";

    // Whatever changes, the chart is built again.
    const std::function<void(Source&)> changes[] = {
        [](Source& s) { s.pitcher.PitchCell[2] = QString::fromLatin1("K"); }, // the same text, another object
        [](Source& s) { s.pitcher.PitchCell[2].replace(0, 1, QStringLiteral("B")); }, // changed where it is held
        [](Source& s) { s.pitcher.PitchColor[29] = ChartColour::Blue; },
        [](Source& s) { ++s.pitcher.tiredRating; },
        [](Source& s) { ++s.pitcher.secondWindRating; },
        [](Source& s) { s.park.ParkRoll[5] = QStringLiteral("2B"); },
        [](Source& s) { s.park.ParkRollColor[1] = ChartColour::Blue; },
        [](Source& s) { s.year.EraRoll[30].replace(0, 1, QStringLiteral("K")); },
        [](Source& s) { s.year.EraRollColor[30] = ChartColour::Blue; },
    };
    // The changes add up in one source. Keeping the rebuilt chart each time means the next refusal
    // can come only from the next change.
    for (const auto& change : changes) {
        change(source);
        EXPECT_FALSE(kept.putBack(chart, source.of()));
        build(chart, source);
        kept.keep(chart, source.of());
        const std::string rebuilt = cellsOf(chart.grid());
        // A smaller sheet in between makes putBack restore the grid's size as well as its cells.
        chart.startSheet(2, 31);
        ASSERT_TRUE(kept.putBack(chart, source.of()));
        EXPECT_EQ(cellsOf(chart.grid()), rebuilt);
    }
    EXPECT_FALSE(kept.putBack(chart, source.of(31))) << "another size of sheet";
    EXPECT_FALSE(kept.putBack(chart, PitcherSheetSource{})) << "no pitcher to keep it for";
    ActiveChart other;
    other.shown = false;
    EXPECT_FALSE(kept.putBack(other, source.of())) << "another chart's texts";
    // Keeping with a null pitcher drops the stored sheet, so even the unchanged source is refused
    // afterwards.
    kept.keep(chart, PitcherSheetSource{});
    EXPECT_FALSE(kept.putBack(chart, source.of())) << "a chart built for no pitcher forgets the last";
}
