// Clearing the game rosters, finding box-score lines, and the pitcher fatigue warning.
#include "game/data/GameRosters.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Lines 1..count of a side, line i in slot i at the given positions, all active.
void fillSide(OneBased<GameBatterEntry, 40>& batters, OneBased<GameFielderEntry, 60>& fielders,
    std::vector<const char*> positions)
{
    for (int i = 1; i <= int(positions.size()); ++i) {
        batters[i].BattingSlot = std::uint8_t(i);
        batters[i].Active = -1;
        batters[i].PlayerID = 100 + i;
        fielders[i].BattingSlot = std::uint8_t(i);
        fielders[i].Position = positions[size_t(i - 1)];
        fielders[i].Active = -1;
    }
}

GameState gameWithLines()
{
    GameState game;
    const std::vector<const char*> positions = {"CF", "SS", "1B", "LF", "RF", "3B", "C ", "2B", "DH", "P "};
    fillSide(game.VisitorGameBatters, game.VisitorGameFielders, positions);
    fillSide(game.HomeGameBatters, game.HomeGameFielders, positions);
    game.VisitorBatterLineCount = game.VisitorFielderLineCount = 10;
    game.HomeBatterLineCount = game.HomeFielderLineCount = 10;
    game.HomeGameBatters[10].BattingSlot = 10;
    return game;
}

} // namespace

TEST(GameRosters, ClearingLeavesOnlyIdsAndTypesOfTheLastGame)
{
    GameState game = gameWithLines();
    game.VisitorGameBatters[3].PlayerType = "B";
    game.VisitorGameBatters[3].HR = 2;
    game.HomeGameFielders[7].Errors = 1;
    game.HomeUsedPitchers[2] = {77, "Closer", 1, 1, 3, 0, 1, 0, 2, 5, 0, 0, 0, 0, -1, 1, 0, "R", -1, 0, 0, -1, -1};
    game.VisitorRuns = 5;
    game.HomeRunsByInning[9] = 2;
    ClearGameRosters(game);
    EXPECT_EQ(game.VisitorGameBatters[3].PlayerID, 103);
    EXPECT_EQ(game.VisitorGameBatters[3].PlayerType, "B");
    EXPECT_EQ(game.VisitorGameBatters[3].HR, 0);
    EXPECT_EQ(game.VisitorGameBatters[3].Active, 0);
    EXPECT_EQ(game.VisitorGameBatters[3].BattingSlot, 0);
    EXPECT_EQ(game.HomeGameFielders[7].Errors, 0);
    const auto& slot = game.HomeUsedPitchers[2];
    EXPECT_EQ(slot.PitcherID, 77);
    EXPECT_EQ(slot.PitcherName, "");
    EXPECT_EQ(slot.IPOuts, 0);
    EXPECT_EQ(slot.SaveFlag, 0) << "no save carried into the next game";
    EXPECT_EQ(slot.MustBeReplaced, 0);
    EXPECT_EQ(slot.PitcherType, "R");
    EXPECT_EQ(slot.RestReminderShown, -1);
    EXPECT_EQ(slot.RunnersOnBase, 1);
    EXPECT_EQ(game.VisitorRuns, 0);
    EXPECT_EQ(game.HomeRunsByInning[9], 0);
    EXPECT_EQ(game.VisitorBatterLineCount, 10) << "the line counts are the box-score set-up's";
    EXPECT_EQ(FindGameBatter(game, {-1, 0, "", 3}), 0);
}

TEST(GameRosters, ClearingTheLineupsBlanksSlotsRunnersAndPitcher)
{
    GameState game;
    game.VisitorLineupDetails.PlayerName[4] = "Slugger";
    game.VisitorLineupDetails.Position[4] = "1B";
    game.VisitorLineupDetails.ErrorRating[4] = "C";
    game.HomeLineupDetails.RunnerOnSecond = 6;
    game.HomeLineupDetails.ScoredOnPlay[2] = 3;
    game.HomeLineupDetails.PitcherID = 9;
    game.HomeLineupDetails.BatterUp = 5;
    game.VisitorGameBatterCount = 20;
    game.HomeRestingCount = 2;
    ClearGameLineups(game);
    EXPECT_EQ(game.VisitorLineupDetails.PlayerName[4], "");
    EXPECT_EQ(game.VisitorLineupDetails.Position[4], "  ");
    EXPECT_EQ(game.VisitorLineupDetails.ErrorRating[4], " ");
    EXPECT_EQ(game.HomeLineupDetails.RunnerOnSecond, 0);
    EXPECT_EQ(game.HomeLineupDetails.ScoredOnPlay[2], 0);
    EXPECT_EQ(game.HomeLineupDetails.PitcherID, 0);
    EXPECT_EQ(game.HomeLineupDetails.PitcherErrorRating, " ");
    EXPECT_EQ(game.HomeLineupDetails.BatterUp, 5) << "the lineup window sets it";
    EXPECT_EQ(game.VisitorGameBatterCount, 0);
    EXPECT_EQ(game.HomeRestingCount, 0);
}

TEST(GameRosters, FindGameBatterTakesTheSideItIsToldAndTheActiveLine)
{
    GameState game = gameWithLines();
    game.HalfInning = "H";
    game.HomeGameBatters[4].Active = 0; // replaced by line 11 in the same slot
    game.HomeGameBatters[11] = game.HomeGameBatters[4];
    game.HomeGameBatters[11].Active = -1;
    game.HomeBatterLineCount = 11;
    const struct {
        PlayerLookup lookup;
        int found;
    } cases[] = {
        {{-1, 0, "", 4}, 11}, // the side at bat
        {{0, -1, "V", 4}, 4}, // the side named
        {{-1, -1, "V", 4}, 4}, // both set, pointing at different sides: the visitors
        {{0, 0, "H", 4}, 0}, // neither flag: no search
        {{-1, 0, "", 12}, 0}, // no such slot
        {{-1, 0, "", 10}, 10}, // the pitcher's own line under the DH rule
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindGameBatter(game, c.lookup), c.found)
            << c.lookup.FindUsesHalfInning << c.lookup.FindUsesLookupSide << c.lookup.LookupSide.toStdString()
            << int(c.lookup.LookupSlot);
}

TEST(GameRosters, FindGameFielderGivesNoLineWhenNoneMatches)
{
    GameState game = gameWithLines();
    game.HalfInning = "V";
    game.PlayFielderPos = "P ";
    EXPECT_EQ(FindGameFielder(game, {}), 10) << "the home pitcher by position";
    game.PlayFielderPos = "C ";
    EXPECT_EQ(FindGameFielder(game, {}), 7);
    game.PlayFielderPos = "C";
    EXPECT_EQ(FindGameFielder(game, {}), 0) << "an earlier result is not left standing";
    EXPECT_EQ(FindGameFielder(game, {0, -1, "V", 2}), 2);
    game.HalfInning = "H";
    game.PlayFielderPos = "SS";
    game.VisitorGameFielders[2].Active = 0;
    EXPECT_EQ(FindGameFielder(game, {}), 0);
}

TEST(GameRosters, FatigueWarnsEachSideWithTheLeaguesLimit)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    auto& game = program->game;
    program->rules.RelieverMaxIPOuts = 10;
    game.VisitorPitcherLineCount = 2;
    game.HomePitcherLineCount = 3;
    game.VisitorUsedPitchers[2].MustBeReplaced = -1;
    game.HomeUsedPitchers[3].MustBeReplaced = -1;
    CheckPitcherFatigue(*program);
    const auto& shown = folder.fakes.messages->shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Visitors Pitcher has thrown 3.1 Innings - Must be replaced.");
    EXPECT_EQ(shown[1].text, "Home Pitcher has thrown 3.1 Innings - Must be replaced.");
    EXPECT_EQ(shown[1].title, "Pitcher Fatigue");
    EXPECT_EQ(shown[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown[1].colors, schemeColors(DialogScheme::GameWarning));
    EXPECT_EQ(game.ReplacementRequired, -1);

    game.ReplacementRequired = 0;
    game.VisitorDefenseChanged = -1;
    program->rules.RelieverMaxIPOuts = 15;
    CheckPitcherFatigue(*program);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "Home Pitcher has thrown 5 Innings - Must be replaced.");

    game.HomeDefenseChanged = -1;
    game.ReplacementRequired = 0;
    CheckPitcherFatigue(*program);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(game.ReplacementRequired, 0);
}
