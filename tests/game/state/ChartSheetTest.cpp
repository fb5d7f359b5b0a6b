// The sheet codes that saved games and internet messages carry, read back into sheets.
#include "state/game/ChartSheet.h"

#include <gtest/gtest.h>

TEST(ChartSheet, EveryCodeReadsBackAsItsSheetAndNoOtherTextDoes)
{
    for (const ChartSheetCode& entry : ChartSheetCodes) {
        SCOPED_TRACE(entry.code);
        EXPECT_EQ(sheetCode(entry.sheet), QLatin1String(entry.code));
        EXPECT_EQ(chartSheetOfCode(QLatin1String(entry.code)), entry.sheet);
    }
    EXPECT_EQ(sheetCode(ChartSheet::WalkStrikeout), "BBSO");
    EXPECT_EQ(chartSheetOfCode(QString()), ChartSheet::None);
    for (const char* unknown : {"Q", "p", "BT", "P ", "BB"})
        EXPECT_FALSE(chartSheetOfCode(QLatin1String(unknown)).has_value()) << unknown;
}
