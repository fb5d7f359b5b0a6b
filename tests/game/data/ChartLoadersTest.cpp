// The common chart loaders against the shipped tables and against the edge cases of the tables.
#include "game/data/ChartLoaders.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"
#include "vocabulary/ChartNumbers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Colours as the charts store them, with red in the lowest byte: 255 is 0x0000FF, 65280 is
// 0x00FF00 and 16711680 is 0xFF0000. Read in the usual RRGGBB order, red and blue would be
// swapped.
constexpr std::int32_t Green = 65280;
constexpr std::int32_t Red = 255;
constexpr std::int32_t Blue = 16711680;

// The table's fields but its order counter, for copying rows.
QString fieldsToCopy(Database& db, const QString& table)
{
    // ChartRowID is left out so that an inserted copy gets a counter value of its own instead of
    // repeating that of its source row.
    QStringList fields;
    for (const auto& field : db.tableDef(table).fields)
        if (field.name != "ChartRowID")
            fields << quoteIdentifier(field.name);
    return fields.join(", ");
}

// Adds a copy of a stored row at the end of the table.
void copyRow(Database& db, const QString& table, int rowId)
{
    // The one list names both the columns written and the columns read, so each value lands in the
    // field it came from whatever the order of the table.
    const QString list = fieldsToCopy(db, table);
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE ChartRowID = ?").arg(table, list), {rowId});
}

// The weight out of 216 of the cells of a row that pass the test.
template <typename Record, typename Test> int weightOf(const Record& record, Test test)
{
    // Cells 1 to 30 belong to the chart numbers 10 to 39, hence k + 9. Cells do not count equally:
    // each adds the weight of its number.
    int weight = 0;
    for (int k = 1; k <= 30; ++k)
        if (test(record.Roll[k], record.RollColor[k]))
            weight += chartNumberWeight(k + 9);
    return weight;
}

// The text is ignored; the parameter is there so that this test and buntSucceeds both fit
// weightOf.
bool isGreen(const QString&, std::int32_t colour)
{
    return colour == Green;
}

// A bunt moves the runners up on a sacrifice, a hit, a fielder's choice or an error.
bool buntSucceeds(const QString& text, std::int32_t colour)
{
    // The text alone does not decide: an SH in a red or blue cell is no success.
    return colour != Red && colour != Blue && QStringList{"SH", "1", "FC", "E"}.contains(text);
}

class ChartLoaders : public ::testing::Test {
protected:
    void SetUp() override { program = folder.makeProgram(); }

    // For tests that read the tables unchanged. Tests that alter a table make their change first
    // and then call just the loader concerned.
    void loadAll()
    {
        LoadMgrDecChart(db(), data());
        LoadBuntChart(db(), data());
        LoadStolenBaseChart(db(), data());
        LoadErrorRatingChart(db(), data());
        LoadFieldingChart(db(), data());
        LoadYellowXChartInjuries(db(), data());
        LoadYellowXChartBasic(db(), data());
    }

    GameDataState& data() { return program->gameData; }
    Database& db() { return *program->CommonDb; }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(ChartLoaders, ShippedChartsLoadTheirRowsInOrder)
{
    loadAll();
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(data().MgrDecChart[r].RunRating, QString::number(r - 1));
    const char* bunts[4][2] = {{"S", "A"}, {"S", "B"}, {"Z", "A"}, {"Z", "B"}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(data().BuntChart[r].BuntType, bunts[r - 1][0]);
        EXPECT_EQ(data().BuntChart[r].BuntRating, bunts[r - 1][1]);
    }
    const char* bases[] = {"2", "3", "H"};
    for (int r = 1; r <= 18; ++r) {
        // Six ratings for each base: row 8 gives 7 / 6 = 1, base 3, and 7 % 6 = 1, rating 1.
        EXPECT_EQ(data().StolenBaseChart[r].SBType, bases[(r - 1) / 6]);
        EXPECT_EQ(data().StolenBaseChart[r].RunRating, QString::number((r - 1) % 6));
    }
    // I, O and Q are missing, which makes 23 letters and puts J in row 9 and V in row 19.
    const QString letters = "ABCDEFGHJKLMNPRSTUVWXYZ";
    for (int r = 1; r <= 23; ++r)
        EXPECT_EQ(data().ErrorRatingChart[r].ErrorRating, letters.mid(r - 1, 1));
    EXPECT_EQ(data().FieldingChart[1].FieldingPlay, "Ground Ball");
    EXPECT_EQ(data().FieldingChart[7].FieldingPlay, "Error");
    EXPECT_EQ(data().YellowXInjuriesChart[2].YellowXRow, "Injury Position");
    EXPECT_FALSE(data().YellowXRoll[1].isEmpty());
}

// The expected chance is worked out again from the loaded cells of the same row, so cells and
// SuccessChance must agree: green cells weighing 108 ask for 108 / 216 = 0.5.
TEST_F(ChartLoaders, SuccessChanceIsTheWeightOfTheSuccessfulCells)
{
    loadAll();
    for (int r = 1; r <= 6; ++r)
        EXPECT_DOUBLE_EQ(data().MgrDecChart[r].SuccessChance, weightOf(data().MgrDecChart[r], isGreen) / 216.0)
            << "manager decision row " << r;
    for (int r = 1; r <= 4; ++r)
        EXPECT_DOUBLE_EQ(data().BuntChart[r].SuccessChance, weightOf(data().BuntChart[r], buntSucceeds) / 216.0)
            << "bunt row " << r;
    for (int r = 1; r <= 18; ++r)
        EXPECT_DOUBLE_EQ(data().StolenBaseChart[r].SuccessChance, weightOf(data().StolenBaseChart[r], isGreen) / 216.0)
            << "steal row " << r;
}

TEST_F(ChartLoaders, ShippedRatesRiseWithTheRatingsAndStayBelievable)
{
    loadAll();
    const auto& steal = data().StolenBaseChart;
    EXPECT_NEAR(steal[1].SuccessChance, 0.43, 0.02);
    EXPECT_NEAR(steal[6].SuccessChance, 0.83, 0.02);
    for (int rating = 0; rating <= 5; ++rating) {
        // Each row is compared with the one before it. Rating 0 is skipped because the row before
        // it belongs to another base, or is row 0, which no rating uses.
        if (rating > 0)
            for (int base = 0; base < 3; ++base)
                EXPECT_GT(steal[base * 6 + rating + 1].SuccessChance, steal[base * 6 + rating].SuccessChance);
        // Rows 1, 7 and 13 start the blocks for second, third and home, so equal offsets compare
        // equal ratings: third is harder than second, and home harder than third by more than 0.2.
        EXPECT_LT(steal[7 + rating].SuccessChance, steal[1 + rating].SuccessChance);
        EXPECT_LT(steal[13 + rating].SuccessChance, steal[7 + rating].SuccessChance - 0.2);
    }
    EXPECT_NEAR(data().MgrDecChart[1].SuccessChance, 0.50, 0.02);
    EXPECT_NEAR(data().MgrDecChart[6].SuccessChance, 0.90, 0.02);
    for (int r = 2; r <= 6; ++r)
        EXPECT_GT(data().MgrDecChart[r].SuccessChance, data().MgrDecChart[r - 1].SuccessChance);
    const auto& bunt = data().BuntChart;
    EXPECT_NEAR(bunt[1].SuccessChance, 0.75, 0.02);
    EXPECT_NEAR(bunt[2].SuccessChance, 0.60, 0.02);
    // Rows 3 and 4 are the Z bunts with the ratings A and B, so each is set against the S row of
    // the same rating.
    EXPECT_LT(bunt[3].SuccessChance, bunt[1].SuccessChance);
    EXPECT_LT(bunt[4].SuccessChance, bunt[2].SuccessChance);
    // A missed bunt settles nothing on a sacrifice, so those rows carry no blue cell.
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(weightOf(bunt[r], [](const QString&, std::int32_t c) { return c == Blue; }), 0);
}

TEST_F(ChartLoaders, ErrorColumnsMakeSureHandsSafeAndPoorOnesErr)
{
    loadAll();
    // Chances out of 36 for columns 1 to 5; index 0 is unused. The sum of the columns that are not
    // green is compared. For V it must be 27, which is 36 - 9, so column 3 alone is green.
    const int columnChances[6] = {0, 12, 11, 9, 3, 1};
    // Below any possible sum, so the first row passes even with 0. Later rows may equal the row
    // before but not fall under it.
    int previous = -1;
    for (int r = 1; r <= 23; ++r) {
        int stands = 0;
        for (int column = 1; column <= 5; ++column)
            if (data().ErrorRatingChart[r].RollColor[column] != Green)
                stands += columnChances[column];
        EXPECT_GE(stands, previous) << data().ErrorRatingChart[r].ErrorRating.toStdString();
        previous = stands;
        if (r == 1)
            EXPECT_LE(stands, 1);
        if (r == 19)
            EXPECT_EQ(stands, 27) << "V, the league's average fielder";
        if (r == 23)
            EXPECT_GE(stands, 35);
    }
}

TEST_F(ChartLoaders, FieldingChartSendsGroundersToTheInfieldAndFliesOutside)
{
    loadAll();
    // Adds the weights of the cells in one row that name one of the given positions. A result of
    // 216 means the whole row, and the bound of 150 is a little over two thirds of it.
    const auto share = [&](int row, QStringList positions) {
        int weight = 0;
        for (int k = 1; k <= 30; ++k)
            if (positions.contains(data().FieldingChart[row].Roll[k]))
                weight += chartNumberWeight(k + 9);
        return weight;
    };
    EXPECT_GE(share(1, {"SS", "2B", "3B", "IM", "IC"}), 150);
    EXPECT_GE(share(2, {"LF", "CF", "RF", "OF"}), 150);
    EXPECT_EQ(share(6, {"LF", "CF", "RF", "OF"}), 216);
    const QStringList vocabulary = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "IC", "IM", "OF"};
    for (int r = 1; r <= 7; ++r)
        for (int k = 1; k <= 30; ++k)
            EXPECT_TRUE(vocabulary.contains(data().FieldingChart[r].Roll[k])) << r << "/" << k;
}

TEST_F(ChartLoaders, YellowXCellsStayInTheirVocabulary)
{
    loadAll();
    for (int k = 1; k <= 30; ++k) {
        EXPECT_TRUE(QStringList({"WP", "PB", "BK", "H", ""}).contains(data().YellowXRoll[k]));
        EXPECT_TRUE(QStringList({"WP", "PB", "BK", "H", "I", ""}).contains(data().YellowXInjuriesChart[1].Roll[k]));
        const auto& days = data().YellowXInjuriesChart[3];
        // Blue cells of this row are exempt from being numbers. For the others the flag from toInt
        // matters, since a text that is no number also yields 0, which would pass the range check.
        if (days.RollColor[k] != Blue) {
            bool number = false;
            const int value = days.Roll[k].toInt(&number);
            EXPECT_TRUE(number && value >= 0 && value <= 255) << days.Roll[k].toStdString();
        }
    }
}

TEST_F(ChartLoaders, ASeventhManagerDecisionRowFailsAfterTheSixth)
{
    // Nothing was loaded earlier in this test, so finding x5 in row 6 afterwards shows that the
    // failing load had stored its six rows before it threw, and that they are not taken back.
    db().execute("UPDATE ZOLTMgrDecChart SET RunRating = 'x' || RunRating WHERE ChartRowID = 6");
    copyRow(db(), "ZOLTMgrDecChart", 1);
    EXPECT_THROW(LoadMgrDecChart(db(), data()), DbError);
    EXPECT_EQ(data().MgrDecChart[1].RunRating, "0");
    EXPECT_EQ(data().MgrDecChart[6].RunRating, "x5");
}

TEST_F(ChartLoaders, AShortOrEmptyTableLeavesTheOtherRowsAsTheyWere)
{
    LoadStolenBaseChart(db(), data());
    // This value exists only in memory. The loader writes the rows it finds and does not clear the
    // rest, so it must survive the second load, while the change to row 17 proves that this load
    // ran.
    data().StolenBaseChart[18].RunRating = "kept";
    db().execute("DELETE FROM ZOLTStolenBaseChart WHERE ChartRowID = 18");
    db().execute("UPDATE ZOLTStolenBaseChart SET RunRating = 'new' WHERE ChartRowID = 17");
    LoadStolenBaseChart(db(), data());
    EXPECT_EQ(data().StolenBaseChart[17].RunRating, "new");
    EXPECT_EQ(data().StolenBaseChart[18].RunRating, "kept");

    LoadBuntChart(db(), data());
    db().execute("DELETE FROM ZOLTBuntChart");
    // An empty table is no error for this loader: it returns without throwing and leaves the chart
    // untouched.
    data().BuntChart[2].BuntRating = "held";
    LoadBuntChart(db(), data());
    EXPECT_EQ(data().BuntChart[2].BuntRating, "held");
}

TEST_F(ChartLoaders, ANullCellFailsWhereAnEmptyTextLoads)
{
    // Roll10 is the first cell and loads at index 1.
    db().execute("UPDATE ZOLTMgrDecChart SET Roll10 = '', Roll10Color = 65280 WHERE ChartRowID = 2");
    LoadMgrDecChart(db(), data());
    EXPECT_EQ(data().MgrDecChart[2].Roll[1], "");
    EXPECT_EQ(data().MgrDecChart[2].RollColor[1], Green);
    db().execute("UPDATE ZOLTMgrDecChart SET Roll10 = NULL WHERE ChartRowID = 2");
    EXPECT_THROW(LoadMgrDecChart(db(), data()), DbError);
    // The cell gets its empty text back, so that this failure is due to the NULL SuccessChance
    // alone.
    db().execute("UPDATE ZOLTMgrDecChart SET Roll10 = '', SuccessChance = NULL WHERE ChartRowID = 2");
    EXPECT_THROW(LoadMgrDecChart(db(), data()), DbError);
}

TEST_F(ChartLoaders, ErrorRatingsStoredOutOfOrderLoadInLetterOrder)
{
    // The rows take a detour through a second table so that they can be inserted again from Z to
    // A, with new counters in that order.
    db().execute("CREATE TABLE Shuffled AS SELECT * FROM ZOLTErrorRating ORDER BY ErrorRating DESC");
    db().execute("DELETE FROM ZOLTErrorRating");
    const QString fields = fieldsToCopy(db(), "ZOLTErrorRating");
    db().execute(QStringLiteral("INSERT INTO ZOLTErrorRating (%1) SELECT %1 FROM Shuffled ORDER BY ErrorRating DESC")
                     .arg(fields));
    // Guards the setup: if the first stored row were still A, the loader could pass without
    // sorting.
    ASSERT_EQ(db().scalar("SELECT ErrorRating FROM ZOLTErrorRating ORDER BY ChartRowID").toText(), "Z");
    LoadErrorRatingChart(db(), data());
    const struct {
        int row;
        const char* letter;
    } cases[] = {{1, "A"}, {9, "J"}, {14, "P"}, {19, "V"}, {23, "Z"}};
    for (auto c : cases)
        EXPECT_EQ(data().ErrorRatingChart[c.row].ErrorRating, c.letter);
}

TEST_F(ChartLoaders, YellowXBasicLoadsTheFirstRowAndNeedsOne)
{
    db().execute("UPDATE ZOLTYellowXChartBasic SET Roll20 = 'WP'");
    // The copy becomes row 2 and then gets a different text, so that reading the wrong row would
    // show. Roll20 is index 11, which is 20 - 9.
    copyRow(db(), "ZOLTYellowXChartBasic", 1);
    db().execute("UPDATE ZOLTYellowXChartBasic SET Roll20 = 'PB' WHERE ChartRowID = 2");
    LoadYellowXChartBasic(db(), data());
    EXPECT_EQ(data().YellowXRoll[11], "WP");
    db().execute("DELETE FROM ZOLTYellowXChartBasic");
    EXPECT_THROW(LoadYellowXChartBasic(db(), data()), DbError);
    // The failed load stores nothing, so the text from the load before is still there.
    EXPECT_EQ(data().YellowXRoll[11], "WP");
}

TEST_F(ChartLoaders, ARunRatingStoredAsANumberLoadsAsItsText)
{
    // A table whose RunRating is a number field: its rows hold numbers, not digits as text.
    TableDef def = db().tableDef("ZOLTMgrDecChart");
    for (auto& field : def.fields)
        if (field.name == "RunRating")
            field.type = FieldType::Integer;
    // The old table has to give up its name before the new one can be created. The copy with
    // SELECT * relies on both having the same column order, which holds because the definition was
    // taken from the old table.
    db().execute("ALTER TABLE ZOLTMgrDecChart RENAME TO TextRatings");
    db().createTable(def);
    db().execute("INSERT INTO ZOLTMgrDecChart SELECT * FROM TextRatings");
    // Makes sure the rating really is stored as an integer; otherwise the checks below would only
    // repeat the case of a text field.
    ASSERT_EQ(db().scalar("SELECT typeof(RunRating) FROM ZOLTMgrDecChart WHERE ChartRowID = 4").toText(), "integer");
    LoadMgrDecChart(db(), data());
    EXPECT_EQ(data().MgrDecChart[4].RunRating, "3");
    EXPECT_EQ(data().MgrDecChart[1].RunRating, "0");
}

TEST_F(ChartLoaders, MoreThan255RowsFailBeforeAnythingIsStored)
{
    // The copies alone already pass the limit of 255.
    for (int i = 0; i < 256; ++i)
        copyRow(db(), "ZOLTYellowXChartBasic", 1);
    // This loader uses only the first row, yet the row count must stop it before that row is
    // stored. The manager decision loader differs: it keeps the rows stored before its failure.
    data().YellowXRoll[1] = "before";
    EXPECT_THROW(LoadYellowXChartBasic(db(), data()), DbError);
    EXPECT_EQ(data().YellowXRoll[1], "before");
}
