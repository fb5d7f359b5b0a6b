// The duplicate player report: which rows it lists and in what order, and the toggle of one row's
// active flag on its own team.
#include "league/team/DupePlayers.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Fields not set here keep their defaults, so the cases differ only in id, team, name and the
// departed flag.
DupeRow row(qint32 id, const QString& team, const QString& name, bool gone = false)
{
    DupeRow r;
    r.playerID = id;
    r.teamID = team;
    r.playerName = name;
    r.NoLongerWithTeam = gone;
    return r;
}

// Reducing rows to their ids lets a single comparison check both which rows are listed and their
// order.
std::vector<qint32> ids(const std::vector<DupeRow>& rows)
{
    std::vector<qint32> out;
    for (const DupeRow& r : rows)
        out.push_back(r.playerID);
    return out;
}

} // namespace

TEST(DupePlayers, OrderOfTheListedRows)
{
    // The same rows go through both finders, with separate expectations because the rules differ.
    struct Case {
        const char* name;
        std::vector<DupeRow> rows;
        std::vector<qint32> batters, pitchers;
    };
    // Two rows of one team are duplicates for batters but not for pitchers, as "one team" shows.
    // The order can differ too: teams A, B, A give 2, 3, 1 for batters and 2, 1, 3 for pitchers.
    // In "two groups" Sam's rows come before Lou's, as Sam is met first, and within a pair the
    // later row leads: 4, 1, then 3, 2. Names must match in case, and departed rows or those of
    // teams 998 and 999 make no pair.
    const Case cases[] = {
        {"A, B, A", {row(1, "A", "Sam"), row(2, "B", "Sam"), row(3, "A", "Sam")}, {2, 3, 1}, {2, 1, 3}},
        {"X, X, Y", {row(1, "X", "Sam"), row(2, "X", "Sam"), row(3, "Y", "Sam")}, {2, 3, 1}, {3, 1, 2}},
        {"one team", {row(1, "A", "Sam"), row(2, "A", "Sam")}, {2, 1}, {}},
        {"case differs", {row(1, "A", "Sam"), row(2, "B", "sam")}, {}, {}},
        {"departed rows", {row(1, "A", "Sam", true), row(2, "B", "Sam", true), row(3, "C", "Sam")}, {}, {}},
        // A traded man: the row he left, his combined row and his row with the new club.
        {"a combined row", {row(1, "A", "Sam", true), row(2, "998", "Sam"), row(3, "B", "Sam")}, {}, {}},
        {"a released man", {row(1, "A", "Sam", true), row(2, "998", "Sam"), row(3, "999", "Sam")}, {}, {}},
        {"two groups", {row(1, "A", "Sam"), row(2, "A", "Lou"), row(3, "B", "Lou"), row(4, "B", "Sam")}, {4, 1, 3, 2},
            {4, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(FindDupeBatters(c.rows)), c.batters) << c.name;
        EXPECT_EQ(ids(FindDupePitchers(c.rows)), c.pitchers) << c.name;
    }
}

TEST(DupePlayers, TheToggleSwitchesTheChosenTeamsRowAndBack)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("Dupes", true));
    SeasonBuilder season(*db);
    season.addTeam("AAA", "Alphas");
    season.addTeam("BBB", "Betas");
    // The same name on both teams makes the pair; the ids tell the two men apart.
    const qint32 onA = season.addBatter("AAA", "Sam Same");
    const qint32 onB = season.addBatter("BBB", "Sam Same");
    const qint32 pitcherA = season.addPitcher("AAA", "Pat Pitch");
    season.addPitcher("BBB", "Pat Pitch", {{"pitcherType", "R"}});

    std::vector<DupeRow> batters = FindDupeBatters(readDupeRows(*db, PlayerKind::Batter));
    std::vector<DupeRow> pitchers = FindDupePitchers(readDupeRows(*db, PlayerKind::Pitcher));
    // The later row comes first, so index 0 is the man on BBB and index 1 the one on AAA. The
    // checks after the toggle rely on this.
    ASSERT_EQ(ids(batters), (std::vector<qint32>{onB, onA}));
    ASSERT_EQ(pitchers.size(), 2u);
    EXPECT_EQ(pitchers[0].pitcherType.trimmed(), "R");

    const DupeSelection chosen{PlayerKind::Batter, onA, "AAA"};
    // The toggle changes both the list passed in and the stored row, so both are checked. The
    // namesake on the other team must keep his flag.
    ASSERT_TRUE(toggleDupePlayerInactive(*db, batters, chosen).ok());
    EXPECT_TRUE(batters[1].Inactive);
    EXPECT_FALSE(batters[0].Inactive);
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE playerID = ?", {onA}).toFlag(), -1);
    // The same selection a second time sets the stored flag back from -1 to 0.
    ASSERT_TRUE(toggleDupePlayerInactive(*db, batters, chosen).ok());
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE playerID = ?", {onA}).toFlag(), 0);

    // A pitcher's selection is not taken for a batter of that number, nor a row of another team.
    EXPECT_EQ(toggleDupePlayerInactive(*db, batters, {}).message, "Please select Player Name");
    // The id is in the list, but under AAA. Id and team must match together, so asking for it
    // under BBB finds no row.
    EXPECT_EQ(toggleDupePlayerInactive(*db, pitchers, {PlayerKind::Pitcher, pitcherA, "BBB"}).message,
        "Pitcher database error - contact Tarquel");
    // The refused toggle must not have marked either pitcher.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ZOLTPitchers WHERE Inactive <> 0").toInt64(), 0);
}
