// The last resort of an unattended game: a pitcher who is not in the game yet.
#include "game/tiring/LastResortReplacement.h"

#include "state/game/GameSide.h"

#include <gtest/gtest.h>

TEST(LastResortPitcher, AnotherManOfAUsedPitchersNameIsNotInTheGame)
{
    GameSide team;
    PitcherRecord used;
    used.playerID = 1;
    used.playerName = QStringLiteral("Bobby Jones");
    used.LahmanPlayerID = QStringLiteral("jonesbo03");
    PitcherRecord ownReliever = used;
    ownReliever.playerID = 2;
    PitcherRecord namesake = used;
    namesake.playerID = 3;
    namesake.LahmanPlayerID = QStringLiteral("jonesbo04");
    team.Pitchers = {used, ownReliever, namesake};
    team.UsedPitchers = {{.PitcherID = 1, .PitcherName = QStringLiteral("Bobby Jones")}};
    EXPECT_EQ(LastResortPitcher(team), 3);
}

TEST(LastResortPitcher, APitcherPlayingTheFieldIsInTheGameUnderEachOfHisRecords)
{
    GameSide team;
    PitcherRecord fielding;
    fielding.playerID = 1;
    fielding.playerName = QStringLiteral("Bobby Jones");
    fielding.LahmanPlayerID = QStringLiteral("jonesbo03");
    PitcherRecord ownReliever = fielding;
    ownReliever.playerID = 2;
    PitcherRecord namesake = fielding;
    namesake.playerID = 3;
    namesake.LahmanPlayerID = QStringLiteral("jonesbo04");
    team.Pitchers = {fielding, ownReliever, namesake};
    team.GameBatters
        = {{.PlayerID = 1, .PlayerType = QStringLiteral("P"), .PlayerName = fielding.playerName, .Position = "LF"}};
    EXPECT_EQ(LastResortPitcher(team), 3);
    team.Pitchers[2].NoLongerWithTeam = -1;
    EXPECT_EQ(LastResortPitcher(team), 0);
    EXPECT_FALSE(AnyoneToOffer(team, QStringLiteral("SS"), {})) << "his reliever's record is no other man to bring in";
}
