// The last resort of an unattended game: a pitcher who is not in the game yet.
#include "game/tiring/LastResortReplacement.h"

#include "state/game/GameSide.h"

#include <gtest/gtest.h>

namespace {

// A staff of one man's starter's record (1) and reliever's record (2), and a namesake (3).
GameSide oneMansTwoRecordsAndANamesake()
{
    GameSide team;
    PitcherRecord starter;
    starter.playerID = 1;
    starter.playerName = QStringLiteral("Bobby Jones");
    starter.LahmanPlayerID = QStringLiteral("jonesbo03");
    PitcherRecord ownReliever = starter;
    ownReliever.playerID = 2;
    PitcherRecord namesake = starter;
    namesake.playerID = 3;
    namesake.LahmanPlayerID = QStringLiteral("jonesbo04");
    team.Pitchers = {starter, ownReliever, namesake};
    return team;
}

} // namespace

TEST(LastResortPitcher, AnotherManOfAUsedPitchersNameIsNotInTheGame)
{
    GameSide team = oneMansTwoRecordsAndANamesake();
    team.UsedPitchers = {{.PitcherID = 1, .PitcherName = QStringLiteral("Bobby Jones")}};
    EXPECT_EQ(LastResortPitcher(team), 3);
}

TEST(LastResortPitcher, APitcherPlayingTheFieldIsInTheGameUnderEachOfHisRecords)
{
    GameSide team = oneMansTwoRecordsAndANamesake();
    team.GameBatters = {{.PlayerID = 1,
        .PlayerType = QStringLiteral("P"),
        .PlayerName = QStringLiteral("Bobby Jones"),
        .Position = "LF"}};
    EXPECT_EQ(LastResortPitcher(team), 3);
    team.Pitchers[2].NoLongerWithTeam = -1;
    EXPECT_EQ(LastResortPitcher(team), 0);
    EXPECT_FALSE(AnyoneToOffer(team, QStringLiteral("SS"), {})) << "his reliever's record is no other man to bring in";
}
