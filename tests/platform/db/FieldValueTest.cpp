// Field types, Nulls, names and text comparison in the database layer.
#include "DatabaseTestSupport.h"

#include "platform/db/DbError.h"

#include <QDir>

#include <limits>

#include <sqlite3.h>

using FieldValues = ScratchDatabase;

TEST_F(FieldValues, DeclaredTypesKeepTheEngineNames)
{
    createPlayers();
    // The table is asked for in lower case and found all the same, but the definition carries the
    // name as it was created, which the last check of this test compares.
    const TableDef def = db->tableDef("players");
    // The loop below indexes the fields by position, so a shorter list has to stop the test here.
    // It also relies on the fields coming in the order they were declared.
    ASSERT_EQ(def.fieldCount(), 8);
    const struct {
        const char* name;
        FieldType type;
    } expected[] = {{"PlayerID", FieldType::Counter}, {"playerName", FieldType::Text}, {"Active", FieldType::Boolean},
        {"Age", FieldType::Byte}, {"oppH", FieldType::Integer}, {"2B", FieldType::Long}, {"AVG", FieldType::Double},
        {"Notes", FieldType::Memo}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(def.fields[i].name, expected[i].name);
        EXPECT_EQ(def.fields[i].type, expected[i].type) << expected[i].name;
    }
    EXPECT_EQ(def.fields[1].size, 50);
    EXPECT_EQ(def.name, "Players");
}

TEST_F(FieldValues, NullIsItsOwnStateAndRaisesOnUse)
{
    createPlayers();
    // Murray was inserted with only a name and a yes/no, so his Age holds no value.
    auto rs = db->openRecordset("SELECT * FROM Players WHERE playerName = ?", {"Murray"});
    EXPECT_TRUE(rs.field("Age").isNull());
    EXPECT_EQ(rs.field("Age").toText(), "");
    EXPECT_EQ(rs.field("Age").orIfNull(40).toInteger(), 40);
    try {
        rs.field("Age").toInteger();
        FAIL() << "a Null read as a number must fail";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::NullValue);
        EXPECT_EQ(error.number(), 94);
    }
}

TEST_F(FieldValues, NamesAndTextCompareWithoutRegardToCase)
{
    createPlayers();
    // The row holds "Ripken". The comparison inside SQL ignores case for a bound value too, not
    // only the lookup of field names below.
    auto rs = db->openRecordset("SELECT * FROM Players WHERE playerName = ?", {"RIPKEN"});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("OppH").toInteger(), 12);
    EXPECT_EQ(rs["OPPH"].toInteger(), 12);
    EXPECT_EQ(rs["2b"].toLong(), 32);
    EXPECT_NEAR(rs["avg"].toDouble(), 0.282, 1e-12);
    EXPECT_THROW(rs.field("NoSuchField"), DbError);
}

TEST_F(FieldValues, YesNoReadsAsMinusOneAndZero)
{
    createPlayers();
    auto rs = db->openRecordset("SELECT Active FROM Players ORDER BY PlayerID");
    // Ordering by PlayerID puts Ripken, who is active, before Murray, who is not. A yes reads as
    // -1.
    EXPECT_EQ(rs["Active"].toInteger(), -1);
    rs.moveNext();
    EXPECT_EQ(rs["Active"].toInteger(), 0);
    // Asking for anything but zero finds a yes whatever nonzero number the file keeps for it.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players WHERE Active <> 0").toInt64(), 1);
}

TEST_F(FieldValues, AYesNoFieldHoldingAWordNamesTheFieldTheFileAndTheWord)
{
    createPlayers();
    // Plain SQL goes past the checks that setField makes, which is how a word can get into a
    // Yes/No field.
    db->execute("UPDATE Players SET Active = 'maybe' WHERE playerName = 'Murray'");
    try {
        // The throw comes from opening the recordset, before any field is asked for. The numeric
        // fields of the next test differ: their recordset opens, and only the conversion fails.
        db->openRecordset("SELECT * FROM Players ORDER BY PlayerID");
        FAIL() << "a Yes/No field that holds a word must not be read as one";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::TypeMismatch);
        EXPECT_EQ(error.number(), 13);
        EXPECT_TRUE(error.message().contains("Players.Active")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("\"maybe\"")) << error.message().toStdString();
        EXPECT_TRUE(error.namesItsPlace()) << "the error log shows the message, not the bare number";
    }
}

TEST_F(FieldValues, ANumericFieldThatNoNumberOfItsKindReadsFromNamesTheFieldAndTheFile)
{
    createPlayers();
    // The stored column is pasted into the SQL as a literal, so its quotes decide the kind: 'xyz'
    // is text, x'0102' is bytes and 1e30 is a number. The range is that of the conversion asked
    // for, so 1e30 is a fit value for the Double AVG but overflows when read through toInt64.
    const struct {
        const char* field;
        const char* stored; // SQL
        DbErrorCode code;
        const char* told;
        Value (*read)(const Value&);
    } cases[] = {
        {"Age", "'xyz'", DbErrorCode::TypeMismatch, "holds \"xyz\" where a number belongs",
            [](const Value& v) { return Value(v.toByte()); }},
        {"oppH", "''", DbErrorCode::TypeMismatch, "holds an empty text where a number belongs",
            [](const Value& v) { return Value(v.toInteger()); }},
        {"2B", "'12 (est.)'", DbErrorCode::TypeMismatch, "holds \"12 (est.)\"",
            [](const Value& v) { return Value(v.toLong()); }},
        {"AVG", "x'0102'", DbErrorCode::TypeMismatch, "holds bytes where a number belongs",
            [](const Value& v) { return Value(v.toDouble()); }},
        {"AVG", "'abc'", DbErrorCode::TypeMismatch, "holds \"abc\"", [](const Value& v) { return Value(v.toFlag()); }},
        {"oppH", "1e30", DbErrorCode::Overflow, "holds 1e+30, a number out of range for it",
            [](const Value& v) { return Value(v.toInteger()); }},
        {"2B", "-99999999999", DbErrorCode::Overflow, "holds -99999999999, a number out of range for it",
            [](const Value& v) { return Value(v.toLong()); }},
        {"Age", "300", DbErrorCode::Overflow, "holds 300", [](const Value& v) { return Value(v.toByte()); }},
        {"AVG", "1e30", DbErrorCode::Overflow, "holds 1e+30", [](const Value& v) { return Value(v.toInt64()); }},
    };
    // Bad values from earlier rounds stay in Ripken's row unless a later case overwrites the same
    // field. Each SELECT * therefore also shows that unfit numbers elsewhere in the row do not
    // stop a recordset from opening.
    for (const auto& c : cases) {
        db->execute(
            QStringLiteral("UPDATE Players SET \"%1\" = %2 WHERE playerName = 'Ripken'").arg(c.field, c.stored));
        // The bare value from scalar is the measure for the one read through the recordset: kind,
        // text, bytes and variant must all agree with it.
        const Value stored
            = db->scalar(QStringLiteral("SELECT \"%1\" FROM Players WHERE playerName = 'Ripken'").arg(c.field));
        auto rs = db->openRecordset("SELECT * FROM Players WHERE playerName = 'Ripken'");
        const Value& read = rs[c.field];
        // Only its failure to read as a number differs from what the file holds.
        EXPECT_EQ(read, stored) << c.field << " " << c.stored;
        EXPECT_EQ(read.isText(), stored.isText()) << c.stored;
        EXPECT_EQ(read.isNumber(), stored.isNumber()) << c.stored;
        EXPECT_EQ(read.toText(), stored.toText()) << c.stored;
        EXPECT_EQ(read.toBytes(), stored.toBytes()) << c.stored;
        EXPECT_EQ(read.variant(), stored.variant()) << c.stored;
        try {
            c.read(read);
            ADD_FAILURE() << c.field << " " << c.stored << " read as a number";
        } catch (const DbError& error) {
            const std::string message = error.message().toStdString();
            EXPECT_EQ(error.code(), c.code) << message;
            EXPECT_TRUE(error.namesItsPlace()) << message;
            EXPECT_TRUE(error.message().contains(QStringLiteral("field Players.%1 of the database file %2 ")
                                                     .arg(c.field, QDir::toNativeSeparators(path))))
                << message;
            EXPECT_TRUE(error.message().contains(c.told)) << message;
            EXPECT_TRUE(error.message().endsWith("restore it from a backup")) << message;
        }
        // Written back through a parameter, it is stored as it was read.
        db->execute("UPDATE Players SET Notes = NULL");
        db->execute(QStringLiteral("UPDATE Players SET \"%1\" = ? WHERE playerName = 'Ripken'").arg(c.field), {read});
        // quote() gives a value as an SQL literal, so the kind is compared along with the content:
        // the number 300 gives 300, but the text would give '300' with its quotes.
        EXPECT_EQ(
            db->scalar(QStringLiteral("SELECT quote(\"%1\") FROM Players WHERE playerName = 'Ripken'").arg(c.field)),
            db->scalar(QStringLiteral("SELECT quote(%1)").arg(c.stored)))
            << c.stored;
    }
    // A page of text is shown by its start.
    const QString page = QString(QStringLiteral("garbage ")).repeated(500);
    // The text is 4000 characters long, and the message may show only its first 40, five times the
    // word and its space, before the dots.
    db->execute("UPDATE Players SET Age = ?, Active = ? WHERE playerName = 'Ripken'", {page, page});
    for (const char* sql : {"SELECT Age FROM Players WHERE playerName = 'Ripken'",
             "SELECT Active FROM Players WHERE playerName = 'Ripken'"}) {
        // One try covers both fields although they fail at different steps: Age at toByte, Active
        // already when the recordset opens.
        try {
            db->openRecordset(sql).field(0).toByte();
            ADD_FAILURE() << sql;
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains("holds \"garbage garbage garbage garbage garbage ...\" where"))
                << error.message().toStdString();
        }
    }
    // Active still holds the page of text, which would make the SELECT * below throw on opening.
    db->execute("UPDATE Players SET Active = 0");
    // What reads as a number of the field's kind reads as before, a word that is a number among it.
    db->execute("UPDATE Players SET Age = 255, oppH = -32768, \"2B\" = 'inf', AVG = 'inf' WHERE playerName = 'Ripken'");
    auto rs = db->openRecordset("SELECT * FROM Players WHERE playerName = 'Ripken'");
    EXPECT_EQ(rs["Age"].toByte(), 255);
    EXPECT_EQ(rs["oppH"].toInteger(), -32768);
    EXPECT_EQ(rs["AVG"].toDouble(), std::numeric_limits<double>::infinity());
    // The word 'inf' reads as infinity, which a Double can hold but no Long can, so the same text
    // passes for AVG and throws here.
    EXPECT_THROW(rs["2B"].toLong(), DbError);
}

TEST_F(FieldValues, AFieldReadUnderAnotherNameIsToldByTheNameTheFileGivesIt)
{
    createPlayers();
    db->execute("UPDATE Players SET Age = 'xyz', Active = 'maybe' WHERE playerName = 'Ripken'");
    const struct {
        const char* sql;
        const char* field;
    } cases[] = {{"SELECT Age AS Stat FROM Players WHERE playerName = 'Ripken'", "Players.Age"},
        {"SELECT oppH AS Stat FROM Players WHERE playerName = 'Murray'", "Players.oppH"}, // no value
        {"SELECT Active AS Stat FROM Players WHERE playerName = 'Ripken'", "Players.Active"}};
    for (const auto& c : cases) {
        try {
            // The value is fetched by its alias, but the message must give the table and field it
            // came from. That holds for a wrong word, for a Null and for a Yes/No field alike.
            db->openRecordset(c.sql)["Stat"].toInteger();
            ADD_FAILURE() << c.sql;
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("field %1 of").arg(c.field)))
                << error.message().toStdString();
        }
    }
}

TEST_F(FieldValues, ConversionsRoundHalfToEvenAndCheckRanges)
{
    // These values belong to no field, so only the conversion itself is at work. Ties go to the
    // even neighbour on both sides of zero, and text may have spaces around its number.
    const struct {
        Value value;
        qint16 expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {"17", 17}, {" 8 ", 8}};
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toInteger(), c.expected) << c.value.toText().toStdString();
    // 256 is one more than a Byte holds, and 40000 is beyond the 32767 of an Integer.
    EXPECT_THROW(Value(256).toByte(), DbError);
    EXPECT_THROW(Value(40000).toInteger(), DbError);
    EXPECT_THROW(Value("abc").toLong(), DbError);
}

TEST_F(FieldValues, MemoKeepsTextThatLooksLikeANumber)
{
    createPlayers();
    // A column that SQLite treats as numeric would turn this text into the number 7 and lose the
    // zeros, so the Memo column must be declared as one that keeps text.
    db->execute("UPDATE Players SET Notes = ? WHERE playerName = ?", {"007", "Ripken"});
    EXPECT_EQ(db->scalar("SELECT Notes FROM Players WHERE playerName = 'Ripken'").toText(), "007");
}

TEST_F(FieldValues, OneStatementAtATimeAndNoneLeftBehindByAFailure)
{
    createPlayers();
    // No player is older than 100, so the DELETE alone would pass without touching a row. The
    // throw has to come from the second statement, and the table must still be there afterwards.
    EXPECT_THROW(db->execute("DELETE FROM Players WHERE Age > 100; DROP TABLE Players"), DbError)
        << "what follows the first statement is not quietly left out";
    EXPECT_TRUE(db->tableExists("Players"));
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Players;  -- a closing remark").toInt64(), 2);
    const char* wrongCount = "UPDATE Players SET Age = ? WHERE playerName = ?";
    // The statement has two placeholders and gets one value.
    EXPECT_THROW(db->execute(wrongCount, {30}), DbError);
    // sqlite3_next_stmt walks the statements of the connection that are not yet finalised,
    // starting from the first when given null. Others may be among them, so the search is for the
    // text of the failed one.
    for (sqlite3_stmt* kept = sqlite3_next_stmt(db->handle(), nullptr); kept;
         kept = sqlite3_next_stmt(db->handle(), kept))
        EXPECT_STRNE(sqlite3_sql(kept), wrongCount) << "the failed statement was finalised";
}

TEST_F(FieldValues, BoundTextWithApostrophesRoundTrips)
{
    createPlayers();
    // The apostrophe, the quotes, the semicolon and the comment dashes would each change a
    // statement they were pasted into. Bound as a parameter, the name is never parsed as SQL,
    // neither when inserted nor when searched for.
    const QString name = "O'Neil's \"Team\"; DROP TABLE Players; --";
    db->execute("INSERT INTO Players (playerName) VALUES (?)", {name});
    auto rs = db->openRecordset("SELECT playerName FROM Players WHERE playerName = ?", {name});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["playerName"].toText(), name);
    EXPECT_TRUE(db->tableExists("Players"));
}
