// The defensive eras table: its creation from "DefensiveEras.txt" and the file's reader.
#include "data/DefensiveErasFile.h"
#include "data/DefensiveErasSeed.h"
#include "data/schema/CommonSchema.h"
#include "platform/sys/Paths.h"
#include "support/TestDataFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The 254 items of one era as the file writes them. Band k runs from 10k to 10k + 9; the cell of
// chart number 10 in band 1 is left empty.
QStringList eraItems(int id, const QString& name)
{
    // Two leading items and 14 for a band (two range ends and six pairs of number and text) make 2
    // + 18 * 14 = 254. The name is quoted because it may hold a comma of its own.
    QStringList items = {QString::number(id), '"' + name + '"'};
    for (int band = 1; band <= DefensiveEraBands; ++band) {
        items << QString::number(band * 10) << QString::number(band * 10 + 9);
        // The number band * 100 + cell differs for each cell of the record, so a value stored in
        // the wrong field shows: band 18, cell 5 gives 1805.
        for (int cell = 0; cell < 6; ++cell) {
            items << QString::number(band * 100 + cell);
            items << (band == 1 && cell == 0 ? QStringLiteral("\"\"") : QStringLiteral("\"%1B\"").arg(cell + 1));
        }
    }
    return items;
}

// The members are built in order: the program and the path both need the folder. A test starts
// with a new folder and program, so no eras table is left from another test.
struct ErasTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    QString erasPath = folder.data08() + "/DefensiveEras.txt";

    // Truncating lets a test write the file again for its next case. A failed ASSERT here leaves
    // this helper only, not the test that called it.
    void writeEras(const QString& text)
    {
        QFile file(erasPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    QStringList storedNames()
    {
        QStringList names;
        // The rowid gives the order in which the rows were inserted, which is how the tests see
        // that file order was kept.
        auto rs = program->CommonDb->openRecordset("SELECT EraName FROM DefensiveEras ORDER BY rowid");
        for (; !rs.eof(); rs.moveNext())
            names << rs.field(0).toText();
        return names;
    }
};

} // namespace

TEST_F(ErasTest, AMissingTableIsCreatedAndFilledInFileOrder)
{
    // Era 3 stands before era 1, so rows sorted by id would fail the check on the names. The comma
    // in the first name checks that quoted text is not split.
    writeEras(eraItems(3, "Dead Ball, 1901-1919").join(',') + "\r\n" + eraItems(1, "Modern").join(',') + "\r\n");
    const auto result = CreateDefensiveErasTable(*program);
    EXPECT_EQ(result.outcome, ErasTableOutcome::Created) << result.error.toStdString();
    EXPECT_EQ(result.rows, 2);

    Database& db = *program->CommonDb;
    const TableDef stored = db.tableDef("DefensiveEras");
    const TableDef expected = defensiveErasTable();
    // This must stop the test on a mismatch, as the loop below uses the positions of the expected
    // table to index the stored one.
    ASSERT_EQ(stored.fieldCount(), 254);
    for (size_t i = 0; i < expected.fields.size(); ++i) {
        EXPECT_EQ(stored.fields[i].name, expected.fields[i].name) << i;
        EXPECT_EQ(stored.fields[i].type, expected.fields[i].type) << i;
        EXPECT_EQ(stored.fields[i].size, expected.fields[i].size) << i;
        EXPECT_TRUE(stored.fields[i].defaultValue.isNull()) << i;
    }
    // Band 18 follows the two leading fields and 17 bands of 14: 2 + 17 * 14 = 240, counted from
    // 0.
    EXPECT_EQ(stored.fields[240].name, "StartRange18");
    // No index also means no unique key on EraID, so two eras may share an id.
    EXPECT_EQ(
        db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'DefensiveEras'").toInt64(),
        0);

    EXPECT_EQ(storedNames(), QStringList({"Dead Ball, 1901-1919", "Modern"}));
    auto era = db.openRecordset("SELECT * FROM DefensiveEras WHERE EraID = 3");
    // The cell written as an empty quoted text comes back as one blank, not as empty text or Null.
    EXPECT_EQ(era["TenValue1"].toText(), " ");
    EXPECT_EQ(era["ElevenValue1"].toText(), "2B");
    EXPECT_EQ(era["FifteenColor18"].toLong(), 1805);
    EXPECT_EQ(era["EndRange18"].toByte(), 189);
}

TEST_F(ErasTest, LineEndsCarryNoMeaning)
{
    const QStringList first = eraItems(1, "One");
    const QStringList second = eraItems(2, "Two");
    // The first record runs over many lines, and the second starts on the line the first ends.
    QString text;
    for (qsizetype i = 0; i < first.size(); ++i)
        text += first[i] + (i % 7 == 6 ? ",\n" : ",");
    text += second.join(',') + "\n\n";
    writeEras(text);
    EXPECT_EQ(CreateDefensiveErasTable(*program).outcome, ErasTableOutcome::Created);
    EXPECT_EQ(storedNames(), QStringList({"One", "Two"}));

    // The broken-up file has to be read before the next write replaces it; its records are then
    // compared with those of the same items on a single line.
    const auto sameLine = readDefensiveErasFile(erasPath);
    writeEras(first.join(',') + ',' + second.join(','));
    const auto oneLine = readDefensiveErasFile(erasPath);
    EXPECT_EQ(oneLine.records, sameLine.records);
}

TEST_F(ErasTest, TwoErasWithOneIdBecomeTwoRows)
{
    writeEras(eraItems(5, "A").join(',') + "\n" + eraItems(5, "B").join(',') + "\n");
    EXPECT_EQ(CreateDefensiveErasTable(*program).outcome, ErasTableOutcome::Created);
    EXPECT_EQ(program->CommonDb->scalar("SELECT count(*) FROM DefensiveEras WHERE EraID = 5").toInt64(), 2);
}

TEST_F(ErasTest, AnExistingTableIsLeftAloneAndTheFileIsNotRead)
{
    // The table is made without rows, so a count still at 0 afterwards proves that the good file
    // beside it was not loaded.
    program->CommonDb->createTable(defensiveErasTable());
    writeEras(eraItems(1, "Modern").join(','));
    EXPECT_EQ(CreateDefensiveErasTable(*program).outcome, ErasTableOutcome::Existed);
    EXPECT_EQ(program->CommonDb->scalar("SELECT count(*) FROM DefensiveEras").toInt64(), 0);
}

TEST_F(ErasTest, AFaultyFileCreatesNoTable)
{
    // In a record, position 0 is the id, 2 the start of band 1, 4 its first number and 5 its first
    // text. Each of these three lists spoils one item and leaves the rest good.
    QStringList tooBig = eraItems(1, "Modern");
    tooBig[2] = "256"; // StartRange1 is a Byte
    QStringList longValue = eraItems(1, "Modern");
    longValue[5] = "\"12345\""; // TenValue1 holds four characters
    QStringList textForNumber = eraItems(1, "Modern");
    // Quotes make the item a text, which is refused in a number field even though its characters
    // form a number.
    textForNumber[0] = "\"1\"";
    const QString cases[] = {
        eraItems(1, "Modern").join(',') + ",2,\"Short\"", // ends inside a record
        tooBig.join(','),
        longValue.join(','),
        textForNumber.join(','),
        eraItems(1, "Modern").join(',').replace("\"Modern\"", "\"Modern"),
        QString(), // no era: an empty table would keep a good file from being read again
        QStringLiteral(" \n\n"),
    };
    // The cases share one database. A table left by one of them would make the next end as
    // Existed, so the check that none exists also keeps the cases independent.
    for (const auto& text : cases) {
        writeEras(text);
        const auto result = CreateDefensiveErasTable(*program);
        EXPECT_EQ(result.outcome, ErasTableOutcome::NotSeeded) << text.left(40).toStdString();
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(program->CommonDb->tableExists("DefensiveEras"));
    }
    QFile::remove(erasPath);
    EXPECT_EQ(CreateDefensiveErasTable(*program).outcome, ErasTableOutcome::NotSeeded);
    // A file that gives no table is reported through the result alone; showing a message is left
    // to the caller.
    EXPECT_TRUE(folder.fakes.messages->shown.empty());
}

TEST_F(ErasTest, AnotherDatabaseErrorStopsWithAMessage)
{
    // The file is good, so the closed database is the only thing that can fail, and the outcome is
    // Failed with a message instead of a silent NotSeeded.
    writeEras(eraItems(1, "Modern").join(','));
    program->CommonDb->close();
    EXPECT_EQ(CreateDefensiveErasTable(*program).outcome, ErasTableOutcome::Failed);
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(folder.fakes.messages->last().text.startsWith("Run Time Error Occurred - Contact Tarquel\n"
                                                              "Module1, CreateDefensiveErasTableRuntime Error:  "));
}

TEST(ShippedEras, TheErasFileTheProgramShipsReadsWhole)
{
    const auto file = readDefensiveErasFile(programFolder() + "/datafolder/DATA08/DefensiveEras.txt");
    EXPECT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    EXPECT_FALSE(file.records.empty());
}
