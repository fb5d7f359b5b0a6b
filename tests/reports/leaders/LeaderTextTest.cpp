// The leader boards as text, against hand-written lines.
#include "reports/leaders/LeaderText.h"

#include <gtest/gtest.h>

TEST(LeaderText, BandsOfFourBoardsWithPaddedNamesAndEmptyCellsPastTheEnd)
{
    LeaderLists boards;
    boards[0] = {{"Ann Able", "AAA", "190", 1}, {"Bob Baker", "BBB", "185", 2}};
    boards[3] = {{"Cid Cole", "AAA", "40", 1}};
    boards[8] = {{"Dan Dey", "BBB", ".950", 2}};

    const QStringList lines = leaderTextLines(boards, LeaderKind::Batting, 10, 23);

    // Three bands of a title line and 10 rows make 33 lines, and an empty line between bands adds
    // 2. The titles are therefore at 0, 12 and 24.
    ASSERT_EQ(lines.size(), 35);
    const QString empty23(23, QLatin1Char(' '));
    // A board with no entry for a row still fills its three columns with a blank name, an empty
    // team and an empty value. Without them the boards to its right would move left.
    const QString blankBoard = empty23 + "\t\t";
    // Titles are padded to the name's width, and three spaces stand over team and value. The
    // band's last title ends the line without padding.
    EXPECT_EQ(lines[0],
        "Hits                   \t   \t   \tDoubles                \t   \t   \t"
        "Triples                \t   \t   \tHR");
    EXPECT_EQ(lines[1],
        "Ann Able               \tAAA\t190\t" + blankBoard + "\t" + blankBoard + "\tCid Cole               \tAAA\t40");
    EXPECT_EQ(lines[2], "Bob Baker              \tBBB\t185\t" + blankBoard + "\t" + blankBoard + "\t" + blankBoard);
    EXPECT_EQ(lines[11], "");
    EXPECT_TRUE(lines[12].startsWith("RBI                    \t   \t   \tAverage"));
    EXPECT_TRUE(lines[23].isEmpty());
    EXPECT_TRUE(lines[24].startsWith("OPS "));
    EXPECT_TRUE(lines[24].endsWith("\tWalks"));
    EXPECT_EQ(lines[25], "Dan Dey                \tBBB\t.950\t" + blankBoard + "\t" + blankBoard + "\t" + blankBoard);

    // The export's wider names: "Wins" and 25 spaces.
    const QStringList exported = leaderTextLines(LeaderLists{}, LeaderKind::Pitching, 10, 29);
    // Empty lists keep the full 35 lines, so the layout does not depend on the number of leaders.
    ASSERT_EQ(exported.size(), 35);
    EXPECT_TRUE(exported[0].startsWith("Wins" + QString(25, QLatin1Char(' ')) + "\t   \t   \tW-L Pct"));
    EXPECT_TRUE(exported[0].endsWith("\tWHIP"));
}
