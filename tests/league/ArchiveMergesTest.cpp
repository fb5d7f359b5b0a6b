// Merging an archive's ballparks and year effects into the common database.
#include "league/seasons/ArchiveMerges.h"
#include "SeasonsRig.h"
#include "league/seasons/ExportFiles.h"
#include "league/seasons/ExportLayouts.h"

#include <QDir>

#include <limits>

#include <gtest/gtest.h>

namespace {

// A ballpark record: the park's ID, name and year, its hit rate and location; the averages 0.5,
// every other item 0 or empty.
QString parkLine(qint64 parkId, const QString& stadium, int year, double hitRate = 1.5)
{
    // The ID goes in ahead of the loop because it is the record's first item. The rest follow the
    // order of ballparkRecordFields(), so the line keeps to the layout whatever the order of the
    // branches below.
    ExportRecordWriter record;
    record.whole(parkId);
    for (const auto& field : ballparkRecordFields()) {
        if (field.name == "Stadium")
            record.text(stadium);
        else if (field.name == "LOCATION")
            record.text("Elsewhere");
        else if (field.name == "yearID")
            record.whole(year);
        else if (field.name == "HitRate")
            record.number(hitRate);
        else if (field.name == "HitAvg")
            record.number(0.5);
        else
            record.item(Value(), field.kind);
    }
    return record.line();
}

// A year-effect record in the tagged or untagged layout: hit rate, PAFactor, both SHRate items
// (the tail's 0.02) and the era range 1980-1989 given, the rest 0 or empty.
QString eraLine(bool tagged, qint64 eraId, const QString& name, int year, double hitRate = 1.2)
{
    ExportRecordWriter record;
    // The tag is the first item, ahead of the era's ID, and marks the tagged layout. An untagged
    // record starts with the ID itself.
    if (tagged)
        record.whole(YearEffectExportTag);
    // SHRate stands in both the core and the tail, so its name alone does not tell the two items
    // apart. The flag gives them different values, 0.01 and 0.02, which lets a test see which one
    // was merged.
    auto write = [&](const SeasonExportField& field, bool tail) {
        if (field.name == "EraId")
            record.whole(eraId);
        else if (field.name == "EraName")
            record.text(name);
        else if (field.name == "yearID")
            record.whole(year);
        else if (field.name == "HitRate")
            record.number(hitRate);
        else if (field.name == "PAFactor")
            record.number(0.9);
        else if (field.name == "SHRate")
            record.number(tail ? 0.02 : 0.01);
        else if (field.name == "EraRangeStart")
            record.whole(1980);
        else if (field.name == "EraRangeEnd")
            record.whole(1989);
        else
            record.item(Value(), field.kind);
    };
    for (const auto& field : yearEffectCoreFields())
        write(field, false);
    if (tagged)
        for (const auto& field : yearEffectTailFields())
            write(field, true);
    return record.line();
}

// Each test gets its own rig and so its own common database. The base classes are built before the
// members, which is why importFolder can be made from folder.
struct MergeTest : ::testing::Test, SeasonsRig {
    QString importFolder = folder.data08() + "/Import";
    IdRemaps remaps;

    MergeTest() { QDir().mkpath(importFolder); }
    // Both files are written at each call, as empty files when no text is given. The remaps are
    // not cleared in between, so a test that merges twice and looks at the entries again resets
    // them first.
    void merge(const QString& parks, const QString& eras = {})
    {
        writeFile(importFolder + "/" + BallparkExportFileName, parks.toUtf8());
        writeFile(importFolder + "/" + YearEffectExportFileName, eras.toUtf8());
        ImportBallparksAndYearEffects(common(), importFolder, remaps);
    }
    Value park(const QString& field, qint64 id)
    {
        // A column name cannot be bound as a parameter, so it is joined into the statement, while
        // the ID is bound.
        return common().scalar("SELECT " + field + " FROM ZOLTBallparks WHERE parkID = ?", {id});
    }
    Value era(const QString& field, qint64 id)
    {
        return common().scalar("SELECT " + field + " FROM ZOLTYears WHERE EraId = ?", {id});
    }
    int rows(const QString& table) { return common().scalar("SELECT COUNT(*) FROM " + table).toLong(); }
    // Gives 0 when no park has the name, so comparing with 0 is how the tests say that a park was
    // not added.
    qint64 parkNamed(const QString& stadium)
    {
        return common().scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ?", {stadium}).orIfNull(0).toInt64();
    }
};

} // namespace

// The park is found by its name without regard to case, although the record's ID, 77, is another
// one. The record carries an average of 0.5, so an unchanged HitAvg shows that the merge left it
// out on purpose and not because the values agreed.
TEST_F(MergeTest, KnownParkIsUpdatedButKeepsItsIdAndAverages)
{
    const qint64 monster = parkNamed("Monster Wall Park");
    const double average = park("HitAvg", monster).toDouble();
    const int before = rows("ZOLTBallparks");
    merge(parkLine(77, "MONSTER WALL PARK", 1985, 1.4));
    EXPECT_EQ(remaps.ParkIDRemap[0], monster);
    EXPECT_EQ(rows("ZOLTBallparks"), before);
    EXPECT_EQ(park("Stadium", monster).toText(), "MONSTER WALL PARK");
    EXPECT_EQ(park("LOCATION", monster).toText(), "Elsewhere");
    EXPECT_EQ(park("HitRate", monster).toDouble(), 1.4);
    EXPECT_EQ(park("HitAvg", monster).toDouble(), average);
}

TEST_F(MergeTest, MissingParkIsAddedOnceAndTeamsWithoutAParkKeepTheirs)
{
    const int before = rows("ZOLTBallparks");
    // The first record adds the park and the second, with ID 0 and a blank name, stands for a team
    // without a park. The third finds the park the first one added and updates it, so its hit rate
    // of 1.1 replaces 1.5 and the table grows by one row.
    merge(parkLine(55, "New Park", 2001) + parkLine(0, " ", 0) + parkLine(55, "New Park", 2001, 1.1));
    const qint64 added = parkNamed("New Park");
    EXPECT_EQ(rows("ZOLTBallparks"), before + 1);
    // The new row takes an ID of this database. The remap entry, at the record's own position in
    // the file, is what leads from the old ID to the new one.
    EXPECT_NE(added, 55);
    EXPECT_EQ(remaps.ParkIDRemap[0], added);
    EXPECT_EQ(remaps.ParkIDRemap[1], 0);
    EXPECT_EQ(remaps.ParkIDRemap[2], added);
    EXPECT_EQ(park("HitRate", added).toDouble(), 1.1);
    EXPECT_EQ(park("HitAvg", added).toDouble(), 0); // the table's default, not the record's
}

// Name and year fit both parks, so the record's ID has to choose. The first record carries the
// second park's ID and updates it. The second carries 9999, which fits neither, so its entry stays
// 0 and no third park is added.
TEST_F(MergeTest, AmongParksOfOneNameTheRecordsIdDecides)
{
    common().execute("INSERT INTO ZOLTBallparks (Stadium, yearID) VALUES ('Twin Park', 1990), ('Twin Park', 1990)");
    const qint64 second = common().scalar("SELECT MAX(parkID) FROM ZOLTBallparks").toInt64();
    const int before = rows("ZOLTBallparks");
    merge(parkLine(second, "Twin Park", 1990, 1.3) + parkLine(9999, "Twin Park", 1990));
    EXPECT_EQ(remaps.ParkIDRemap[0], second);
    EXPECT_EQ(park("HitRate", second).toDouble(), 1.3);
    EXPECT_EQ(remaps.ParkIDRemap[1], 0);
    EXPECT_EQ(rows("ZOLTBallparks"), before);
}

TEST_F(MergeTest, BadBallparkRecordEndsTheParksButNotTheEras)
{
    QString shortRecord = parkLine(61, "Short Park", 2002);
    // Cutting at the last comma takes away the last item together with the line's CR LF, which is
    // why the line end is put back below. The record is then one item short.
    shortRecord.truncate(shortRecord.lastIndexOf(','));
    merge(parkLine(60, "Good Park", 2002) + shortRecord + "\r\n" + parkLine(62, "Later Park", 2002),
        eraLine(true, 40, "New Era", 1985));
    // The park before the bad record stays merged, while the bad one and the one after it get no
    // entry. The eras are in a file of their own and are still read.
    EXPECT_NE(remaps.ParkIDRemap[0], 0);
    EXPECT_EQ(remaps.ParkIDRemap[1], 0);
    EXPECT_EQ(remaps.ParkIDRemap[2], 0);
    EXPECT_EQ(parkNamed("Later Park"), 0);
    EXPECT_NE(remaps.EraIDRemap[0], 0);
}

TEST_F(MergeTest, NoMoreThanFiveHundredParks)
{
    QString text;
    // Repeated records use up the remap entries even though they all lead to the same park, since
    // an entry belongs to a record and not to a park. The record after them has no entry left and
    // must not add its park.
    for (int k = 0; k < ParkRemapEntries; ++k)
        text += parkLine(70, "Repeated Park", 2003);
    merge(text + parkLine(71, "One Too Many", 2003));
    EXPECT_NE(remaps.ParkIDRemap[ParkRemapEntries - 1], 0);
    EXPECT_EQ(parkNamed("One Too Many"), 0);
}

TEST_F(MergeTest, NewErasTakeEveryValueOfTheirLayout)
{
    merge({}, eraLine(true, 40, "Tagged Era", 1985));
    const qint64 tagged = remaps.EraIDRemap[0];
    ASSERT_NE(tagged, 0);
    EXPECT_EQ(era("EraName", tagged).toText(), "Tagged Era");
    EXPECT_EQ(era("PAFactor", tagged).toDouble(), 0.9);
    EXPECT_EQ(era("SHRate", tagged).toDouble(), 0.02); // the later of its two items
    EXPECT_EQ(era("EraRangeStart", tagged).toLong(), 1980);

    // The untagged layout has no tail: those fields start at 0, SHRate from its only item.
    remaps = {};
    // The second record has EraId 0 but a real name, unlike the blank name a park record of no
    // park has.
    merge({}, eraLine(false, 41, "Old Layout Era", 1975) + eraLine(false, 0, "Unknown", 1960));
    const qint64 untagged = remaps.EraIDRemap[0];
    ASSERT_NE(untagged, 0);
    EXPECT_EQ(era("PAFactor", untagged).toDouble(), 0.9);
    EXPECT_EQ(era("SHRate", untagged).toDouble(), 0.01);
    EXPECT_EQ(era("EraRangeStart", untagged).toLong(), 0);
    EXPECT_EQ(era("AvgSPBFGame", untagged).toLong(), 0);
    // An era of EraId 0 that is not here is skipped.
    EXPECT_EQ(remaps.EraIDRemap[1], 0);
    EXPECT_TRUE(common().scalar("SELECT EraId FROM ZOLTYears WHERE EraName = 'Unknown'").isNull());
}

// The record differs from the stored era in PAFactor (0.9) and in the end of its range (1989), so
// finding the old values afterwards shows that those fields of a known era are left alone. The
// name is matched without regard to case and then takes the record's spelling.
TEST_F(MergeTest, KnownEraTakesOnlyNameYearRatesAndChart)
{
    const qint64 baseline
        = common().scalar("SELECT EraId FROM ZOLTYears WHERE EraName = 'All Seasons Average'").toInt64();
    const double paFactor = era("PAFactor", baseline).toDouble();
    const int before = rows("ZOLTYears");
    merge({}, eraLine(true, 999, "ALL SEASONS AVERAGE", 1871, 1.25));
    EXPECT_EQ(remaps.EraIDRemap[0], baseline);
    EXPECT_EQ(rows("ZOLTYears"), before);
    EXPECT_EQ(era("EraName", baseline).toText(), "ALL SEASONS AVERAGE");
    EXPECT_EQ(era("HitRate", baseline).toDouble(), 1.25);
    EXPECT_EQ(era("PAFactor", baseline).toDouble(), paFactor);
    EXPECT_EQ(era("EraRangeEnd", baseline).toLong(), 2099);
}

// The park would be a new one and the era is a known one, so the test covers both adding and
// updating. NaN and infinity each cause the whole record to be passed over, leaving its remap
// entry at 0.
TEST_F(MergeTest, ARateThatIsNoNumberIsNotMerged)
{
    const qint64 baseline
        = common().scalar("SELECT EraId FROM ZOLTYears WHERE EraName = 'All Seasons Average'").toInt64();
    const double hitRate = era("HitRate", baseline).toDouble();
    merge(parkLine(60, "Endless Park", 2002, std::numeric_limits<double>::quiet_NaN()),
        eraLine(true, 999, "All Seasons Average", 1871, std::numeric_limits<double>::infinity()));
    EXPECT_EQ(parkNamed("Endless Park"), 0);
    EXPECT_EQ(remaps.ParkIDRemap[0], 0);
    EXPECT_EQ(remaps.EraIDRemap[0], 0);
    EXPECT_EQ(era("HitRate", baseline).toDouble(), hitRate);
}

// The same rule as for parks: the ID decides between two eras of one name and year, and an ID that
// fits neither leaves the entry at 0.
TEST_F(MergeTest, AmongErasOfOneNameTheRecordsIdDecides)
{
    common().execute("INSERT INTO ZOLTYears (EraName, yearID) VALUES ('Twin Era', 1990), ('Twin Era', 1990)");
    const qint64 second = common().scalar("SELECT MAX(EraId) FROM ZOLTYears").toInt64();
    merge({}, eraLine(true, second, "Twin Era", 1990, 1.3) + eraLine(true, 9999, "Twin Era", 1990));
    EXPECT_EQ(remaps.EraIDRemap[0], second);
    EXPECT_EQ(era("HitRate", second).toDouble(), 1.3);
    EXPECT_EQ(remaps.EraIDRemap[1], 0);
}

TEST_F(MergeTest, AFourthEraEndsTheMerge)
{
    merge({},
        eraLine(true, 1, "Era A", 2001) + eraLine(true, 2, "Era B", 2001) + eraLine(true, 3, "Era C", 2001)
            + eraLine(true, 4, "Era D", 2001));
    // The first three eras must fill every entry, which leaves no place for the fourth, so it is
    // not added either.
    for (qint32 entry : remaps.EraIDRemap)
        EXPECT_NE(entry, 0);
    EXPECT_TRUE(common().scalar("SELECT EraId FROM ZOLTYears WHERE EraName = 'Era D'").isNull());
}

TEST_F(MergeTest, MissingOrEmptyFilesMergeNothing)
{
    const int parks = rows("ZOLTBallparks");
    const int eras = rows("ZOLTYears");
    // Empty files are tried first, then no folder at all. Both calls share one set of remaps, and
    // comparing it with a fresh IdRemaps shows that neither call wrote an entry.
    merge({}, {});
    QDir(importFolder).removeRecursively();
    ImportBallparksAndYearEffects(common(), importFolder, remaps);
    EXPECT_EQ(remaps.ParkIDRemap, IdRemaps{}.ParkIDRemap);
    EXPECT_EQ(remaps.EraIDRemap, IdRemaps{}.EraIDRemap);
    EXPECT_EQ(rows("ZOLTBallparks"), parks);
    EXPECT_EQ(rows("ZOLTYears"), eras);
}
