// The report grids' shading by place and the sort by a clicked column that keeps a totals row
// last, alternating its direction from descending.
#include "reports/kit/ReportGrids.h"

#include <array>

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t Back = 0x003F40;
constexpr std::uint32_t Fore = 0xFFFFFF;

// A heading, the given player rows (name, average, position) and, when asked, a totals row.
std::unique_ptr<GridModel> playerGrid(const std::vector<std::array<const char*, 3>>& players, bool totals)
{
    auto grid = std::make_unique<GridModel>();
    grid->setCols(5);
    grid->setFixedRows(1);
    grid->setBackColor(Back);
    grid->setForeColor(Fore);
    grid->addItem("\t\tName\tAvg\tPos");
    for (const auto& [name, avg, pos] : players)
        grid->addItem(QStringLiteral("\t\t%1\t%2\t%3")
                          .arg(QString::fromLatin1(name), QString::fromLatin1(avg), QString::fromLatin1(pos)));
    if (totals)
        grid->addItem("\t\tTotals\t.270\t");
    return grid;
}

QStringList column(const GridModel& grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.rows(); ++row)
        texts << grid.text(row, col);
    return texts;
}

} // namespace

TEST(ReportGrids, RowsAreShadedByPlaceFromTheFirstPaintedColumn)
{
    auto grid = playerGrid({{"Able", ".300", "SS"}, {"Baker", ".250", "C"}}, true);
    shadeGridRows(*grid, 2);
    for (int row = 1; row < grid->rows(); ++row) {
        const bool odd = row % 2 == 1;
        for (int col = 2; col < grid->cols(); ++col) {
            EXPECT_EQ(grid->cellBackColor(row, col), odd ? Fore : Back) << row << "," << col;
            EXPECT_EQ(grid->cellForeColor(row, col), odd ? Back : Fore) << row << "," << col;
        }
        EXPECT_FALSE(grid->cellBackColor(row, 1)) << "the hidden columns are not painted";
    }
    EXPECT_FALSE(grid->cellBackColor(0, 2)) << "nor the heading";
}

TEST(ReportGrids, SortsAlternateFromDescendingAndKeepTheTotalsRowLast)
{
    auto grid = playerGrid({{"Baker", ".250", "C"}, {"Able", ".300", "SS"}, {"Cole", "1.000", "1B"}}, true);
    ColumnSort sort;
    ASSERT_TRUE(sort.sortByColumn(*grid, 3, TotalsRow::Last, 2));
    EXPECT_EQ(column(*grid, 2), QStringList({"Cole", "Able", "Baker", "Totals"})) << "numeric, descending";
    EXPECT_TRUE(sort.ascendingNext());
    // Another column takes the next direction: ascending, by text since "SS" does not end in a digit.
    ASSERT_TRUE(sort.sortByColumn(*grid, 4, TotalsRow::Last, 2));
    EXPECT_EQ(column(*grid, 4), QStringList({"1B", "C", "SS", ""}));
    EXPECT_EQ(column(*grid, 2).back(), "Totals");
    // The shading follows the places, not the rows.
    EXPECT_EQ(grid->cellBackColor(1, 2), Fore);
    EXPECT_EQ(grid->cellBackColor(2, 2), Back);
    EXPECT_EQ(grid->cellBackColor(4, 2), Back) << "the totals row by its place";
}

TEST(ReportGrids, NumbersSortAsNumbersNotAsText)
{
    // Row 1 ends in a digit: every text of the column is read as a number.
    auto grid = playerGrid({{"A", "9", ""}, {"B", "12", ""}, {"C", "100", ""}}, false);
    ColumnSort sort;
    sort.sortByColumn(*grid, 3, TotalsRow::None, 2);
    EXPECT_EQ(column(*grid, 3), QStringList({"100", "12", "9"}));
}

TEST(ReportGrids, AViewWithoutTotalsSortsItsLastRowToo)
{
    auto grid = playerGrid({{"Able", ".200", ""}, {"Baker", ".400", ""}}, false);
    ColumnSort sort;
    sort.sortByColumn(*grid, 3, TotalsRow::None, 2);
    EXPECT_EQ(column(*grid, 2), QStringList({"Baker", "Able"}));
}

TEST(ReportGrids, WithNoPlayerRowsNothingChangesAndTheDirectionStays)
{
    auto grid = playerGrid({}, true);
    ColumnSort sort;
    EXPECT_FALSE(sort.sortByColumn(*grid, 3, TotalsRow::Last, 2));
    EXPECT_FALSE(sort.ascendingNext());
    EXPECT_EQ(column(*grid, 2), QStringList({"Totals"}));
    EXPECT_FALSE(grid->cellBackColor(1, 2));
}
