// Table definitions and transactions.
#include "DatabaseTestSupport.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

using TableDefs = ScratchDatabase;

TEST_F(TableDefs, AMissingTableIsADistinctError)
{
    EXPECT_FALSE(db->tableExists("Nowhere"));
    // Any callable fits, so three lambdas of different types share one check. An action that
    // returns without an error is a failure, and an exception other than DbError passes through
    // and fails the test.
    const auto expectTableNotFound = [](auto&& action) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            EXPECT_EQ(error.code(), DbErrorCode::TableNotFound);
            EXPECT_EQ(error.number(), 3078);
        }
    };
    expectTableNotFound([&] { db->openRecordset("SELECT * FROM Nowhere"); });
    expectTableNotFound([&] { db->tableDef("Nowhere"); });
    expectTableNotFound([&] { db->appendField("Nowhere", {"X", FieldType::Long}); });
}

TEST_F(TableDefs, AppendedFieldGoesLastAndOldRowsReadNull)
{
    createPlayers();
    // SQL takes 3B as a column name only in quotes.
    db->appendField("Players", {"3B", FieldType::Integer});
    db->appendField("Players", {"TourneyGame", FieldType::Boolean});
    const TableDef def = db->tableDef("Players");
    // Eight fields from createPlayers and two appended make ten, so the new ones stand at indexes
    // 8 and 9.
    EXPECT_EQ(def.fieldCount(), 10);
    EXPECT_EQ(def.fields[8].name, "3B");
    EXPECT_EQ(def.fields[9].type, FieldType::Boolean);
    auto rs = db->openRecordset("SELECT * FROM Players");
    EXPECT_TRUE(rs["3B"].isNull());
    try {
        db->appendField("Players", {"oPPh", FieldType::Integer});
        FAIL() << "a field the table has must not be appended again";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::FieldExists);
    }
    // The refused append must leave the table as it was.
    EXPECT_EQ(db->fieldCount("Players"), 10);
}

TEST_F(TableDefs, DefaultsAreKeptInTheDefinition)
{
    db->createTable(
        {"Rules", {{"Letter", FieldType::Text, 1, Value("Z")}, {"Days", FieldType::Integer, 0, Value(-1)}}});
    const TableDef def = db->tableDef("Rules");
    EXPECT_EQ(def.fields[0].defaultValue, Value("Z"));
    EXPECT_EQ(def.fields[1].defaultValue, Value(-1));
    // No column is named here, so the Z can only come from a default that the table itself carries
    // in SQLite.
    db->execute("INSERT INTO Rules DEFAULT VALUES");
    EXPECT_EQ(db->scalar("SELECT Letter FROM Rules").toText(), "Z");
}

TEST_F(TableDefs, TransactionsCommitAndRollBack)
{
    createPlayers();
    {
        // Never committed; the block makes the destructor run before the count is read.
        Transaction transaction(*db);
        db->execute("DELETE FROM Players");
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 2) << "an uncommitted scope rolls back";
    {
        Transaction outer(*db);
        db->execute("DELETE FROM Players WHERE playerName = 'Murray'");
        // The rollback undoes only what follows this call. Of two rows one is left without Murray,
        // none after the second delete, one again after the rollback, and the outer commit keeps
        // that.
        db->beginTrans();
        db->execute("DELETE FROM Players");
        db->rollback();
        outer.commit();
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), 1);
    EXPECT_EQ(db->transactionDepth(), 0);
}

TEST_F(TableDefs, ATransactionThatSqliteRolledBackLeavesNoneOpen)
{
    // On a duplicate Id SQLite itself ends the whole transaction, while the Transaction object
    // still lives.
    db->execute("CREATE TABLE Keys (Id Long UNIQUE ON CONFLICT ROLLBACK)");
    {
        Transaction transaction(*db);
        db->execute("INSERT INTO Keys VALUES (1)");
        EXPECT_THROW(db->execute("INSERT INTO Keys VALUES (1)"), DbError);
    }
    EXPECT_EQ(db->transactionDepth(), 0);
    {
        // Without a real BEGIN here the insert would commit by itself and the count would be 1.
        Transaction transaction(*db);
        db->execute("INSERT INTO Keys VALUES (2)");
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Keys").toInt64(), 0) << "the next transaction rolls back as well";
}

TEST_F(TableDefs, ACommitRefusedByABusyDatabaseRollsBackAndLeavesNoneOpen)
{
    db->execute("CREATE TABLE Keys (Id Long)");
    sqlite3_busy_timeout(db->handle(), 0);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT takes a shared one and keeps it until COMMIT. The
    // insert below still succeeds, but its commit needs the file exclusively and, with no busy
    // timeout, fails at once.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Keys;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Transaction transaction(*db);
        db->execute("INSERT INTO Keys VALUES (1)");
        EXPECT_THROW(transaction.commit(), DbError) << "another connection still reads the file";
    }
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(db->transactionDepth(), 0);
    // SQLite leaves a transaction open after a busy COMMIT, so its own state is asked as well as
    // the depth.
    EXPECT_NE(sqlite3_get_autocommit(db->handle()), 0) << "no transaction is left open on the connection";
    db->execute("INSERT INTO Keys VALUES (2)");
    // Closed and opened again, so that only what reached the file is read.
    db.reset();
    const auto again = Database::open(path);
    EXPECT_EQ(again->scalar("SELECT group_concat(Id) FROM Keys").toText(), "2") << "the later write is committed";
}

TEST_F(TableDefs, RowsComeInTheOrderOfTheirKey)
{
    db->createTable({"Ordered", {{"RowOrder", FieldType::Long}, {"Name", FieldType::Text, 10}}});
    // Put in out of order, so rows read as inserted would give 312.
    for (int order : {3, 1, 2})
        db->execute("INSERT INTO Ordered (RowOrder, Name) VALUES (?, ?)", {order, QString::number(order)});
    auto rs = db->openRecordset("SELECT * FROM Ordered ORDER BY RowOrder");
    QString names;
    for (; !rs.eof(); rs.moveNext())
        names += rs["Name"].toText();
    EXPECT_EQ(names, "123");
}
