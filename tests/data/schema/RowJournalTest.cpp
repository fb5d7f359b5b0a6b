// The journal of rows committed with a game and written into their tables later.
#include "data/schema/RowJournal.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/UnwrittenJournal.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct RowJournalTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::create(dir.filePath("journal.mdb"));

    void SetUp() override
    {
        db->execute(
            "CREATE TABLE ZOLTBatters (teamID TEXT, G INTEGER NOT NULL, Avg REAL, \"2B\" INTEGER, InjuryDate TEXT)");
        for (const char* club : {"BOS", "NYA", "BOS"})
            db->execute("INSERT INTO ZOLTBatters VALUES (?, 0, 0, 0, '0')", {club});
        CreateRowJournal(*db);
    }

    // Each row as "typeof:value" of its fields, by rowid.
    QString rows()
    {
        QStringList out;
        Recordset rs = db->openRecordset("SELECT rowid, typeof(G) || ':' || G, typeof(Avg) || ':' || Avg, "
                                         "typeof(\"2B\") || ':' || ifnull(\"2B\", ''), InjuryDate FROM ZOLTBatters");
        for (; !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(rs.field(0).toText(), rs.field(1).toText(), rs.field(2).toText(), rs.field(3).toText(),
                           rs.field(4).toText());
        return out.join(u'\n');
    }

    qint64 entries() { return db->scalar("SELECT count(*) FROM PostedRowsJournal").toInt64(); }

    static JournalRows players(std::vector<JournalRows::Row> rows)
    {
        return {QStringLiteral("ZOLTBatters"), {"G", "Avg", "2B", "InjuryDate"}, std::move(rows)};
    }
};

} // namespace

TEST_F(RowJournalTest, EachClubsLatestRowsAreWrittenOnceWithTheirKindsAndTheJournalEmptied)
{
    {
        Transaction game(*db);
        JournalClubRows(*db, "BOS", {players({{1, {3, 0.25, 1, "0"}}})});
        JournalClubRows(*db, "NYA", {players({{2, {1, 0.5, nullptr, "06/01/1985"}}})});
        game.commit();
    }
    // The club's next game replaces its rows with their new whole values.
    JournalClubRows(*db, "BOS", {players({{1, {4, 0.2, 2, "0"}}, {3, {1, 1.0, 0, "0"}}})});
    EXPECT_EQ(entries(), 2);
    const QString before = rows();

    EXPECT_EQ(WriteJournalledRows(*db).written, 2);
    EXPECT_EQ(rows().toStdString(),
        "1 integer:4 real:0.2 integer:2 0\n2 integer:1 real:0.5 null: 06/01/1985\n3 integer:1 real:1.0 integer:0 0");
    EXPECT_EQ(entries(), 0);
    EXPECT_FALSE(WriteJournalledRows(*db).wroteAny());

    // Whole values: written again, they leave the rows as they are.
    const QString written = rows();
    JournalClubRows(*db, "BOS", {players({{1, {4, 0.2, 2, "0"}}})});
    EXPECT_TRUE(WriteJournalledRows(*db).wroteAny());
    EXPECT_EQ(rows(), written);
    EXPECT_NE(rows(), before);

    // An empty list takes the club out.
    JournalClubRows(*db, "NYA", {players({{2, {9, 0.0, 0, "0"}}})});
    JournalClubRows(*db, "NYA", {});
    EXPECT_FALSE(WriteJournalledRows(*db).wroteAny());
}

// An entry made value by value stores what the same rows given as lists store; a group given no
// row leaves nothing, an entry without rows takes the club out, and a row short of a value is refused.
TEST_F(RowJournalTest, AnEntryMadeInPlaceHoldsTheBytesOfTheSameRowsAsLists)
{
    const QStringList columns{"G", "Avg", "2B", "InjuryDate"};
    const QStringList games{"G"};
    const QString table = QStringLiteral("ZOLTBatters");
    JournalEntry entry;
    entry.group(table, columns);
    entry.row(1);
    entry.whole(4);
    entry.real(0.2);
    entry.null();
    entry.text("06/01/1985");
    entry.row(3);
    entry.whole(1);
    entry.real(1.0);
    entry.whole(0);
    entry.text("");
    entry.group(table, columns); // no row: nothing of it is kept
    entry.group(table, games);
    entry.row(1);
    entry.whole(5);
    JournalClubRows(*db, "BOS", entry);
    JournalClubRows(*db, "NYA",
        {players({{1, {4, 0.2, nullptr, "06/01/1985"}}, {3, {1, 1.0, 0, ""}}}), {table, games, {{1, {5}}}}});
    const auto stored = [&](const char* club) {
        return db->scalar("SELECT Rows FROM PostedRowsJournal WHERE Club = ?", {club}).toBytes();
    };
    EXPECT_FALSE(stored("BOS").isEmpty());
    EXPECT_EQ(stored("BOS"), stored("NYA"));

    JournalEntry empty;
    empty.group(table, columns);
    JournalClubRows(*db, "NYA", empty);
    EXPECT_EQ(entries(), 1);

    JournalEntry shortRow;
    shortRow.group(table, columns);
    shortRow.row(1);
    shortRow.whole(4);
    EXPECT_THROW(shortRow.take(), DbError);
}

// The names an entry is given are shared by every posting, on the calibration's threads too: an
// entry reads them where they are and never rewrites one, a literal's text included.
TEST_F(RowJournalTest, AnEntryLeavesTheNamesItIsGivenWhereTheyAre)
{
    const QString table = QStringLiteral("ZOLTBatters");
    const QStringList columns{QStringLiteral("G"), QStringLiteral("InjuryDate")};
    const void* tableText = table.constData();
    const void* columnText = columns[1].constData();
    JournalEntry entry;
    entry.group(table, columns);
    entry.row(1);
    entry.whole(4);
    entry.text(QStringLiteral("06/02/1985"));
    JournalClubRows(*db, "BOS", entry);
    EXPECT_EQ(table.constData(), tableText);
    EXPECT_EQ(columns[1].constData(), columnText);
    EXPECT_EQ(WriteJournalledRows(*db).written, 1);
    EXPECT_EQ(rows().toStdString(),
        "1 integer:4 real:0.0 integer:0 06/02/1985\n2 integer:0 real:0.0 integer:0 0\n3 integer:0 real:0.0 integer:0 "
        "0");
}

// Each damage of one club's entry, as an edit of the season file could leave it: the entry writes
// nothing and stays as it is, saying why; the whole entry of the other club is written all the same.
TEST_F(RowJournalTest, ADamagedEntryStaysUnwrittenAndTheWholeOnesAreWritten)
{
    db->execute("CREATE TABLE Other (teamID TEXT, G INTEGER)");
    db->execute("INSERT INTO Other VALUES ('NYA', 0)");
    using Edit = std::function<void(QByteArray&)>;
    // NYA's entry holds one group of ZOLTBatters with the fixture's four columns: its first value's
    // kind is the byte after the counts, the names and the row's id.
    constexpr qsizetype FirstKind = 4 + (4 + 2 * 11) + 4 + (4 + 2) + (4 + 6) + (4 + 4) + (4 + 20) + 4 + 8;
    const JournalRows whole = players({{2, {7, 0.5, 1, "0"}}});
    JournalRows missingColumn = whole;
    missingColumn.columns[3] = "Missing";
    const struct {
        const char* damage;
        JournalRows rows; // NYA's entry
        Edit edit; // then done to its bytes
        const char* why;
    } cases[] = {
        {"a table no posting writes", {"Other", {"G"}, {{1, {7}}}}, {}, "it names the table \"Other\""},
        {"a posted table the season lacks", {"TourneyBatters", {"G"}, {{2, {7}}}}, {}, "this season does not have"},
        {"a column the table lacks", missingColumn, {}, "\"Missing\", which ZOLTBatters does not have"},
        {"the rowid as a column", {"ZOLTBatters", {"G", "rowid"}, {{2, {7, 1}}}}, {}, "\"rowid\""},
        {"a column saying whose row it is", {"ZOLTBatters", {"G", "teamID"}, {{2, {7, "BOS"}}}}, {},
            "\"teamID\" of ZOLTBatters, which says whose row it is"},
        {"a column twice", {"ZOLTBatters", {"G", "G"}, {{2, {7, 8}}}}, {}, "the column \"G\" of ZOLTBatters twice"},
        {"a row of another club", players({{1, {7, 0.5, 1, "0"}}}), {}, "its row 1 of ZOLTBatters is not a row of NYA"},
        {"a row that is not there", players({{9, {7, 0.5, 1, "0"}}}), {}, "its row 9 of ZOLTBatters"},
        {"a value its column refuses", players({{2, {nullptr, 0.5, 1, "0"}}}), {}, "refuses"},
        {"bytes cut off", whole, [](QByteArray& bytes) { bytes.chop(5); }, "it is cut short"},
        {"bytes after its end", whole, [](QByteArray& bytes) { bytes.append('\0'); }, "past its end"},
        {"a value of no kind", whole, [&](QByteArray& bytes) { bytes[FirstKind] = 9; }, "no kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        db->execute("DELETE FROM PostedRowsJournal");
        JournalClubRows(*db, "NYA", {c.rows});
        if (c.edit) {
            QByteArray bytes = db->scalar("SELECT Rows FROM PostedRowsJournal WHERE Club = 'NYA'").toBytes();
            c.edit(bytes);
            db->execute("UPDATE PostedRowsJournal SET Rows = ? WHERE Club = 'NYA'", {bytes});
        }
        const QByteArray entry = db->scalar("SELECT Rows FROM PostedRowsJournal WHERE Club = 'NYA'").toBytes();
        JournalClubRows(*db, "BOS", {players({{3, {4, 0.2, 2, "0"}}})});

        const JournalWriting writing = WriteJournalledRows(*db);
        EXPECT_EQ(writing.written, 1);
        ASSERT_EQ(writing.damaged.size(), 1u);
        EXPECT_EQ(writing.damaged[0].club, "NYA");
        EXPECT_TRUE(writing.damaged[0].why.contains(c.why)) << writing.damaged[0].why.toStdString();
        EXPECT_EQ(rows().toStdString(),
            "1 integer:0 real:0.0 integer:0 0\n2 integer:0 real:0.0 integer:0 0\n3 integer:4 real:0.2 integer:2 0");
        EXPECT_EQ(JournalledClubs(*db), QStringList{"NYA"});
        EXPECT_EQ(db->scalar("SELECT Rows FROM PostedRowsJournal WHERE Club = 'NYA'").toBytes(), entry);
        EXPECT_EQ(db->scalar("SELECT G FROM Other").toInt64(), 0);

        // Again, the same: nothing of it is ever written, nor taken out but on purpose.
        EXPECT_EQ(WriteJournalledRows(*db).damaged.size(), 1u);
        DiscardJournalEntries(*db, {"NYA"});
        EXPECT_TRUE(JournalledClubs(*db).isEmpty());
        db->execute("UPDATE ZOLTBatters SET G = 0, Avg = 0, \"2B\" = 0");
    }
}

// What the user is told of a journal that could not be written: the season's file and each
// club's entry with why; whole entries a season refuses (here one opened to read only) are
// written at a later try; discarding takes out only the damaged ones.
TEST_F(RowJournalTest, WhatIsLeftIsToldWithTheSeasonsFileAndEachClubAndOnlyTheDamagedAreDiscarded)
{
    JournalClubRows(*db, "BOS", {players({{3, {4, 0.2, 2, "0"}}})});
    JournalClubRows(*db, "NYA", {{QStringLiteral("Other"), {"G"}, {{2, {7}}}}});
    db->execute("PRAGMA query_only = 1");
    const UnwrittenJournal refused = WriteLeftJournalRows(*db);
    EXPECT_TRUE(refused.blocksPlay());
    EXPECT_FALSE(refused.discardable()) << "nothing could be read as damaged while nothing was written";
    EXPECT_EQ(refused.refused, (QStringList{"BOS", "NYA"}));
    const QString refusedText = refused.text();
    EXPECT_TRUE(refusedText.contains(QDir::toNativeSeparators(db->path()))) << refusedText.toStdString();
    EXPECT_TRUE(refusedText.contains("  BOS and NYA: ")) << refusedText.toStdString();
    EXPECT_TRUE(refusedText.contains("until they are written")) << refusedText.toStdString();
    EXPECT_EQ(entries(), 2);

    db->execute("PRAGMA query_only = 0");
    const UnwrittenJournal damaged = WriteLeftJournalRows(*db);
    EXPECT_TRUE(damaged.refused.isEmpty());
    EXPECT_EQ(damaged.damagedClubs(), QStringList{"NYA"});
    EXPECT_TRUE(damaged.discardable());
    EXPECT_TRUE(damaged.text().contains("  NYA: its entry is damaged: it names the table \"Other\", which no posting "
                                        "writes."))
        << damaged.text().toStdString();
    EXPECT_TRUE(damaged.discardQuestion().endsWith("the games of NYA added since those rows were last written; the "
                                                   "clubs' records, the schedule and the game logs keep the games."))
        << damaged.discardQuestion().toStdString();
    EXPECT_EQ(rows().split('\n').last().toStdString(), "3 integer:4 real:0.2 integer:2 0");

    JournalClubRows(*db, "BOS", {players({{1, {1, 1.0, 0, "0"}}})}); // whole, written with the discarding
    EXPECT_FALSE(DiscardDamagedJournalEntries(*db, damaged).blocksPlay());
    EXPECT_EQ(entries(), 0);
    EXPECT_FALSE(WriteLeftJournalRows(*db).blocksPlay());
}

// A season another program holds locked (a second copy of the program beside this one) is no
// disk without room: the person is told who holds the file and to close it.
TEST_F(RowJournalTest, ASeasonAnotherProgramHoldsIsToldAsInUseNotAsAFullDisk)
{
    JournalClubRows(*db, "BOS", {players({{3, {4, 0.2, 2, "0"}}})});
    db->execute("PRAGMA busy_timeout = 0");
    auto other = Database::open(db->path());
    other->execute("BEGIN IMMEDIATE");
    const UnwrittenJournal left = WriteLeftJournalRows(*db);
    EXPECT_EQ(left.refused, QStringList{"BOS"});
    const QString text = left.text();
    EXPECT_TRUE(text.contains("  BOS: the season file is in use by another program.\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Close the other program (another copy of Tarquel PC Baseball, or a program that "
                              "reads the season file), and the entries that are whole are written at the next try."))
        << text.toStdString();
    other->execute("ROLLBACK");
    EXPECT_FALSE(WriteLeftJournalRows(*db).blocksPlay());
    EXPECT_EQ(entries(), 0);
}

TEST(RowJournalOpening, TheSeasonsOpeningGivesItTheJournalAndWritesWhatARunLeftThere)
{
    TestDataFolder folder;
    const QString path = folder.addSeason("Journal", false);
    qint64 rowId = 0;
    {
        auto season = Database::open(path);
        season->dropTable("PostedRowsJournal"); // a season made before the journal
        UpgradeSeasonDatabase(*season);
        ASSERT_TRUE(season->tableExists("PostedRowsJournal"));
        season->execute("INSERT INTO ZOLTBatters (playerID, teamID, G) VALUES (7, 'BOS', 0)");
        rowId = season->lastInsertRowId();
        JournalClubRows(*season, "BOS", {{QStringLiteral("ZOLTBatters"), {"G"}, {{rowId, {12}}}}});
    }
    auto season = Database::open(path);
    UpgradeSeasonDatabase(*season);
    EXPECT_EQ(season->scalar("SELECT G FROM ZOLTBatters WHERE rowid = ?", {rowId}).toInt64(), 12);
    EXPECT_EQ(season->scalar("SELECT count(*) FROM PostedRowsJournal").toInt64(), 0);
}
