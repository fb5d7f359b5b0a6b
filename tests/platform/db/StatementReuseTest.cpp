// Statements prepared once and run again, and forward-only cursors.
#include "DatabaseTestSupport.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace {

using StatementReuse = ScratchDatabase;
using Cursors = ScratchDatabase;

// The statements of that text prepared on the connection.
int preparedCount(Database& db, const char* sql)
{
    int count = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db.handle(), nullptr); s; s = sqlite3_next_stmt(db.handle(), s))
        count += QString::fromUtf8(sqlite3_sql(s)) == QLatin1String(sql) ? 1 : 0;
    return count;
}

} // namespace

// Parameters bound one by one store what the same values in a list store, the statement is kept,
// and a run with a parameter short or one too many is refused, leaving the statement usable.
TEST_F(StatementReuse, ParametersBoundOneByOneStoreWhatAListStores)
{
    createPlayers();
    const char* insert = "INSERT INTO Players (playerName, Active, Age, oppH, AVG, Notes) VALUES (?, ?, ?, ?, ?, ?)";
    const QString names[] = {QStringLiteral("Ripken"),
        QStringLiteral("Mu\u00f1oz \u2013 a name well past sixty-four "
                       "characters, which is bound through UTF-8")};
    for (const QString& name : names) {
        db->execute(insert, {name, true, 24, qint16(-3), 0.282, nullptr});
        BoundStatement bound = db->bound(insert);
        bound << name << true << 24 << qint16(-3) << 0.282 << nullptr;
        EXPECT_EQ(bound.execute(), 1);
    }
    EXPECT_EQ(preparedCount(*db, insert), 1);
    Recordset rows = db->openRecordset(
        "SELECT count(*), count(DISTINCT playerName || Active || Age || oppH || AVG || ifnull(Notes, 'null')) "
        "FROM Players WHERE PlayerID > 2 GROUP BY playerName");
    ASSERT_EQ(rows.recordCount(), 2);
    for (; !rows.eof(); rows.moveNext()) {
        EXPECT_EQ(rows.field(0).toInt64(), 2);
        EXPECT_EQ(rows.field(1).toInt64(), 1) << "the two rows of a name are alike";
    }
    EXPECT_EQ(
        db->scalar("SELECT count(*) FROM Players WHERE playerName = ? AND Notes IS NULL", {names[1]}).toInt64(), 2);

    BoundStatement shortOne = db->bound(insert);
    shortOne << QStringLiteral("Short") << false;
    EXPECT_THROW(shortOne.execute(), DbError);
    BoundStatement longOne = db->bound("SELECT ?");
    longOne << 1;
    EXPECT_THROW(longOne << 2, DbError);
    const qint64 before = db->scalar("SELECT count(*) FROM Players").toInt64();
    BoundStatement again = db->bound(insert);
    again << QStringLiteral("Again") << false << 30 << 0 << 0.0 << QStringLiteral("notes");
    EXPECT_EQ(again.execute(), 1);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players").toInt64(), before + 1);
}

// A whole number or a short text that SQLite still holds from the last run is not bound again:
// each run stores what it was given, whether the last run gave that parameter the same value,
// another, one of the other kind or a value from a list, and after SQLite prepares the statement
// again for a changed table.
TEST_F(StatementReuse, EachRunStoresItsOwnValuesWhateverTheLastRunBound)
{
    db->execute("CREATE TABLE Runs (Run INTEGER, A, B)");
    const char* insert = "INSERT INTO Runs (Run, A, B) VALUES (?, ?, ?)";
    const auto run = [&](int number, const Value& a, const Value& b) {
        BoundStatement bound = db->bound(insert);
        bound << number;
        for (const Value& value : {a, b}) {
            if (const auto* whole = std::get_if<qint64>(&value.variant()))
                bound << *whole;
            else
                bound << value.toText();
        }
        bound.execute();
    };
    run(1, qint64(5), qint64(7));
    run(2, qint64(5), qint64(8));
    db->execute(insert, {3, QStringLiteral("x"), 8});
    run(4, qint64(5), qint64(8));
    run(5, QStringLiteral("y"), qint64(8));
    run(6, qint64(5), qint64(8));
    db->execute("ALTER TABLE Runs ADD COLUMN Later DEFAULT 0");
    run(7, qint64(5), qint64(8));
    run(8, qint64(0), qint64(8));
    run(9, QStringLiteral("5"), QStringLiteral("y"));
    run(10, QStringLiteral("5"), QStringLiteral("y"));
    run(11, qint64(5), QStringLiteral("y"));
    run(12, QStringLiteral("5"), QStringLiteral("yy"));
    db->execute(insert, {13, QStringLiteral("x"), QStringLiteral("yy")});
    run(14, QStringLiteral("5"), QStringLiteral("yy"));
    db->execute("ALTER TABLE Runs ADD COLUMN Latest DEFAULT 0");
    run(15, QStringLiteral("5"), QStringLiteral("yy"));
    run(16, QStringLiteral("5"), QStringLiteral(""));
    run(17, QStringLiteral("5"), QStringLiteral(""));
    Recordset rows = db->openRecordset(
        "SELECT group_concat(Run || ':' || A || ',' || B || ':' || typeof(A) || ',' || typeof(B), ' ') FROM Runs "
        "ORDER BY Run");
    EXPECT_EQ(rows.field(0).toText(),
        "1:5,7:integer,integer 2:5,8:integer,integer 3:x,8:text,integer 4:5,8:integer,integer "
        "5:y,8:text,integer 6:5,8:integer,integer 7:5,8:integer,integer 8:0,8:integer,integer "
        "9:5,y:text,text 10:5,y:text,text 11:5,y:integer,text 12:5,yy:text,text 13:x,yy:text,text "
        "14:5,yy:text,text 15:5,yy:text,text 16:5,:text,text 17:5,:text,text");
}

// Texts their callers keep and bind one by one, more than the cache has room for, each run its own
// statement whatever text was dropped or made anew at the same place before it.
TEST_F(StatementReuse, AKeptTextBoundOneByOneRunsItsOwnStatement)
{
    db->execute("CREATE TABLE Runs (Run INTEGER, Text)");
    const auto insertOf = [](int k) { return QStringLiteral("INSERT INTO Runs (Run, Text) VALUES (?, '%1')").arg(k); };
    std::vector<QString> kept;
    for (int k = 0; k < 100; ++k)
        kept.push_back(insertOf(k));
    int run = 0;
    for (int round = 0; round < 3; ++round)
        for (int k = 0; k < 100; k += 1 + round) {
            BoundStatement bound = db->bound(kept[size_t(k)]);
            bound << ++run;
            bound.execute();
            // A text made anew, perhaps where a dropped one was held, and used once.
            const QString anew = insertOf(1000 + run);
            BoundStatement once = db->bound(anew);
            once << -run;
            once.execute();
        }
    EXPECT_EQ(preparedCount(*db, kept[99].toUtf8().constData()), 1) << "the last one used is kept once";
    int checked = 0;
    run = 0;
    for (int round = 0; round < 3; ++round)
        for (int k = 0; k < 100; k += 1 + round) {
            ++run;
            EXPECT_EQ(db->scalar("SELECT Text FROM Runs WHERE Run = ?", {run}).toText(), QString::number(k));
            EXPECT_EQ(db->scalar("SELECT Text FROM Runs WHERE Run = ?", {-run}).toText(), QString::number(1000 + run));
            ++checked;
        }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Runs").toInt64(), 2 * checked);
}

TEST_F(StatementReuse, AStatementIsPreparedOnceAndFollowsTheTableItReads)
{
    createPlayers();
    const char* insert = "INSERT INTO Players (playerName, Age) VALUES (?, ?)";
    for (int i = 0; i < 300; ++i)
        db->execute(insert, {QStringLiteral("Player %1").arg(i), i % 40});
    EXPECT_EQ(preparedCount(*db, insert), 1);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players WHERE Age = ?", {39}).toInt64(), 7);

    // A kept "SELECT *" sees the field the table gained since.
    const char* everything = "SELECT * FROM Players WHERE playerName = ?";
    EXPECT_EQ(db->openRecordset(everything, {"Ripken"}).fieldCount(), 8);
    db->appendField("Players", {"SBRating", FieldType::Byte, 0, Value(qint64(5))});
    auto rs = db->openRecordset(everything, {"Ripken"});
    EXPECT_EQ(rs.fieldCount(), 9);
    EXPECT_EQ(rs["SBRating"].toByte(), 5);
    auto empty = db->openRecordset("SELECT * FROM Players WHERE Age > 100");
    EXPECT_TRUE(empty.hasField("SBRating")) << "also when no row comes back";

    // A statement that failed runs again with other values.
    db->createTable({"Codes", {{"Code", FieldType::Text, 3}}});
    db->execute("CREATE UNIQUE INDEX OneCode ON Codes (Code)");
    const char* addCode = "INSERT INTO Codes (Code) VALUES (?)";
    db->execute(addCode, {"BAL"});
    EXPECT_THROW(db->execute(addCode, {"BAL"}), DbError);
    EXPECT_EQ(db->execute(addCode, {"NYA"}), 1);
    // A table with kept statements of its own can be dropped.
    db->dropTable("Codes");
    EXPECT_FALSE(db->tableExists("Codes"));
}

TEST_F(StatementReuse, AQueryRunsInsideItselfAndTheCacheKeepsTheStatementsUsedLatest)
{
    createPlayers();
    // Each row read in place runs the same query again; the inner run gets a statement of its own.
    const char* byName = "SELECT playerName, Active, Age FROM Players WHERE playerName >= ? ORDER BY playerName";
    QStringList seen;
    db->forEachRow(byName, {"A"}, [&](const QueryRow& outer) {
        EXPECT_EQ(outer.field(1).toInteger(), outer.field(0).toText() == "Ripken" ? -1 : 0) << "Yes/No reads -1";
        db->forEachRow(byName, {outer.field(0)},
            [&](const QueryRow& inner) { seen << outer.field(0).toText() + "/" + inner.field(0).toText(); });
    });
    EXPECT_EQ(seen, QStringList({"Murray/Murray", "Murray/Ripken", "Ripken/Ripken"}));

    // A whole number read in place reads as the value would.
    int rows = 0;
    db->forEachRow("SELECT Active, Age, AVG, \"2B\", playerName FROM Players WHERE playerName = ?", {"Ripken"},
        [&](const QueryRow& row) {
            ++rows;
            EXPECT_EQ(row.wholeOr(0, 7), -1) << "Yes/No";
            EXPECT_EQ(row.wholeOr(1, 7), 24);
            EXPECT_EQ(row.wholeOr(2, 7), 0) << "a fraction is rounded";
            EXPECT_EQ(row.wholeOr(3, 7), 32);
            EXPECT_THROW(row.wholeOr(4, 7), DbError) << "a name is no number";
            EXPECT_THROW(row.wholeOr(5, 7), DbError);
        });
    db->forEachRow("SELECT Age FROM Players WHERE playerName = 'Murray'", {}, [&](const QueryRow& row) {
        ++rows;
        EXPECT_EQ(row.wholeOr(0, 7), 7) << "Null";
    });
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(preparedCount(*db, byName), 1) << "the second statement is not kept";
    EXPECT_THROW(db->forEachRow(byName, {"A"}, [](const QueryRow& row) { row.field(3); }), DbError);
    EXPECT_EQ(db->scalar(byName, {"R"}).toText(), "Ripken") << "a run cut short by an error leaves it usable";

    // Beyond the cache's room the least recently used statements go; those used since stay.
    const char* kept = "SELECT count(*) FROM Players";
    for (int i = 0; i < 200; ++i) {
        db->scalar(kept);
        db->scalar(QStringLiteral("SELECT %1 FROM Players").arg(i));
    }
    EXPECT_EQ(preparedCount(*db, kept), 1);
    EXPECT_EQ(preparedCount(*db, "SELECT 0 FROM Players"), 0);
    int prepared = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db->handle(), nullptr); s; s = sqlite3_next_stmt(db->handle(), s))
        ++prepared;
    EXPECT_LE(prepared, 64);
}

TEST_F(Cursors, ReadRowByRowAsARecordsetReadsThem)
{
    createPlayers();
    auto cursor = db->openCursor(
        "SELECT playerName, Active FROM Players WHERE Age IS NULL OR Age < ? ORDER BY playerName", {30});
    ASSERT_FALSE(cursor.eof());
    EXPECT_EQ(cursor["PLAYERNAME"].toText(), "Murray");
    EXPECT_EQ(cursor["Active"].toFlag(), 0);
    EXPECT_EQ(cursor.rowsRead(), 1);
    // Other statements run while the cursor is open.
    db->execute("UPDATE Players SET Notes = 'seen' WHERE playerName = ?", {cursor["playerName"]});
    cursor.moveNext();
    EXPECT_EQ(cursor["playerName"].toText(), "Ripken");
    EXPECT_EQ(cursor["Active"].toInteger(), -1) << "a Yes/No field reads -1";
    EXPECT_THROW(cursor.field("Nope"), DbError);
    cursor.moveNext();
    EXPECT_TRUE(cursor.eof());
    EXPECT_EQ(cursor.rowsRead(), 2);
    EXPECT_THROW(cursor.field("playerName"), DbError);
    EXPECT_THROW(cursor.moveNext(), DbError);
    EXPECT_EQ(db->scalar("SELECT Notes FROM Players WHERE playerName = 'Murray'").toText(), "seen");

    auto none = db->openCursor("SELECT * FROM Players WHERE Age > 100");
    EXPECT_TRUE(none.eof());
    EXPECT_EQ(none.fieldCount(), 8);
    EXPECT_THROW(db->openCursor("SELECT * FROM Nowhere"), DbError);
}
