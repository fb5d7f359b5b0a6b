// A record's chart texts are shared by its copies until one of them writes.
#include "state/roster/BatterRecord.h"

#include <gtest/gtest.h>

TEST(SharedCellTexts, ACopyWrittenLeavesTheOthersAsTheyWere)
{
    BatterRecord kept;
    kept.vsLCell[0] = QStringLiteral("1B");
    kept.vsRCell.edit().fill(QStringLiteral("K"));
    const BatterRecord read = kept;

    BatterRecord side = kept;
    EXPECT_EQ(&side.vsLCell.texts(), &read.vsLCell.texts()) << "a copy shares the texts";
    side.vsLCell[0] = QStringLiteral("HR");
    side.vsRCell.edit()[29] = QStringLiteral("BB");

    EXPECT_EQ(kept.vsLCell[0], QStringLiteral("1B"));
    EXPECT_EQ(read.vsLCell[0], QStringLiteral("1B"));
    EXPECT_EQ(kept.vsRCell[29], QStringLiteral("K"));
    EXPECT_EQ(side.vsLCell[0], QStringLiteral("HR"));
    EXPECT_EQ(side.vsRCell[29], QStringLiteral("BB"));
    EXPECT_EQ(side.vsRCell[28], QStringLiteral("K"));
    EXPECT_FALSE(side.vsLCell == kept.vsLCell);
    EXPECT_TRUE(kept.vsLCell == read.vsLCell);

    // A new record's texts are empty, and writing one leaves every other new record's empty.
    BatterRecord first;
    first.vsLCell[3] = QStringLiteral("F8");
    const BatterRecord second;
    EXPECT_TRUE(second.vsLCell[3].isEmpty());
    EXPECT_EQ(std::count(second.vsLCell.begin(), second.vsLCell.end(), QString()), ChartCells);
}
