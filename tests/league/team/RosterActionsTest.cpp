// The lineup records in memory after a player left: his slots of his kind emptied, a pitcher's
// lineup pitcher too, and everything else, edits included, kept.
#include "league/team/RosterActions.h"

#include <gtest/gtest.h>

TEST(LineupRecordsAfterAMove, OnlyThePlayerOfThatKindLeavesThem)
{
    // Batter 7 and pitcher 7 are two players: the two tables count apart.
    LineupRecord lineup;
    lineup.LineupType = QStringLiteral("L");
    lineup.LineupName = QStringLiteral("Edited, not saved");
    lineup.playerID = {7, 3, 7, 0, 0, 0, 0, 0, 7};
    lineup.PlayerType = {"B", "B", "B", " ", " ", " ", " ", " ", "P"};
    lineup.Position = {"SS", "CF", "DH", "  ", "  ", "  ", "  ", "  ", "P "};
    lineup.playerIDP = 7;
    std::vector<LineupRecord> lineups{lineup, lineup};

    removePlayerFromLineupRecords(lineups, {PlayerKind::Batter, 7});
    for (const LineupRecord& left : lineups) {
        EXPECT_EQ(left.playerID, (std::array<qint32, 9>{0, 3, 0, 0, 0, 0, 0, 0, 7}));
        EXPECT_EQ(left.Position[0], "  ");
        EXPECT_EQ(left.PlayerType[2], " ");
        EXPECT_EQ(left.Position[8], "P ");
        EXPECT_EQ(left.playerIDP, 7) << "the pitcher of that number stays";
        EXPECT_EQ(left.LineupName, "Edited, not saved");
    }

    removePlayerFromLineupRecords(lineups, {PlayerKind::Pitcher, 7});
    EXPECT_EQ(lineups[1].playerID[8], 0);
    EXPECT_EQ(lineups[1].PlayerType[8], " ");
    EXPECT_EQ(lineups[1].playerIDP, 0);
    EXPECT_EQ(lineups[1].playerID[1], 3);
}
