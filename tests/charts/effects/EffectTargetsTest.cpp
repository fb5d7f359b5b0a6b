// Effect targets from factors, and the counts and variance lines of effect charts.
#include "charts/effects/EffectTargets.h"
#include "charts/effects/EffectCounts.h"

#include <gtest/gtest.h>

namespace {

// Rows with this baseline show which targets do without one: the ballpark's home runs, doubles and
// singles still get their numbers, while the year effect's singles target comes out as 0.
constexpr EffectBaseline NoBaseline{};
constexpr EffectBaseline Builtin{0.233315368, 0.170826929, 0.038935589, 0.00853307, 0.016487172, 0.118718465};

// One row of the target table. The member pointer says which target to read, so a single loop can
// check HitVarTarget in one row and SOVarTarget in the next.
struct TargetCase {
    const char* name;
    EffectEditor editor;
    EffectOccasion occasion;
    EffectFactors factors;
    EffectBaseline baseline;
    int EffectSummary::*target;
    int expected;
};

// Moves a single factor and leaves the others at their defaults, so a wrong target can be traced
// to the factor the row names.
EffectFactors only(double EffectFactors::*which, double factor)
{
    EffectFactors factors;
    factors.*which = factor;
    return factors;
}

constexpr auto Park = EffectEditor::Ballpark;
constexpr auto Year = EffectEditor::YearEffect;
constexpr auto Show = EffectOccasion::Show;
constexpr auto Refresh = EffectOccasion::Refresh;
using S = EffectSummary;
using F = EffectFactors;

} // namespace

TEST(EffectTargets, FactorsBecomeRoundedScaledDampedAndClampedTargets)
{
    // 0.25 is exact in binary, so the products are true halves: 5.5 goes up to the even 6 and 4.5
    // goes down to the even 4.
    const EffectBaseline quarter{0.25, 0.18, 0.04, 0.008, 0.02, 0.1};
    // Ballpark targets for hits and home runs stop at 16 and those for home runs at -32, which
    // factors of 1e9 and -1e9 reach too. For the year effect the occasion matters: a strikeout
    // target of 86 is held to 32 on show but to 40 on refresh, and hits of 1.10 give 4 on show but
    // 2 on refresh.
    const TargetCase cases[] = {
        {"park hits 1.10: 22 x 0.25 = 5.5", Park, Show, only(&F::hits, 1.10), quarter, &S::HitVarTarget, 6},
        {"park hits 1.083: 18 x 0.25 = 4.5", Park, Show, only(&F::hits, 1.083), quarter, &S::HitVarTarget, 4},
        {"park hits 2.0 clamped", Park, Show, only(&F::hits, 2.0), quarter, &S::HitVarTarget, 16},
        {"a factor of 1 gives 0", Park, Show, only(&F::hits, 1.0), quarter, &S::HitVarTarget, 0},
        {"park HR 1.5, fixed baseline", Park, Show, only(&F::homeRuns, 1.5), NoBaseline, &S::HRVarTarget, 14},
        {"park doubles 0.9 unscaled, x 0.7", Park, Refresh, only(&F::doubles, 0.9), NoBaseline, &S::DoublesVarTarget,
            -15},
        {"park HR 0.5 clamped", Park, Show, only(&F::homeRuns, 0.5), NoBaseline, &S::HRVarTarget, -32},
        {"park singles 1.2, fixed ratio", Park, Show, only(&F::singles, 1.2), NoBaseline, &S::SinglesVarTarget, 16},
        {"park hits 0.9 not damped", Park, Show, only(&F::hits, 0.9), quarter, &S::HitVarTarget, -6},
        {"year hits 1.10 on show", Year, Show, only(&F::hits, 1.10), Builtin, &S::HitVarTarget, 4},
        {"year hits 1.10 on refresh", Year, Refresh, only(&F::hits, 1.10), Builtin, &S::HitVarTarget, 2},
        {"year doubles 0.8 halved", Year, Show, only(&F::doubles, 0.8), Builtin, &S::DoublesVarTarget, -22},
        {"year singles without a hit average", Year, Show, only(&F::singles, 1.2), NoBaseline, &S::SinglesVarTarget, 0},
        {"year SO 1.2", Year, Show, only(&F::strikeouts, 1.2), Builtin, &S::SOVarTarget, 5},
        {"year SO 86 on show", Year, Show, only(&F::strikeouts, 2.0), {0.25, 0.18, 0.04, 0.008, 0.02, 0.4},
            &S::SOVarTarget, 32},
        {"year SO 86 on refresh", Year, Refresh, only(&F::strikeouts, 2.0), {0.25, 0.18, 0.04, 0.008, 0.02, 0.4},
            &S::SOVarTarget, 40},
        {"year SO below 1", Year, Show, only(&F::strikeouts, 0.8), Builtin, &S::SOVarTarget, 0},
        {"park has no SO target", Park, Show, only(&F::strikeouts, 1.5), Builtin, &S::SOVarTarget, 0},
        {"a huge factor stays in range", Park, Show, only(&F::homeRuns, 1e9), NoBaseline, &S::HRVarTarget, 16},
        {"a huge negative factor", Park, Show, only(&F::homeRuns, -1e9), NoBaseline, &S::HRVarTarget, -32},
    };
    for (const TargetCase& c : cases) {
        // A fresh summary for each row, so a target left over from the row before cannot pass for
        // this row's result.
        EffectSummary summary;
        ComputeEffectTargets(summary, c.editor, c.occasion, c.factors, c.baseline);
        EXPECT_EQ(summary.*c.target, c.expected) << c.name;
    }
}

TEST(EffectTargets, DefensiveShareRoundsHalvesToEven)
{
    // The shares fit a quarter of the argument: 10 gives 2.5 and goes to the even 2, -7 gives
    // -1.75 and goes to -2, and 1 gives 0.25 and goes to 0.
    EXPECT_EQ(defensiveShare(10), 2);
    EXPECT_EQ(defensiveShare(-7), -2);
    EXPECT_EQ(defensiveShare(1), 0);
    EXPECT_EQ(defensiveShare(0), 0);
    // The two halves go in opposite directions. Rounding halves up would give 3 here, and rounding
    // them down would give 5 below.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(5.5), 6);
}

TEST(EffectCounts, CellsCountTheirWeightsByCode)
{
    // A cell's index is its chart number less 10. Its weight depends on that number and its effect
    // on the code, so one set of cells can be counted for both editors.
    EffectCells cells;
    cells.fill(QStringLiteral(" "));
    cells[20 - 10] = "F";
    cells[39 - 10] = "F";
    cells[30 - 10] = "(2)";
    cells[24 - 10] = "HR";
    cells[16 - 10] = "1+";
    cells[17 - 10] = "K";
    cells[18 - 10] = "G";

    EffectSummary park;
    park.HRVarTarget = 5;
    // The share is set before the count because the auto-out line adds it to the cells: 7 from the
    // two F cells and 2 from here make the 9 expected below.
    park.AutoOutDefShare = defensiveShare(10);
    CountEffectCells(park, EffectEditor::Ballpark, cells);
    EXPECT_EQ(park.DoublesVarActual, -6);
    EXPECT_EQ(park.HRVarActual, 12);
    EXPECT_EQ(park.SinglesVarActual, 4);
    EXPECT_EQ(park.SOVarActual, 0) << "a K counts nothing on a ballpark";
    EXPECT_EQ(park.AutoOutCellWeight, 4 + 3) << "G is the year effect's out";
    // The lines show target, then actual. A number that is not negative has a space where the
    // minus sign would stand, hence "/ 12" but "/-6".
    const VarianceLines lines = varianceLines(park);
    EXPECT_EQ(lines.autoOuts, "Auto Out Var:  9");
    EXPECT_EQ(lines.homeRuns, "HR Var:  5/ 12");
    EXPECT_EQ(lines.doubles, "2B Var:  0/-6");
    EXPECT_EQ(lines.hits, "Hit Var:  0");

    EffectSummary year;
    // The same cells read as a year effect: K now counts 3, and the out weight of 2 comes from G
    // alone, as F adds nothing here.
    CountEffectCells(year, EffectEditor::YearEffect, cells);
    EXPECT_EQ(year.SOVarActual, 3);
    EXPECT_EQ(year.AutoOutCellWeight, 2);
    EXPECT_EQ(year.AutoOutVar, 2);
}

TEST(EffectCounts, ReplacingACellRecountsFromScratch)
{
    EffectCells cells;
    cells.fill(QStringLiteral(" "));
    cells[30 - 10] = "(2)";
    EffectSummary summary;
    CountEffectCells(summary, EffectEditor::Ballpark, cells);
    cells[30 - 10] = "2";
    // Read before the recount, which overwrites the same summary. The cell weighs 6, so going from
    // "(2)" to "2" moves the count from -6 to 6, a change of 12. A count that added to the old
    // value would change by only 6.
    const int before = summary.DoublesVarActual;
    CountEffectCells(summary, EffectEditor::Ballpark, cells);
    EXPECT_EQ(summary.DoublesVarActual - before, 12);
    cells[30 - 10] = " ";
    CountEffectCells(summary, EffectEditor::Ballpark, cells);
    EXPECT_EQ(summary.DoublesVarActual, 0);
}

TEST(EffectCodes, PalettesAndTheChartNumbersThatTakeACell)
{
    const auto codes = [](const std::vector<EffectPaletteCell>& palette) {
        QStringList list;
        for (const EffectPaletteCell& cell : palette)
            list << cell.code;
        return list.join(',');
    };
    // The joined list starts with a comma because the first code is empty, and it ends with a code
    // that is one space. K joins the year effect's palette at factor 1.2 but not at 1.0.
    EXPECT_EQ(codes(effectPalette(EffectEditor::Ballpark)), ",1+,2,3,HR,(2),(3),(HR),F, ");
    EXPECT_EQ(codes(effectPalette(EffectEditor::YearEffect, 1.0)), ",1+,2,3,HR,(2),(3),(HR),G, ");
    EXPECT_EQ(codes(effectPalette(EffectEditor::YearEffect, 1.2)), ",1+,2,3,HR,(2),(3),(HR),K,G, ");
    // Entry 8 is F, counting the empty code as entry 0. The colour keeps red in its low byte, so
    // 255 is pure red.
    EXPECT_EQ(effectPalette(EffectEditor::Ballpark)[8].colour, 255u) << "F is red";
    // The numbers that take a cell are not one unbroken range: 38 is refused although 37 and 39
    // are accepted.
    for (int number : {10, 15, 38})
        EXPECT_FALSE(takesEffectCell(number)) << number;
    for (int number : {16, 37, 39})
        EXPECT_TRUE(takesEffectCell(number)) << number;
}
