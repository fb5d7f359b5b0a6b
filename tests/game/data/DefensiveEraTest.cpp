// The shipped defensive eras and the era load.
#include "game/data/DefensiveEra.h"
#include "data/DefensiveErasFile.h"
#include "data/schema/CommonSchema.h"
#include "platform/sys/Paths.h"
#include "support/TestDataFolder.h"
#include "vocabulary/ChartNumbers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Checks the shipped defensive eras at two stages. One test reads the era file directly and checks
// the shape of every record. The fixture copies the same records into a table of the common
// database, from which its tests load eras by id into the program's game data. That table must be
// filled before a load, since the load reads the database and not the file.
QString shippedErasFile()
{
    return programFolder() + "/datafolder/DATA08/DefensiveEras.txt";
}

class DefensiveEra : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        db().createTable(defensiveErasTable());
        const auto file = readDefensiveErasFile(shippedErasFile());
        // A fatal failure in SetUp keeps the test body from running, so an unreadable file shows
        // up here and not as a string of failed loads.
        ASSERT_EQ(file.error, "");
        QStringList fields;
        QStringList marks;
        // Column names and placeholders are both built from the table's own field list. The values
        // of a record bind by position, so the file must hold its values in the order of the
        // schema.
        for (const auto& field : defensiveErasTable().fields) {
            fields << quoteIdentifier(field.name);
            marks << "?";
        }
        for (const auto& record : file.records)
            db().execute(
                QStringLiteral("INSERT INTO DefensiveEras (%1) VALUES (%2)").arg(fields.join(","), marks.join(",")),
                record);
    }
    Database& db() { return *program->CommonDb; }
    GameDataState& data() { return program->gameData; }
    // As a game start uses it: an era not found leaves none.
    bool load(std::int16_t id)
    {
        const auto era = LoadDefensiveEra(db(), id);
        // Assigns only the DefensiveEraData part of the game data and leaves the rest of it alone.
        // Without an era the default values are written, so nothing of an earlier load stays
        // behind.
        static_cast<DefensiveEraData&>(data()) = era.value_or(DefensiveEraData{});
        return era.has_value();
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

} // namespace

TEST(DefensiveErasFile, ShippedErasCoverEveryTotalAndGiveStrongerDefencesMoreOuts)
{
    const auto file = readDefensiveErasFile(shippedErasFile());
    ASSERT_EQ(file.error, "");
    ASSERT_GE(file.records.size(), 5u);
    QList<qint64> ids;
    for (const auto& record : file.records) {
        // An id, a name and 18 bands of 14 values: 2 + 18 * 14 = 254. The indexes used below rely
        // on this size.
        ASSERT_EQ(record.size(), 254u);
        ids << record[0].toInt64();
        int nextTotal = 0;
        int previousOuts = -1;
        for (int band = 0; band < 18; ++band) {
            // A band holds its first total, its last total and six pairs of colour and text. Band
            // 0 starts at 2; band 17 starts at 240 and its last text is at 240 + 3 + 10 = 253.
            const int base = 2 + band * 14;
            EXPECT_EQ(record[size_t(base)].toInt64(), nextTotal) << "bands follow one another";
            // The next band must start one above this band's end, which rules out both gaps and
            // overlaps between the totals.
            nextTotal = int(record[size_t(base + 1)].toInt64()) + 1;
            int outs = 0;
            for (int cell = 0; cell < 6; ++cell) {
                const qint64 colour = record[size_t(base + 2 + cell * 2)].toInt64();
                const QString text = record[size_t(base + 3 + cell * 2)].toText();
                EXPECT_TRUE(QStringList({" ", "G", "F", "E", "1+"}).contains(text)) << text.toStdString();
                // The six cells stand for chart numbers 10 to 15. A cell coloured 255 counts as an
                // out with the weight of its number, so bands are compared by likelihood and not
                // by the number of cells.
                if (colour == 255)
                    outs += chartNumberWeight(10 + cell);
            }
            EXPECT_GE(outs, previousOuts) << record[1].toText().toStdString() << " band " << band + 1;
            previousOuts = outs;
        }
        EXPECT_EQ(nextTotal, 256) << "the last band ends at 255";
    }
    // A set drops duplicates, so the sizes differ as soon as two records share an id.
    EXPECT_EQ(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size()) << "EraIDs are unique";
}

TEST_F(DefensiveEra, AnEraLoadsItsNameAndAllBands)
{
    ASSERT_TRUE(load(5));
    EXPECT_EQ(data().DefEraName, "Dead Ball Era (1901 - 1919)");
    // The band arrays are used from 1 to 18; the first band starts at total 0 and the last ends at
    // 255.
    EXPECT_EQ(data().DefEraStartRange[1], 0);
    EXPECT_EQ(data().DefEraEndRange[18], 255);
    const QStringList firstBand = {data().DefEraTenValue[1], data().DefEraElevenValue[1], data().DefEraTwelveValue[1],
        data().DefEraThirteenValue[1], data().DefEraFourteenValue[1], data().DefEraFifteenValue[1]};
    EXPECT_TRUE(firstBand.contains("E")) << "the poor fielding of the time";
    ASSERT_TRUE(load(1));
    EXPECT_EQ(data().DefEraName, "Modern Era (1994 - today)");
    EXPECT_EQ(data().DefEraTenValue[1], "G");
    EXPECT_EQ(data().DefEraTenColor[1], 255);
    EXPECT_TRUE(folder.fakes.messages->shown.empty());
}

TEST_F(DefensiveEra, AMissingOrDoubledEraLeavesNothingOfTheLast)
{
    ASSERT_TRUE(load(1));
    EXPECT_FALSE(load(0));
    EXPECT_TRUE(folder.fakes.messages->shown.empty()) << "the caller shows the message";
    EXPECT_EQ(DefensiveEraNotFound.text, "Error reading Defensive Era data - contact Tarquel");
    EXPECT_EQ(DefensiveEraNotFound.title, "ZOLT Defensive Eras");
    EXPECT_EQ(data().DefEraName, "");
    EXPECT_EQ(data().DefEraEndRange[18], 0);

    // Era 3 takes the id of era 2, so the id no longer picks out one row. The load must refuse it
    // just as it refuses a missing era.
    db().execute("UPDATE DefensiveEras SET EraID = 2 WHERE EraID = 3");
    EXPECT_FALSE(load(2));
}
