// The journal of rows committed with a game and written into their tables later.
#include "data/schema/RowJournal.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RowJournalTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::create(dir.filePath("journal.mdb"));

    void SetUp() override
    {
        db->execute("CREATE TABLE ZOLTBatters (G INTEGER, Avg REAL, \"2B\" INTEGER, InjuryDate TEXT)");
        for (int i = 0; i < 3; ++i)
            db->execute("INSERT INTO ZOLTBatters VALUES (0, 0, 0, '0')");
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

    EXPECT_TRUE(WriteJournalledRows(*db));
    EXPECT_EQ(rows().toStdString(),
        "1 integer:4 real:0.2 integer:2 0\n2 integer:1 real:0.5 null: 06/01/1985\n3 integer:1 real:1.0 integer:0 0");
    EXPECT_EQ(entries(), 0);
    EXPECT_FALSE(WriteJournalledRows(*db));

    // Whole values: written again, they leave the rows as they are.
    const QString written = rows();
    JournalClubRows(*db, "BOS", {players({{1, {4, 0.2, 2, "0"}}})});
    EXPECT_TRUE(WriteJournalledRows(*db));
    EXPECT_EQ(rows(), written);
    EXPECT_NE(rows(), before);

    // An empty list takes the club out.
    JournalClubRows(*db, "NYA", {players({{2, {9, 0.0, 0, "0"}}})});
    JournalClubRows(*db, "NYA", {});
    EXPECT_FALSE(WriteJournalledRows(*db));
}

TEST_F(RowJournalTest, ADamagedEntryOrAMissingTableWritesNothingAndKeepsTheJournal)
{
    JournalClubRows(*db, "BOS", {players({{1, {3, 0.25, 1, "0"}}})});
    db->execute("INSERT INTO PostedRowsJournal VALUES ('ZZZ', x'0000000102')");
    const QString before = rows();
    EXPECT_THROW(WriteJournalledRows(*db), DbError);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(entries(), 2);

    db->execute("DELETE FROM PostedRowsJournal WHERE Club = 'ZZZ'");
    JournalClubRows(*db, "NYA", {{QStringLiteral("Gone"), {"G"}, {{1, {1}}}}});
    EXPECT_THROW(WriteJournalledRows(*db), DbError);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(entries(), 2);

    // A table that is there but no posting writes: the journal writes into nothing else.
    db->execute("DELETE FROM PostedRowsJournal WHERE Club = 'NYA'");
    db->execute("CREATE TABLE Other (G INTEGER)");
    db->execute("INSERT INTO Other VALUES (0)");
    JournalClubRows(*db, "NYA", {{QStringLiteral("Other"), {"G"}, {{1, {1}}}}});
    EXPECT_THROW(WriteJournalledRows(*db), DbError);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(db->scalar("SELECT G FROM Other").toInt64(), 0);

    // A posted table's rowid, or a column it lacks, is no column the journal writes.
    for (const char* column : {"rowid", "Missing"}) {
        SCOPED_TRACE(column);
        JournalClubRows(*db, "NYA", {{QStringLiteral("ZOLTBatters"), {"G", column}, {{1, {5, 3}}}}});
        EXPECT_THROW(WriteJournalledRows(*db), DbError);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(entries(), 2);
    }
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
