// The out quotas of an imported chart row and the filling of its blank red cells, on scripted
// throws.
#include "transfer/excel/OutCells.h"

#include "transfer/excel/SheetColors.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using sheetColor::Red;

struct ScriptedThrows {
    std::deque<int> next;
    int taken = 0;
    int operator()()
    {
        ++taken;
        if (next.empty())
            return 1;
        const int thrown = next.front();
        next.pop_front();
        return thrown;
    }
};

std::array<QString, 30> filledRow()
{
    std::array<QString, 30> cells;
    cells.fill(QStringLiteral("1"));
    return cells;
}

std::array<std::uint32_t, 30> colors(std::uint32_t color)
{
    std::array<std::uint32_t, 30> row;
    row.fill(color);
    return row;
}

QString& cell(std::array<QString, 30>& cells, int chartNumber)
{
    return cells[std::size_t(chartNumber - 10)];
}

} // namespace

TEST(ImportOutCells, QuotasRoundHalfToEven)
{
    const struct {
        ChartTallies tallies;
        int runRating;
        OutQuotas quotas;
    } cases[] = {
        // Out weight 25 in a power row: 25 x 0.18 = 4.5 gives 4; 25 x 0.19 = 4.75 gives 5.
        {{.SinglesWeight = 183, .HRWeight = 8}, 0, {25, 6, 4, 5}},
        // Out weight 75, doubles 12: 75 x 0.18 = 13.5 gives 14.
        {{.SinglesWeight = 129, .DoublesWeight = 12}, 4, {75, 10, 14, 14}},
        // Out weight 5, run rating 5: 5 x 0.1 = 0.5 gives 0. HR 7 and doubles 11 is no power row.
        {{.SinglesWeight = 193, .DoublesWeight = 11, .HRWeight = 7}, 5, {5, 0, 1, 1}},
        {{.SinglesWeight = 206}, 0, {10, 2, 1, 1}},
        {{.SinglesWeight = 202}, 0, {14, 4, 2, 2}},
        // A run rating beyond the table counts as 5.
        {{.SinglesWeight = 116}, 9, {100, 10, 11, 11}},
        {{.SinglesWeight = 216}, 3, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const OutQuotas quotas = outQuotas(c.tallies, c.runRating);
        EXPECT_EQ(quotas.OutWeight, c.quotas.OutWeight);
        EXPECT_EQ(quotas.DPQuota, c.quotas.DPQuota) << "out weight " << quotas.OutWeight;
        EXPECT_EQ(quotas.SFQuota, c.quotas.SFQuota) << "out weight " << quotas.OutWeight;
        EXPECT_EQ(quotas.MarkedOutQuota, c.quotas.MarkedOutQuota) << "out weight " << quotas.OutWeight;
    }
}

TEST(ImportOutCells, OnlyEmptyRedCellsAreFilled)
{
    auto cells = filledRow();
    auto row = colors(0x00FF00);
    cell(cells, 10).clear(); // empty but green: kept
    cell(cells, 11).clear();
    row[1] = Red; // chart 11 blank
    row[2] = Red; // chart 12 red with text: kept
    OutQuotas quotas;
    ScriptedThrows throws{{120}};
    FillOutCells(cells, row, quotas, std::ref(throws));
    EXPECT_EQ(cell(cells, 10), "");
    EXPECT_EQ(cell(cells, 11), "F");
    EXPECT_EQ(cell(cells, 12), "1");
    EXPECT_EQ(throws.taken, 1);
}

TEST(ImportOutCells, DefaultsAtChartTen)
{
    for (const auto& [thrown, result] : std::vector<std::pair<int, QString>>{{72, "G"}, {73, "F"}, {108, "F"}}) {
        auto cells = filledRow();
        cell(cells, 10).clear();
        auto row = colors(0x00FF00);
        row[0] = Red;
        OutQuotas quotas;
        ScriptedThrows throws{{thrown}};
        FillOutCells(cells, row, quotas, std::ref(throws));
        EXPECT_EQ(cell(cells, 10), result) << thrown;
    }
}

TEST(ImportOutCells, QuotasPayInTheirOrderAndCountDown)
{
    auto cells = filledRow();
    auto row = colors(0x00FF00);
    for (int chart : {10, 11, 34, 19}) {
        cell(cells, chart).clear();
        row[std::size_t(chart - 10)] = Red;
    }
    // Chart 10 (weight 2) tries marked out, sacrifice fly, double play: marked out 1 cannot pay,
    // sacrifice fly 2 pays exactly and drops to 0. Chart 11 (weight 3): sacrifice fly 0, marked
    // out 1, double play 20 pays. Chart 34 (weight 18) with a first throw of 150 takes no double
    // play; its second throw (20) decides: marked out 1 cannot pay, sacrifice fly 0, so "G".
    // Chart 19 (weight 1): sacrifice fly 0, the marked out's last 216th pays.
    OutQuotas quotas{.OutWeight = 50, .DPQuota = 20, .SFQuota = 2, .MarkedOutQuota = 1};
    ScriptedThrows throws{{200, 50, 150, 20, 5}};
    FillOutCells(cells, row, quotas, std::ref(throws));
    EXPECT_EQ(cell(cells, 10), "(SF)");
    EXPECT_EQ(cell(cells, 11), "DP");
    EXPECT_EQ(cell(cells, 34), "G");
    EXPECT_EQ(cell(cells, 19), "G*");
    EXPECT_EQ(throws.taken, 5);
    EXPECT_EQ(quotas.DPQuota, 17);
    EXPECT_EQ(quotas.SFQuota, 0);
    EXPECT_EQ(quotas.MarkedOutQuota, 0);
}

TEST(ImportOutCells, ADoublePlayAtThirteenNeedsALowFirstThrow)
{
    for (const auto& [first, result] : std::vector<std::pair<int, QString>>{{108, "DP"}, {109, "F"}}) {
        auto cells = filledRow();
        cell(cells, 13).clear();
        auto row = colors(0x00FF00);
        row[3] = Red;
        OutQuotas quotas{.DPQuota = 30};
        ScriptedThrows throws{{first, 200}};
        FillOutCells(cells, row, quotas, std::ref(throws));
        EXPECT_EQ(cell(cells, 13), result) << first;
        EXPECT_EQ(throws.taken, 2);
    }
}
