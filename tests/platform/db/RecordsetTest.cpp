// Moving through, adding, editing and deleting the rows of a recordset.
#include "DatabaseTestSupport.h"

#include "platform/db/DbError.h"

using Recordsets = ScratchDatabase;

// Walks the two rows past both ends. Beyond the last row there is one end position, where reading
// a field or moving on again throws DbError, yet moving back is allowed.
TEST_F(Recordsets, MovesLikeTheOriginalEngine)
{
    createPlayers();
    auto rs = db->openRecordset("SELECT * FROM Players ORDER BY PlayerID");
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs["playerName"].toText(), "Ripken");
    rs.moveLast();
    EXPECT_EQ(rs["playerName"].toText(), "Murray");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.moveNext(), DbError);
    EXPECT_THROW(rs.field("playerName"), DbError);
    // From the end the first step back lands on Murray, the last row, and the second on Ripken.
    // One more step passes the first row and sets bof.
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(rs["playerName"].toText(), "Ripken");
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());

    // A result without rows is at both ends at once, and even moveFirst is refused with a numbered
    // error.
    auto empty = db->openRecordset("SELECT * FROM Players WHERE Age > 100");
    EXPECT_TRUE(empty.bof() && empty.eof());
    try {
        empty.moveFirst();
        FAIL();
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3021);
    }
}

// A row being added has its counter and defaults before it is saved, and saving it does not move
// the recordset onto it.
TEST_F(Recordsets, AddNewShowsTheCounterBeforeUpdate)
{
    createPlayers();
    // Murray held number 2, so only number 1 is left in the table. A counter taken from the
    // highest remaining row would give 2 again, where 3 is expected.
    db->execute("DELETE FROM Players WHERE playerName = 'Murray'");
    auto rs = db->openTable("Players");
    rs.addNew();
    // Read before update, so that the saved row can be checked against the number already shown.
    const qint64 counter = rs["PlayerID"].toInt64();
    EXPECT_EQ(counter, 3) << "a deleted row's number is not reused";
    EXPECT_EQ(rs["Active"].toInteger(), 0) << "defaults are in the new row";
    rs.setField("playerName", "Palmer");
    rs.setField("Active", qint16(-1));
    rs.update();
    EXPECT_EQ(rs["playerName"].toText(), "Ripken") << "the row before AddNew stays current";
    // Ripken is still current, so the new row has to be reached through the bookmark of the row
    // last written.
    rs.moveTo(rs.lastModified());
    EXPECT_EQ(rs["PlayerID"].toInt64(), counter);
    EXPECT_EQ(rs["Active"].toInteger(), -1);
    EXPECT_EQ(db->scalar("SELECT PlayerID FROM Players WHERE playerName = 'Palmer'").toInt64(), counter);
    // The recordset reads the flag as -1, while the same field read by a plain query comes back as
    // 1.
    EXPECT_EQ(db->scalar("SELECT Active FROM Players WHERE playerName = 'Palmer'").toInt64(), 1);
}

// Fields are set in a buffer that edit opens, update writes to the table and cancelUpdate drops.
// Setting a field with no edit open throws.
TEST_F(Recordsets, EditUpdateAndCancel)
{
    createPlayers();
    auto rs = db->openTable("Players", {.where = "playerName = ?", .params = {"Ripken"}});
    EXPECT_THROW(rs.setField("oppH", 1), DbError);
    rs.edit();
    // The field holds whole numbers: 2.5 already reads as 2 in the buffer, and that 2 is what
    // update stores.
    rs.setField("oppH", 2.5);
    EXPECT_EQ(rs["oppH"].toInteger(), 2) << "the edit buffer is what the row reads while editing";
    rs.update();
    EXPECT_EQ(db->scalar("SELECT oppH FROM Players WHERE playerName = 'Ripken'").toInt64(), 2);
    rs.edit();
    rs.setField("oppH", 99);
    // The 99 is dropped from the buffer and never reaches the table, so both the row and the
    // database still give 2.
    rs.cancelUpdate();
    EXPECT_EQ(rs["oppH"].toInteger(), 2);
    EXPECT_EQ(db->scalar("SELECT oppH FROM Players WHERE playerName = 'Ripken'").toInt64(), 2);
}

// Deletes the middle one of three rows. The position stays where the row was, with nothing to
// read, and the next move lands on the row after it without skipping one.
TEST_F(Recordsets, DeleteLeavesNoCurrentRowUntilTheNextMove)
{
    createPlayers();
    db->execute("INSERT INTO Players (playerName) VALUES ('Dempsey')");
    auto rs = db->openTable("Players", {.orderBy = "PlayerID"});
    rs.moveNext();
    rs.deleteRow();
    EXPECT_THROW(rs.field("playerName"), DbError);
    rs.moveNext();
    EXPECT_EQ(rs["playerName"].toText(), "Dempsey");
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 2);
}

// A recordset opened from SQL refuses every change, even for a plain SELECT of one table that
// could be traced back to its rows. Editing is what openTable is for.
TEST_F(Recordsets, AQueryRunsAsWrittenAndIsReadOnly)
{
    createPlayers();
    // Teams gets a single row, numbered 1, so the join below matches only Ripken, whose PlayerID
    // is 1.
    db->createTable({"Teams", {{"TeamIdx", FieldType::Counter}, {"TeamName", FieldType::Text, 30}}});
    db->execute("INSERT INTO Teams (TeamName) VALUES ('Orioles')");
    // Each with its first row's playerName, or none.
    const struct {
        const char* sql;
        // Null skips the comparison for the query whose playerName is a count and not a name.
        const char* first;
    } queries[] = {
        {"SELECT * FROM Players", "Ripken"},
        {"SELECT Age, playerName FROM Players ORDER BY 1 DESC", "Ripken"},
        {"SELECT playerName, oppH FROM Players ORDER BY 1", "Murray"},
        {"SELECT DISTINCT playerName FROM Players ORDER BY playerName", "Murray"},
        {"SELECT playerName FROM Players GROUP BY Active", "Murray"},
        {"SELECT * FROM Players INNER JOIN Teams ON Teams.TeamIdx = Players.PlayerID", "Ripken"},
        {"SELECT count(*) AS playerName FROM Players", nullptr},
    };
    for (const auto& q : queries) {
        auto rs = db->openRecordset(q.sql);
        if (q.first)
            EXPECT_EQ(rs["playerName"].toText(), q.first) << q.sql;
        EXPECT_FALSE(rs.updatable()) << q.sql;
        EXPECT_THROW(rs.edit(), DbError) << q.sql;
        EXPECT_THROW(rs.addNew(), DbError) << q.sql;
        EXPECT_THROW(rs.deleteRow(), DbError) << q.sql;
    }
    EXPECT_EQ(db->openRecordset("SELECT count(*) AS n FROM Players")["n"].toInt64(), 2);
}

// openTable finds the table without regard to case, and edits go to the right row although filter
// and order change its position.
TEST_F(Recordsets, ATableOpensForEditingWithItsFilterAndOrder)
{
    createPlayers();
    db->execute("INSERT INTO Players (playerName, Age) VALUES ('Palmer', 40), ('Dempsey', 26)");
    // Of the ages 24, Null, 40 and 26 only 40 and 26 pass the filter, and the descending order
    // puts Palmer before Dempsey.
    auto rs = db->openTable("players", {.where = "Age > ?", .params = {25}, .orderBy = "Age DESC"});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs["playerName"].toText(), "Palmer");
    EXPECT_EQ(rs.fieldCount(), 8) << "every field, and no rowid among them";
    rs.moveNext();
    rs.edit();
    rs.setField("Notes", "traded");
    rs.update();
    EXPECT_EQ(db->scalar("SELECT playerName FROM Players WHERE Notes = 'traded'").toText(), "Dempsey");

    auto stored = db->openTable("Players");
    EXPECT_EQ(stored["playerName"].toText(), "Ripken") << "without an order, the stored order";
    stored.moveLast();
    EXPECT_EQ(stored["playerName"].toText(), "Dempsey");

    db->execute("CREATE VIEW Veterans AS SELECT playerName, Age FROM Players");
    // The view exists and can be queried, but it is no table, so it is refused with the same code
    // as a name that does not exist.
    for (const char* missing : {"Veterans", "Nobody"}) {
        try {
            db->openTable(missing);
            ADD_FAILURE() << missing;
        } catch (const DbError& error) {
            EXPECT_EQ(error.code(), DbErrorCode::TableNotFound) << missing;
        }
    }
}

// Rows that come from a view or a subquery can be read, but addNew is refused, also when the
// result is empty.
TEST_F(Recordsets, RowsOfAViewOrSubqueryReadButAreNotWritable)
{
    createPlayers();
    db->execute("CREATE VIEW Veterans AS SELECT playerName, Age FROM Players");
    for (const char* sql : {"SELECT * FROM Veterans", "SELECT * FROM (SELECT playerName FROM Players) ORDER BY 1",
             "SELECT * FROM Veterans WHERE Age > 100"}) {
        auto rs = db->openRecordset(sql);
        EXPECT_FALSE(rs.updatable()) << sql;
        EXPECT_THROW(rs.addNew(), DbError) << sql;
        // The last query returns no row, so there is no field to read.
        if (!rs.eof())
            EXPECT_FALSE(rs["playerName"].toText().isEmpty()) << sql;
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 2);
}

// Update goes back to the position held before addNew, here the end. The new row still joins the
// recordset as its last one, so one step back reaches it.
TEST_F(Recordsets, AddNewAtEofLeavesTheRecordsetAtEof)
{
    createPlayers();
    auto rs = db->openTable("Players");
    rs.moveLast();
    rs.moveNext();
    ASSERT_TRUE(rs.eof());
    rs.addNew();
    rs.setField("playerName", "Palmer");
    rs.update();
    EXPECT_TRUE(rs.eof()) << "no row was current before AddNew, so none is after Update";
    EXPECT_EQ(rs.recordCount(), 3);
    rs.movePrevious();
    EXPECT_EQ(rs["playerName"].toText(), "Palmer");
}

// Looks fields up by several string types and spellings. Where two names differ only in case, the
// first column wins.
TEST_F(Recordsets, AFieldIsFoundByAnyKindOfNameWithoutRegardToCaseTheFirstOfItsName)
{
    // Each column's value is its place in the list counted from 1, so the number read tells which
    // column was found.
    auto rs = db->openRecordset(
        "SELECT 1 AS playerName, 2 AS PLAYERNAME, 3 AS \"Größe\", 4 AS oppH, 5 AS OppHR, 6 AS \"3B\", "
        "7 AS vsLeftAB, 8 AS vsLxftAB");
    for (int pass = 0; pass < 2; ++pass) { // the second recordset shares the kept statement's columns
        EXPECT_EQ(rs["PlayerName"].toInt64(), 1);
        EXPECT_EQ(rs[QStringLiteral("playername")].toInt64(), 1);
        EXPECT_EQ(rs[QLatin1String("PLAYERNAME")].toInt64(), 1);
        EXPECT_EQ(rs[QStringView(u"GRÖßE")].toInt64(), 3) << "folded beyond ASCII";
        EXPECT_EQ(rs[QString::fromUtf8("größe")].toInt64(), 3);
        EXPECT_EQ(rs["OPPH"].toInt64(), 4);
        EXPECT_EQ(rs["opphr"].toInt64(), 5);
        EXPECT_EQ(rs["3b"].toInt64(), 6);
        // The two names have the same length and differ only in their fourth letter, so a lookup
        // that compared just the ends would mix them up.
        EXPECT_EQ(rs["VSLXFTAB"].toInt64(), 8) << "names alike at both ends";
        EXPECT_EQ(rs["vsleftab"].toInt64(), 7);
        // Indexes count from 0, so the fifth column has index 4.
        EXPECT_EQ(rs.fieldIndex("oPPhR"), 4);
        // Only whole names match: one letter too many, an empty name or just the beginning of a
        // name finds nothing. hasField answers false where the subscript throws.
        EXPECT_FALSE(rs.hasField("oppHRs"));
        EXPECT_FALSE(rs.hasField(""));
        EXPECT_THROW(rs["opp"], DbError);
        rs = db->openRecordset(
            "SELECT 1 AS playerName, 2 AS PLAYERNAME, 3 AS \"Größe\", 4 AS oppH, 5 AS OppHR, 6 AS \"3B\", "
            "7 AS vsLeftAB, 8 AS vsLxftAB");
    }
}
