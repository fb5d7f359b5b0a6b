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
