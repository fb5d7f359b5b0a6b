// The team and ballpark lists of the combo boxes.
#include "game/pregame/ListFamilies.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

// Loads combo box lists from databases in a test data folder and compares the entries' text and
// item data. The team test reads the same two rows under two sets of flags; the ballpark test
// changes one year before loading.
TEST(ListFamilies, TeamsShowNameAndCodeWithTheirIndex)
{
    // Declared before db, so it is destroyed after it.
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("Replay", true));
    SeasonBuilder builder(*db);
    const auto zebras = builder.addTeam("ZB ", "Zebras   ");
    const auto apes = builder.addTeam("AP", "Apes");

    const auto stored = LoadTeamList(*db, {false, false, false});
    // Added order, Zebras first; the name loses its trailing blanks while the code "ZB " keeps its
    // own.
    EXPECT_EQ(stored, (std::vector<ComboEntry>{{"Zebras (ZB )", zebras}, {"Apes (AP)", apes}}));
    const auto byCode = LoadTeamList(*db, {false, true, true});
    EXPECT_EQ(byCode, (std::vector<ComboEntry>{{"Apes (AP)", apes}, {"Zebras (ZB)", zebras}}));
    // The result is a position in the list, not the team's index: Apes is 0, Zebras 1.
    EXPECT_EQ(findComboEntry(byCode, zebras), 1);
    EXPECT_EQ(findComboEntry(byCode, 999), std::nullopt);
    EXPECT_EQ(teamNameOfEntry("Zebras (ZB)"), "Zebras");
}

TEST(ListFamilies, ParksOfAYearLeadWithABlankAndAveragesSaySo)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    Database& common = *program->CommonDb;
    // A negative year sorts ahead of the others and shows its minus sign where 1985 has a blank.
    common.execute("UPDATE ZOLTBallparks SET yearID = -5 WHERE Stadium = 'Dome Field'");
    const auto parks = LoadBallparkList(common);
    ASSERT_FALSE(parks.empty());
    EXPECT_EQ(parks.front().text, "-5 Dome Field") << "by year first";
    const auto lone = std::find_if(parks.begin(), parks.end(), [](const auto& e) { return e.text.contains("Lone"); });
    ASSERT_NE(lone, parks.end());
    EXPECT_EQ(lone->text, " 1985 Lone Star Ballpark");
    EXPECT_EQ(lone->itemData,
        common.scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = 'Lone Star Ballpark'").toInt64());
    EXPECT_TRUE(
        std::any_of(parks.begin(), parks.end(), [](const auto& e) { return e.text == "Avg for Neutral Park"; }));
}
