// Sharing a grid's width among its columns.
#include "platform/forms/ColumnRoom.h"

#include <numeric>

#include <gtest/gtest.h>

// Runs a table of column widths and needs through shareColumnRoom, which changes the widths in
// place, and checks both the shares and an unchanged total.
TEST(ColumnRoom, ANarrowColumnTakesWhatTheOthersSpareTheTotalKept)
{
    const struct {
        const char* what;
        std::vector<int> widths;
        std::vector<int> needed;
        // The expected widths. In "then the next" the middle column lacks 15, but its neighbours
        // can spare only 5 and 4, so it ends at 30 + 9 = 39.
        std::vector<int> shared;
    } cases[] = {
        {"every column fits", {30, 24, 24}, {20, 24, 10}, {30, 24, 24}},
        {"the most spare gives first", {30, 30, 24, 30}, {17, 38, 24, 24}, {22, 38, 24, 30}},
        {"then the next", {30, 30, 30}, {25, 45, 26}, {25, 39, 26}},
        {"no column gives below its need", {30, 30}, {30, 40}, {30, 30}},
        {"two narrow columns, the first served first", {40, 20, 20}, {20, 30, 30}, {20, 30, 30}},
        {"the first takes all there is", {35, 20, 20}, {20, 30, 30}, {20, 30, 25}},
    };
    for (const auto& c : cases) {
        std::vector<int> widths = c.widths;
        shareColumnRoom(widths, c.needed);
        EXPECT_EQ(widths, c.shared) << c.what;
        EXPECT_EQ(
            std::accumulate(widths.begin(), widths.end(), 0), std::accumulate(c.widths.begin(), c.widths.end(), 0))
            << c.what;
    }
}
