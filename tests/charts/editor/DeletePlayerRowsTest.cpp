// Deleting a player from a team: his row and his real-life lines with that team go, in one
// transaction; nothing of another kind, team or player does.
#include "charts/editor/DeletePlayerRows.h"

#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Deletes players from a season in which two teams hold the same real-life lines, then counts what
// is left. The lines for BOS are there to show that the delete keeps to the chosen team, and the
// blank-id fielding lines that a player without an id does not match them. Counts check the
// successful deletes, and whole-database dumps check that refusals and faults change nothing. The
// members are declared in the order they depend on each other: folder, database, builder.
class DeletePlayerRowsTest : public ::testing::Test {
protected:
    DeletePlayerRowsTest()
        : db(Database::open(folder.addSeason("1985 Season", true)))
        , season(*db)
    {
        season.addTeam("SLN", "St. Louis Cardinals");
        season.addTeam("BOS", "Boston Red Sox");
        ozzie = season.addBatter("SLN", "Ozzie Smith", {{"LahmanPlayerID", "smithoz01"}});
        // A null id, as opposed to the blank " " used in the fielding lines below.
        season.addBatter("SLN", "Nobody Known", {{"LahmanPlayerID", Value()}});
        tudor = season.addPitcher("SLN", "John Tudor", {{"LahmanPlayerID", "tudorjo01"}});
        for (const char* team : {"SLN", "BOS"}) {
            season.addFielding("smithoz01", team, "SS", 150);
            season.addFielding("tudorjo01", team, "P", 36);
            season.addFielding(" ", team, "C", 3);
            db->execute(
                "INSERT INTO LahmanBatting (playerID, yearID, stint, ZOLTTeamID) VALUES ('smithoz01', 1985, 1, ?)",
                {team});
            // The batter also gets a pitching line, so the delete has to clear all three tables
            // and not just those that fit his kind.
            db->execute(
                "INSERT INTO LahmanPitching (playerID, yearID, stint, ZOLTTeamID) VALUES ('smithoz01', 1985, 1, ?)",
                {team});
        }
    }

    int count(const QString& sql, const Params& params = {}) { return db->scalar(sql, params).toLong(); }

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    qint32 ozzie = 0;
    qint32 tudor = 0;
};

TEST_F(DeletePlayerRowsTest, ABatterGoesWithEveryLineOfHisOnTheTeam)
{
    // A pitcher numbered like him stays.
    db->execute("UPDATE ZOLTPitchers SET playerID = ? WHERE playerID = ?", {ozzie, tudor});
    // The pitcher now has the same id as the batter, so the kind alone decides which table loses a
    // row.
    ASSERT_TRUE(DeletePlayerRows(*db, "SLN", {PlayerKind::Batter, ozzie}).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOLTBatters WHERE playerID = ?", {ozzie}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOLTPitchers WHERE playerID = ?", {ozzie}), 1);
    for (const char* lines : {"LahmanBatting", "LahmanPitching", "LahmanFielding"}) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE playerID = 'smithoz01' AND ZOLTTeamID = ?")
                                .arg(QLatin1String(lines));
        EXPECT_EQ(count(sql, {"SLN"}), 0) << lines;
        EXPECT_EQ(count(sql, {"BOS"}), 1) << lines;
    }
    // The other pitcher's line and the blank one remain of the three fielding lines SLN had.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LahmanFielding WHERE ZOLTTeamID = 'SLN'"), 2);
}

TEST_F(DeletePlayerRowsTest, APlayerWithoutALahmanIdTakesNobodysLinesWithHim)
{
    const qint32 unknown = db->scalar("SELECT playerID FROM ZOLTBatters WHERE playerName = 'Nobody Known'").toLong();
    ASSERT_TRUE(DeletePlayerRows(*db, "SLN", {PlayerKind::Batter, unknown}).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOLTBatters"), 1);
    // There is one blank line for each team, and both have to be there still. Reading the null id
    // as a blank would have taken the one on SLN.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LahmanFielding WHERE playerID = ' '"), 2);
}

TEST_F(DeletePlayerRowsTest, RefusalsAndFaultsDeleteNothing)
{
    const QString before = dumpDatabase(*db);
    EXPECT_EQ(DeletePlayerRows(*db, "SLN", {PlayerKind::Batter, 0}).message, "Please select a player to delete");
    // BOS holds real-life lines under his id but no row for him. The missing row has to stop the
    // delete before those lines are touched.
    EXPECT_EQ(DeletePlayerRows(*db, "BOS", {PlayerKind::Batter, ozzie}).message, "Player not found - nothing deleted.");
    EXPECT_EQ(dumpDatabase(*db), before);

    db->execute("CREATE TRIGGER refuse BEFORE DELETE ON LahmanFielding BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString guarded = dumpDatabase(*db);
    // He has a fielding line on SLN, so the trigger is sure to fire. The whole delete has to be
    // undone, including whatever went before that line.
    EXPECT_THROW((void)DeletePlayerRows(*db, "SLN", {PlayerKind::Pitcher, tudor}), DbError);
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(dumpDatabase(*db), guarded);
}

} // namespace
