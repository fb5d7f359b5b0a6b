// Writing lineup records back to their rows, as the generated computer manager and the lineup
// editor do: the fields each writes, rows added for copied lineups, and a save that cannot be
// done whole leaves the rows as they were.
#include "RosterFixture.h"

#include "data/roster/LineupRows.h"
#include "data/roster/Lineups.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"

namespace {

// Gives the tests two teams' stored rows and a set of AAA's records changed in memory only. The
// difference between the two shows which fields a save writes and which it leaves. Row indexes
// follow the creation order: 0 to 49 are lineups, 50 is the first depth chart and 62 the last
// record.
class LineupRows : public RosterFixture {
protected:
    LineupRows()
    {
        // Reading a team that has no rows creates them. BBB's are needed for the test that points
        // a record at another team's row.
        readTeamLineups(*db, "AAA");
        readTeamLineups(*db, "BBB");
        // Row 3 keeps hands of its own that a generated save leaves alone.
        season.update("Lineups", "LineupID", readTeamLineups(*db, "AAA")[2].lineupID,
            {{"LineupName", "Old"}, {"BattingvsL", -1}, {"BattingvsR", -1}});
        // Read again after the update, so the records start equal to the rows and the changes
        // below are the only differences.
        lineups = readTeamLineups(*db, "AAA");
        LineupRecord& first = lineups[0];
        first.LineupName = "#1 vs Left";
        first.BattingvsL = -1;
        first.playerID[0] = 7;
        first.Position[0] = "CF";
        first.PlayerType[0] = "B";
        first.playerIDP = 9;
        // The row holds -1 for this hand and the record now holds 0, so the stored value tells
        // whether a save wrote it.
        lineups[2].LineupName.clear();
        lineups[2].BattingvsL = 0;
        lineups[50].LineupName = "never stored";
        lineups[50].playerID[0] = 8;
        lineups[50].PlayerType[0] = "B";
    }

    // Reads the stored fields directly, without passing through readTeamLineups.
    Recordset row(qint32 lineupID) { return db->openRecordset("SELECT * FROM Lineups WHERE LineupID = ?", {lineupID}); }
    qint64 teamRows() { return db->scalar("SELECT count(*) FROM Lineups WHERE teamID = 'AAA'").toInt64(); }

    std::vector<LineupRecord> lineups;
};

TEST_F(LineupRows, TheGeneratedSaveWritesNamesHandsSlotsAndPitcher)
{
    // The save returns something that tests false when it succeeds, and otherwise the lineupID of
    // the record it could not place.
    ASSERT_FALSE(saveLineupRows(*db, "AAA", lineups, 0, LineupRowWrite::Generated));
    auto named = row(lineups[0].lineupID);
    EXPECT_EQ(named["LineupName"].toText(), "#1 vs Left");
    EXPECT_EQ(named["BattingvsL"].toFlag(), -1);
    EXPECT_EQ(named["BattingvsR"].toFlag(), 0);
    EXPECT_EQ(named["playerID1"].toLong(), 7);
    EXPECT_EQ(named["Position1"].toText(), "CF");
    EXPECT_EQ(named["PlayerType1"].toText(), "B");
    EXPECT_EQ(named["playerIDP"].toLong(), 9);
    auto unnamed = row(lineups[2].lineupID);
    // A cleared name is stored as one blank.
    EXPECT_EQ(unnamed["LineupName"].toText(), " ");
    EXPECT_EQ(unnamed["BattingvsL"].toFlag(), -1) << "the hands of an unnamed lineup are left";
    auto depthChart = row(lineups[50].lineupID);
    EXPECT_EQ(depthChart["LineupName"].toText(), " ");
    EXPECT_EQ(depthChart["DepthType"].toText(), "C");
    EXPECT_EQ(depthChart["playerID1"].toLong(), 8);
    EXPECT_EQ(teamRows(), 63);
}

TEST_F(LineupRows, TheEditorsSaveWritesTypeAndHandsAndAddsACopiedLineupOnce)
{
    LineupRecord copy = lineups[0];
    // An ID of 0 marks a record that has no row yet.
    copy.lineupID = 0;
    copy.LineupName = "#1 vs Left (copy)";
    lineups.push_back(copy);
    ASSERT_FALSE(saveLineupRows(*db, "AAA", lineups, 0, LineupRowWrite::Edited));
    EXPECT_EQ(teamRows(), 64);
    // The save puts the new row's ID into the caller's record. Without that, the second save below
    // would add a 65th row.
    const qint32 added = lineups.back().lineupID;
    EXPECT_GT(added, lineups[62].lineupID);
    auto addedRow = row(added);
    EXPECT_EQ(addedRow["teamID"].toText(), "AAA");
    EXPECT_EQ(addedRow["LineupType"].toText(), "L");
    EXPECT_EQ(addedRow["LineupName"].toText(), "#1 vs Left (copy)");
    EXPECT_EQ(addedRow["playerID1"].toLong(), 7);
    EXPECT_EQ(row(lineups[2].lineupID)["BattingvsL"].toFlag(), 0) << "the editor writes the hands of every record";

    lineups.back().playerID[0] = 17;
    ASSERT_FALSE(saveLineupRows(*db, "AAA", lineups, 0, LineupRowWrite::Edited));
    EXPECT_EQ(teamRows(), 64);
    EXPECT_EQ(row(added)["playerID1"].toLong(), 17);
}

TEST_F(LineupRows, ASaveThatCannotBeDoneWholeWritesNothing)
{
    const QString before = dumpDatabase(*db);
    // A record whose row is another team's.
    std::vector<LineupRecord> moved = lineups;
    // Records 0 to 39 come first and have valid rows, with changes in record 0, so an unchanged
    // dump shows that they were not written either.
    moved[40].lineupID = readTeamLineups(*db, "BBB")[0].lineupID;
    EXPECT_EQ(saveLineupRows(*db, "AAA", moved, 0, LineupRowWrite::Generated), moved[40].lineupID);
    EXPECT_EQ(dumpDatabase(*db), before);
    // A record whose row is gone; the records before it are not written either.
    std::vector<LineupRecord> gone = lineups;
    gone[62].lineupID = 99999;
    EXPECT_EQ(saveLineupRows(*db, "AAA", gone, 0, LineupRowWrite::Edited), 99999);
    EXPECT_EQ(dumpDatabase(*db), before);
    // The database refusing a write part-way.
    db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Lineups WHEN old.LineupID = %1 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(lineups[60].lineupID));
    // A refusal by the database comes as an exception, not as a returned ID, and the changes to
    // earlier records such as 0 and 50 must be undone.
    EXPECT_THROW(saveLineupRows(*db, "AAA", lineups, 0, LineupRowWrite::Generated), DbError);
    // The trigger was made after the first dump, so it is removed before the second is compared
    // with it.
    db->execute("DROP TRIGGER refuse");
    EXPECT_EQ(dumpDatabase(*db), before);
}

TEST_F(LineupRows, RecordsBeforeTheFirstAreLeft)
{
    // With 2 as the first index, records 0 and 1 are skipped: row 0 keeps player 0 although the
    // record holds 7.
    ASSERT_FALSE(saveLineupRows(*db, "AAA", lineups, 2, LineupRowWrite::Generated));
    EXPECT_EQ(row(lineups[0].lineupID)["playerID1"].toLong(), 0);
    EXPECT_EQ(row(lineups[50].lineupID)["playerID1"].toLong(), 8);
}

} // namespace
