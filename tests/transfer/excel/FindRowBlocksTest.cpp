// The block finder over column B's fills of small written workbooks.
#include "transfer/excel/FindRowBlocks.h"

#include "ImportWorkbookFixture.h"
#include "transfer/excel/SheetColors.h"

#include <gtest/gtest.h>

using namespace sheetColor;

namespace {

constexpr std::uint32_t Grey = 0xC0C0C0;

// Rows 4-23 green/red, 24 none, 25 grey, 26-30 green, 31 none, 32-34 red, 35 none.
void layOutTeam(ImportWorkbookFixture& book, const QString& relieverMark)
{
    for (int row = 4; row <= 23; ++row)
        book.fill(row, 2, row % 2 == 0 ? Green : Red);
    book.fill(25, 2, Grey);
    for (int row = 26; row <= 30; ++row)
        book.fill(row, 2, Green);
    for (int row = 32; row <= 34; ++row)
        book.fill(row, 2, Red);
    book.text(32, 3, relieverMark);
}

} // namespace

TEST(ImportRowBlocks, FindsTheThreeBlocks)
{
    ImportWorkbookFixture book;
    layOutTeam(book, QStringLiteral("D"));
    EXPECT_EQ(FindRowBlocks(book.written()), (RowBlocks{4, 23, 26, 30, 32, 34}));
}

TEST(ImportRowBlocks, RelieversNeedACapitalDInColumnC)
{
    for (const char* mark : {"d", "1+", ""}) {
        ImportWorkbookFixture book;
        layOutTeam(book, QString::fromLatin1(mark));
        EXPECT_EQ(FindRowBlocks(book.written()), (RowBlocks{4, 23, 26, 30, 0, 0})) << mark;
    }
}

TEST(ImportRowBlocks, LightYellowStartsOnlyTheBatters)
{
    ImportWorkbookFixture book;
    book.fill(3, 2, LightYellow);
    book.fill(4, 2, Grey); // a non-white row inside a block does not end it
    book.fill(7, 2, LightYellow); // no starter start
    book.fill(8, 2, PaleGreenB);
    EXPECT_EQ(FindRowBlocks(book.written()), (RowBlocks{3, 4, 8, 8, 0, 0}));
}

TEST(ImportRowBlocks, NoBattersWithinAThousandRows)
{
    ImportWorkbookFixture book;
    book.fill(1001, 2, Yellow); // the end scan starts at row 1001: a marked row is no end
    book.fill(1005, 2, Green);
    const RowBlocks blocks = FindRowBlocks(book.written());
    EXPECT_EQ(blocks.BatterStartRow, 0);
    EXPECT_EQ(blocks.BatterEndRow, 1001);
    EXPECT_EQ(blocks.StarterStartRow, 1005);
}
