// The defence grid of a batter from his real-life positions, and the text built from a grid.
#include "data/roster/DefenseGrid.h"
#include "state/roster/FieldReads.h"

#include <gtest/gtest.h>

namespace {

// Fills the slots from index 0 in the order given, with nothing to stop a list longer than the
// record's arrays. The identifier set here is the default key of actualWith, which is how a grid
// finds the batter's real-life lines.
BatterRecord batterWith(std::initializer_list<std::tuple<const char*, int, const char*>> ownSlots)
{
    BatterRecord b;
    b.LahmanPlayerID = QStringLiteral("playe01");
    size_t n = 0;
    for (const auto& [position, rating, letter] : ownSlots) {
        b.Position[n] = fixedText(position, 2);
        b.PositionRating[n] = qint16(rating);
        b.ErrorRating[n] = letter;
        ++n;
    }
    return b;
}

// Pass another key to make an entry that belongs to someone else. The list must fit the entry's
// arrays, as in batterWith.
ActualFieldingEntry actualWith(std::initializer_list<std::pair<const char*, int>> lines, const char* key = "playe01")
{
    ActualFieldingEntry entry{key};
    size_t k = 0;
    for (const auto& [position, games] : lines) {
        entry.FieldingPos[k] = fixedText(position, 2);
        entry.FieldingGames[k] = qint16(games);
        ++k;
    }
    return entry;
}

TEST(DefenseGrid, ABatterWithoutRealLifeLinesHasOnlyTheHeader)
{
    // The only entry has another key, so the batter's own SS slot is not enough to make a row, and
    // the index stays 0.
    const auto grid = BuildDefenseGrid(batterWith({{"SS", 1, "A"}}), {actualWith({{"SS", 100}}, "other01")}, -1);
    EXPECT_EQ(grid.DefenseGridActualIndex, 0);
    EXPECT_TRUE(grid.rows.empty());
}

TEST(DefenseGrid, OnlyPositionsTheBatterHoldsAreFilled)
{
    const std::vector<ActualFieldingEntry> actual
        = {actualWith({{"1B", 3}}, "other01"), actualWith({{"SS", 80}, {"2B", 60}})};
    const auto grid = BuildDefenseGrid(batterWith({{"SS", -1, "B"}}), actual, -1);
    // The matching entry is the second one, at vector index 1. The grid's index counts from 1,
    // which leaves 0 to mean that no entry was found.
    EXPECT_EQ(grid.DefenseGridActualIndex, 2);
    // The grid has its eight rows even with one of them filled. The 60 games at 2B give no row,
    // because this batter holds SS alone.
    ASSERT_EQ(grid.rows.size(), 8u);
    EXPECT_EQ(grid.rows[0].position, "SS");
    EXPECT_EQ(grid.rows[0].games, "80");
    EXPECT_EQ(grid.rows[0].rating, "-1");
    EXPECT_EQ(grid.rows[0].errorRating, "B");
    for (size_t k = 1; k < 8; ++k)
        EXPECT_TRUE(grid.rows[k].position.isEmpty()) << k;
}

TEST(DefenseGrid, CatcherMarksAndErrorLetters)
{
    BatterRecord catcher = batterWith({{"C", 0, "A"}});
    catcher.CatcherIRating = -1;
    catcher.CatcherORating = -1;
    auto grid = BuildDefenseGrid(catcher, {actualWith({{"C", 120}})}, 0);
    // Both catcher marks are set, and "(I)" wins over "(O)". The last argument is 0 here, which
    // leaves the error letter out; with -1 below the letter appears.
    EXPECT_EQ(grid.rows[0].catcherMark, "(I)");
    EXPECT_EQ(grid.rows[0].errorRating, "");
    catcher.CatcherIRating = 0;
    grid = BuildDefenseGrid(catcher, {actualWith({{"C", 120}})}, -1);
    EXPECT_EQ(grid.rows[0].catcherMark, "(O)");
    EXPECT_EQ(grid.rows[0].errorRating, "A");
}

TEST(DefenseGrid, RowsAreOrderedByGamesMostFirst)
{
    // CF has the most games, 90, but the batter does not hold it. Of the rest LF leads with 75,
    // and 1B and RF tie at 20.
    const auto grid = BuildDefenseGrid(batterWith({{"LF", 0, "A"}, {"1B", 0, "B"}, {"RF", 0, "C"}}),
        {actualWith({{"1B", 20}, {"LF", 75}, {"RF", 20}, {"CF", 90}})}, 0);
    EXPECT_EQ(grid.rows[0].position, "LF");
    EXPECT_EQ(grid.rows[1].position, "1B"); // equal games keep their order
    EXPECT_EQ(grid.rows[2].position, "RF");
    EXPECT_TRUE(grid.rows[3].position.isEmpty());
}

TEST(DefenseGrid, TextFromGridRows)
{
    // A positive rating gets a plus sign, a negative one keeps its own, and "0" or an empty rating
    // adds nothing. "C " keeps its padding, hence "C +2(I)A". A blank row between two filled ones
    // is skipped, adding neither comma nor count.
    const struct {
        std::vector<DefenseGridRow> rows;
        const char* text;
        int count;
    } cases[] = {
        {{{"C ", "100", "2", "(I)", "A"}, {"1B", "10", "0", "", ""}}, "C +2(I)A,1B", 2},
        {{{"SS", "50", "-1", "", "B"}, {"", "", "", "", ""}, {"2B", "5", "", "", ""}}, "SS-1B,2B", 2},
        {{{"", "", "", "", ""}}, "", 0},
    };
    for (const auto& c : cases) {
        DefenseGrid grid;
        grid.rows = c.rows;
        const auto text = gridDefenseText(grid);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.count, c.count) << c.text;
    }
}

} // namespace
