// Lookups that must find exactly one row: none and several are both refusals.
#include "data/ExactlyOne.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

// Finds rows of a season by name through both lookups: one gives the row's id, the other a row
// that can be edited and saved. Two batters of the same name count as no match, just as an unknown
// name does, so a caller never gets the first of several.
TEST(ExactlyOne, OnlyASingleRowIsFound)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason(QStringLiteral("Test"), true));
    SeasonBuilder season(*db);
    const qint32 only = season.addBatter("AAA", "Al One");
    season.addBatter("BBB", "Bo Twin");
    season.addBatter("BBB", "Bo Twin");
    const QString byName = QStringLiteral("playerName = ?");

    EXPECT_EQ(exactlyOne(*db, "ZOLTBatters", byName, {"Al One"}), only);
    EXPECT_EQ(exactlyOne(*db, "ZOLTBatters", byName, {"Bo Twin"}), std::nullopt);
    EXPECT_EQ(exactlyOne(*db, "ZOLTBatters", byName, {"Nobody"}), std::nullopt);

    auto row = exactlyOneRow(*db, "ZOLTBatters", {.where = byName, .params = {"Al One"}});
    ASSERT_TRUE(row);
    row->edit();
    row->setField("Inactive", true);
    row->update();
    // Reading the field back with a separate query proves that the edit reached the table; a true
    // flag reads as -1.
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE playerID = ?", {only}).toFlag(), -1);
    EXPECT_FALSE(exactlyOneRow(*db, "ZOLTBatters", {.where = byName, .params = {"Bo Twin"}}));
}
