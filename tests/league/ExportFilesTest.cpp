// The ballpark and year-effect export files: what each record holds, and reading them back.
#include "league/seasons/ExportFiles.h"
#include "SeasonsRig.h"
#include "league/seasons/ExportLayouts.h"
#include "support/SeasonBuilder.h"

#include <gtest/gtest.h>

namespace {

// The season's database holds the teams and leagues, and the common database the parks and eras
// they point at. The export needs both, so the fixture opens the season before each test and looks
// up IDs in the common one by name.
struct ExportFilesTest : ::testing::Test, SeasonsRig {
    std::unique_ptr<Database> season;

    void SetUp() override { season = Database::open(folder.addSeason("Export", false)); }
    qint64 parkId(const QString& stadium)
    {
        return common().scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ?", {stadium}).toInt64();
    }
    qint64 eraId(const QString& name)
    {
        return common().scalar("SELECT EraId FROM ZOLTYears WHERE EraName = ?", {name}).toInt64();
    }
};

// The reader gives an empty result at the end of the text, which ends the loop. A malformed record
// throws instead, so it fails the test and cannot pass for a shorter list.
std::vector<std::vector<ExportItem>> records(const QString& text)
{
    std::vector<std::vector<ExportItem>> all;
    ExportRecordReader reader(text);
    while (auto items = reader.next())
        all.push_back(*items);
    return all;
}

} // namespace

// The teams are added as CHA, BOS, ATL and must come out as ATL, BOS, CHA. An ID that no park has,
// 999, gives the same record as ID 0.
TEST_F(ExportFilesTest, BallparkRecordPerTeamInTeamOrder)
{
    SeasonBuilder builder(*season);
    const qint64 monster = parkId("Monster Wall Park");
    builder.addTeam("CHA", "Chicago", {{"ParkID", 999}}); // names no park
    builder.addTeam("BOS", "Boston", {{"ParkID", monster}});
    builder.addTeam("ATL", "Atlanta", {{"ParkID", 0}});
    // The file's name is in lower case while the record is expected to say MonsterWallPark.JPG:
    // the picture is found without regard to case, but the name is not taken from the disk.
    writeFile(folder.path() + "/Ballpark Images/monsterwallpark.jpg", "picture");

    const QString text = WriteBallparkExport(*season, common(), folder.path());
    EXPECT_TRUE(text.endsWith("\r\n"));
    const auto all = records(text);
    ASSERT_EQ(all.size(), 3u);
    for (const auto& record : all)
        EXPECT_EQ(record.size(), 112u);
    // ATL and CHA: the record of no park.
    for (size_t k : {0u, 2u}) {
        EXPECT_EQ(all[k][0].text, "0");
        EXPECT_EQ(all[k][1].text, " ");
        EXPECT_TRUE(all[k][1].quoted);
        EXPECT_EQ(all[k][4].text, "0");
    }
    const auto& boston = all[1];
    EXPECT_EQ(boston[0].text, QString::number(monster));
    EXPECT_EQ(boston[1].text, "Monster Wall Park");
    EXPECT_EQ(boston[2].text, "Boston, Massachusetts");
    EXPECT_EQ(boston[4].text, "1985");
    // Real numbers are compared after reading them back, so the test does not depend on how their
    // digits are written.
    EXPECT_EQ(readExportItem(boston[10], ItemKind::Double).toDouble(), 1.06);
    EXPECT_EQ(readExportItem(boston[15], ItemKind::Double).toDouble(), 0.243190668);
    EXPECT_EQ(boston[83].text, "MonsterWallPark.JPG");

    // Without the picture on disk the name is left out.
    QFile::remove(folder.path() + "/Ballpark Images/monsterwallpark.jpg");
    EXPECT_EQ(records(WriteBallparkExport(*season, common(), folder.path()))[1][83].text, "");
}

TEST_F(ExportFilesTest, TextsWithCommasAndQuotesReadBackWhole)
{
    common().execute("UPDATE ZOLTBallparks SET Stadium = ? WHERE Stadium = 'Neutral Park'", {"Park, \"The Yard\""});
    SeasonBuilder(*season).addTeam("NEU", "Neutral", {{"ParkID", parkId("Park, \"The Yard\"")}});
    const auto all = records(WriteBallparkExport(*season, common(), folder.path()));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0][1].text, "Park, \"The Yard\"");
    // The full count of items shows that the comma inside the quoted name did not split it in two.
    EXPECT_EQ(all[0].size(), 112u);
}

// Leagues 1 and 2 share an era and league 3 has none. They are added out of order, so the blank
// record coming last shows that the records follow lgIdx.
TEST_F(ExportFilesTest, YearEffectRecordPerLeagueWithTheTag)
{
    SeasonBuilder builder(*season);
    builder.addLeague(1, "American", "AL");
    builder.addLeague(3, "Federal", "FL");
    builder.addLeague(2, "National", "NL");
    const qint64 baseline = eraId("All Seasons Average");
    season->execute("UPDATE Leagues SET EraID = ? WHERE lgIdx IN (1, 2)", {baseline});
    // Year effects are written just when this is 0, as the last step of the test shows by setting
    // it to 1.
    season->execute("UPDATE LeagueRules SET DefChartEraID = 0");

    const auto all = records(WriteYearEffectExport(*season, common()));
    ASSERT_EQ(all.size(), 3u);
    for (const auto& record : all) {
        ASSERT_EQ(record.size(), 126u);
        EXPECT_EQ(record[0].text, "2008173");
        EXPECT_EQ(record[45].text, record[114].text); // SHRate twice
    }
    EXPECT_EQ(all[0][1].text, QString::number(baseline));
    EXPECT_EQ(all[0][2].text, "All Seasons Average");
    EXPECT_EQ(all[0][3].text, "1871");
    EXPECT_EQ(readExportItem(all[0][4], ItemKind::Double).toDouble(), 0.892517389); // PAFactor
    EXPECT_EQ(all[0][124].text, "1871"); // EraRangeStart
    // Two leagues of one era each get a complete record of it, alike in every item.
    for (size_t i = 0; i < all[0].size(); ++i)
        EXPECT_EQ(all[0][i].text, all[1][i].text) << i;
    EXPECT_EQ(all[2][1].text, "0");
    EXPECT_EQ(all[2][2].text, " ");
    EXPECT_EQ(all[2][3].text, "0");

    // A season on the defensive-era charts writes no year effects.
    season->execute("UPDATE LeagueRules SET DefChartEraID = 1");
    EXPECT_TRUE(WriteYearEffectExport(*season, common()).isEmpty());
}

TEST(ExportItems, NumbersReadBackExactlyAndWrongKindsAreRefused)
{
    // The values are compared exactly, without a tolerance, so the writer has to give enough
    // digits for numbers such as 1.0 / 3 to come back as the same double.
    for (double value : {0.1, 1.0 / 3, 1e-05, -2.5, 123456789.125, 0.0}) {
        ExportRecordWriter writer;
        writer.number(value);
        const auto items = ExportRecordReader(writer.line()).next();
        ASSERT_TRUE(items);
        EXPECT_EQ(readExportItem(items->front(), ItemKind::Double).toDouble(), value);
    }
    // The pair 32767 and 32768 marks the upper end of a 16-bit Integer, which a Long goes beyond.
    // Quotes make an item text, so "12" in quotes is no number, and 1e999 is too large for a
    // double. An empty item is accepted.
    const struct {
        const char* line;
        ItemKind kind;
        bool readable;
    } cases[] = {
        {".5", ItemKind::Double, true},
        {"1.5E-05", ItemKind::Double, true},
        {"32767", ItemKind::Integer, true},
        {"32768", ItemKind::Integer, false},
        {"32768", ItemKind::Long, true},
        {"\"12\"", ItemKind::Integer, false},
        {"abc", ItemKind::Double, false},
        {"nan", ItemKind::Double, false},
        {"-inf", ItemKind::Double, false},
        {"1e999", ItemKind::Double, false},
        {"1.5", ItemKind::Long, false},
        {"", ItemKind::Integer, true},
    };
    for (const auto& c : cases) {
        // The second item keeps the line from being empty in the last case, where the item under
        // test has no characters but must still be read as an item.
        const auto items = ExportRecordReader(QString::fromLatin1(c.line) + ",x").next();
        ASSERT_TRUE(items);
        bool read = true;
        try {
            readExportItem(items->front(), c.kind);
        } catch (const ExportFormatError&) {
            read = false;
        }
        EXPECT_EQ(read, c.readable) << c.line;
    }
    // A quote that is still open at the end of the text is refused by next itself, before any item
    // is read as a kind.
    EXPECT_THROW(ExportRecordReader("\"open,1\r\n").next(), ExportFormatError);
}
