// The year effect editor's rows: its lists, the load that ignores the league rules, saves read
// back with their baseline link and the new key, and the entry checks.
#include "settings/parks/YearEffectRecords.h"
#include "platform/db/Database.h"
#include "settings/parks/YearEntries.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Tests the year effect records in a test database, then the factor arithmetic and entry checks
// without one. Rows are written straight into ZOLTYears by addEra, so each test knows the years,
// spans and averages it works with. Loading an era also finds its baseline, first by the span of
// years that covers it and, after a save, by a link stored in the era's own row. Saving takes the
// key of an existing row, or none to add one.
class YearRecords : public ::testing::Test {
protected:
    void SetUp() override { program = folder.makeProgram(); }
    Database& db() { return *program->CommonDb; }
    qint32 addEra(const char* name, int year, int rangeStart, int rangeEnd, double hitAvg)
    {
        // The condition "0" matches no row, so the table is opened just for adding.
        auto row = db().openTable("ZOLTYears", {.where = "0"});
        row.addNew();
        // The key already exists once addNew has begun the row. It is picked up before update,
        // which ends the edit.
        const qint32 id = row["EraId"].toLong();
        row.setField("EraName", QString::fromLatin1(name));
        row.setField("yearID", year);
        row.setField("EraRangeStart", rangeStart);
        row.setField("EraRangeEnd", rangeEnd);
        // All seven averages get the same value, so one number is enough to recognise the row by.
        for (const char* field : {"HitAvg", "SinglesAvg", "DoublesAvg", "TriplesAvg", "HRAvg", "SOAvg", "BBAvg"})
            row.setField(field, hitAvg);
        row.update();
        return id;
    }
    static QStringList texts(const std::vector<ComboEntry>& entries)
    {
        QStringList list;
        for (const ComboEntry& e : entries)
            list << e.text;
        return list;
    }

    // Declared before the program so that it is destroyed after it, when the database is no longer
    // in use.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(YearRecords, ListsSkipYearsAbove9000AndOfferSpansAsBaselines)
{
    // Zeta goes in before Alpha, so finding Alpha directly ahead of Zeta shows that equal years
    // are sorted by name and not by order of entry.
    addEra("Zeta 1887", 1887, 0, 0, 0);
    addEra("Alpha 1887", 1887, 0, 0, 0);
    addEra("Hidden", 9001, 0, 0, 0);
    // 9000 is the last year the list shows: 9001 and the span's 9500 are left out, and 9000 comes
    // last because the list runs by year.
    addEra("Shown 9000", 9000, 0, 0, 0);
    addEra("Span", 9500, 1880, 1890, 0.2);
    const QStringList years = texts(LoadYearEffectCombo(db()));
    EXPECT_FALSE(years.contains("Hidden"));
    EXPECT_FALSE(years.contains("Span"));
    ASSERT_GE(years.indexOf("Alpha 1887"), 0);
    EXPECT_EQ(years.indexOf("Zeta 1887"), years.indexOf("Alpha 1887") + 1);
    EXPECT_EQ(years.last(), "Shown 9000");
    // The span is hidden from the years but offered as a baseline, since it has a range of years,
    // 1880 to 1890.
    EXPECT_TRUE(texts(LoadNormalizationCombo(db())).contains("Span"));
}

TEST_F(YearRecords, TheEditorLoadsAnEraWhateverTheRulesAndFindsItsBaseline)
{
    // The baseline is found by its range, 1840 to 1859, which holds 1850. Its own year, 1950,
    // plays no part in the match.
    const qint32 span = addEra("Span", 1950, 1840, 1859, 0.25);
    const qint32 era = addEra("1850 Season", 1850, 0, 0, 0.2);
    YearEffectData data;
    BaselineAverages baseline;
    ASSERT_TRUE(loadYearEffectForEditor(db(), std::int16_t(era), data, baseline));
    EXPECT_EQ(data.EraName, "1850 Season");
    EXPECT_EQ(data.NormalizeEraID, span);
    EXPECT_DOUBLE_EQ(baseline.NormalizeHitAvg, 0.25);
    // A key without a row makes the load return false; it does not hand back an empty era as if it
    // had been found.
    YearEffectData missing;
    EXPECT_FALSE(loadYearEffectForEditor(db(), std::int16_t(30000), missing, baseline));
}

TEST_F(YearRecords, SavesReadBackWithTheBaselineLinkAndANewKey)
{
    const qint32 span = addEra("Span", 1950, 1840, 1859, 0.25);
    const qint32 id = addEra("1850 Season", 1850, 0, 0, 0.2);
    YearEffectData era;
    BaselineAverages baseline;
    ASSERT_TRUE(loadYearEffectForEditor(db(), std::int16_t(id), era, baseline));
    era.EraName = "1850 Edited";
    era.EraSORate = 1.2;
    era.EraDefAdjustment = 4;
    era.EraRoll[17] = "K"; // chart number 26
    era.EraHitAvg = 0.9; // not the editor's to write
    ASSERT_TRUE(SaveYearEffect(db(), era, std::int16_t(id)).saved());

    YearEffectData back;
    ASSERT_TRUE(loadYearEffectForEditor(db(), std::int16_t(id), back, baseline));
    EXPECT_EQ(back.EraName, "1850 Edited");
    EXPECT_DOUBLE_EQ(back.EraSORate, 1.2);
    EXPECT_EQ(back.EraDefAdjustment, 4);
    EXPECT_EQ(back.EraRoll[17], "K");
    // The 0.9 set before the save is dropped and the stored 0.2 remains, because the averages are
    // not written by the editor's save.
    EXPECT_DOUBLE_EQ(back.EraHitAvg, 0.2);
    // The save stores the baseline link in EraRangeStart as the negated key: a baseline with key
    // 12 would read back as -12. The sign separates a link from the first year of a span.
    EXPECT_EQ(back.EraRangeStart, -span);
    EXPECT_EQ(back.NormalizeEraID, span);

    // The defaults are made from an era that has averages, yet the saved row must have none, as
    // checked below.
    YearEffectData fresh = newYearEffectDefaults(back);
    fresh.EraName = "Made Here";
    fresh.EraYearID = 1999;
    const qint64 rows = db().scalar("SELECT count(*) FROM ZOLTYears").toInt64();
    const YearSaveResult added = SaveYearEffect(db(), fresh, std::nullopt);
    ASSERT_TRUE(added.saved());
    EXPECT_NE(added.EraId, id);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ZOLTYears").toInt64(), rows + 1);
    YearEffectData made;
    ASSERT_TRUE(loadYearEffectForEditor(db(), std::int16_t(added.EraId), made, baseline));
    EXPECT_EQ(made.EraName, "Made Here");
    EXPECT_EQ(made.EraHitAvg, 0) << "a new year effect has no averages";
    EXPECT_EQ(made.EraRoll[1], " ");
    EXPECT_FALSE(hasEraAverages(made));

    // Unlike a save without a key, one with an unknown key is refused with a message.
    EXPECT_EQ(
        SaveYearEffect(db(), fresh, std::int16_t(30000)).message, "Error reading Year Effect data - contact Tarquel");
}

TEST_F(YearRecords, ANormalisationEraKeepsItsSpanStartThroughASave)
{
    const qint32 id = addEra("Span", 1950, 1840, 1859, 0.25);
    YearEffectData era;
    BaselineAverages baseline;
    ASSERT_TRUE(loadYearEffectForEditor(db(), std::int16_t(id), era, baseline));
    ASSERT_TRUE(SaveYearEffect(db(), era, std::int16_t(id)).saved());
    // For a span row the same field holds its first year. Writing a link there would destroy 1840,
    // and the row could no longer be found as the baseline of 1850.
    EXPECT_EQ(db().scalar("SELECT EraRangeStart FROM ZOLTYears WHERE EraId = ?", {id}).toInt64(), 1840);
}

TEST(YearFactors, AveragesOverTheBaselineLeaveAFactorWithoutABaselineAverage)
{
    YearEffectData era;
    era.EraHitAvg = 0.25;
    era.EraSOAvg = 0.12;
    era.EraBBRate = 0.7;
    BaselineAverages baseline = builtInBaseline();
    // A baseline average of 0 cannot be divided by, so the walks factor must stay at the 0.7 set
    // above.
    baseline.NormalizeBBAvg = 0;
    setYearFactorsFromAverages(era, baseline);
    // The factor is the era's average over the baseline's: 0.25 / 0.233315368 is about 1.0715, and
    // for strikeouts 0.12 / 0.118718465 is about 1.0108.
    EXPECT_DOUBLE_EQ(era.EraHitRate, 0.25 / 0.233315368);
    EXPECT_DOUBLE_EQ(era.EraSORate, 0.12 / 0.118718465);
    EXPECT_DOUBLE_EQ(era.EraBBRate, 0.7);
}

TEST(YearEntryChecks, EachCommandReportsItsFirstFailingBoxInOrder)
{
    // Name and year are filled in so that each case fails, if at all, through its own box.
    YearEntries good = yearEntries(newYearEffectDefaults({}));
    good.txtName = "Era";
    good.txtYear = "1985";
    struct Case {
        const char* name;
        QString YearEntries::*box;
        const char* text;
        EntryCommand command;
        const char* message;
    };
    // Years pass up to 9000 and may be negative, but not 0. Values are judged after rounding:
    // "0.4" is year 0 and is refused, and an SO adjustment of "-0.4" counts as 0 and passes, while
    // "-0.6" becomes -1 and fails.
    const Case cases[] = {
        {"year 9000", &YearEntries::txtYear, "9000", EntryCommand::Save, nullptr},
        {"year -12", &YearEntries::txtYear, "-12", EntryCommand::Save, nullptr},
        {"year 9001", &YearEntries::txtYear, "9001", EntryCommand::Save, "Invalid Year Effect year."},
        {"year 0", &YearEntries::txtYear, "0", EntryCommand::Save, "Invalid Year Effect year."},
        {"year 0.4", &YearEntries::txtYear, "0.4", EntryCommand::Save, "Invalid Year Effect year."},
        {"year 19a5", &YearEntries::txtYear, "19a5", EntryCommand::Save, "Year Effect year must be numeric."},
        {"SO 0", &YearEntries::txtSOAdj, "0", EntryCommand::Save, nullptr},
        {"SO -0.4", &YearEntries::txtSOAdj, "-0.4", EntryCommand::Refresh, nullptr},
        {"SO -0.6", &YearEntries::txtSOAdj, "-0.6", EntryCommand::Refresh, "Invalid SO Adjustment."},
        {"empty name", &YearEntries::txtName, "", EntryCommand::Save, "Please specify a name for the Year Effect."},
        {"name with apostrophe", &YearEntries::txtName, "O'Day", EntryCommand::Save,
            "Cannot use  '  character with Year Effect Name. Please enter a new Year Effect Name"},
        {"name not on refresh", &YearEntries::txtName, "", EntryCommand::Refresh, nullptr},
        {"hit factor not for original", &YearEntries::txtHitRate, "", EntryCommand::OriginalFactors, nullptr},
        {"hit factor on save", &YearEntries::txtHitRate, "", EntryCommand::Save, "Invalid Hit Factor."},
        {"factor with thousands", &YearEntries::txt1BRate, "1,050", EntryCommand::Refresh, "Invalid 1B Factor."},
    };
    for (const Case& c : cases) {
        YearEntries entries = good;
        entries.*c.box = QLatin1String(c.text);
        const auto refused = checkYearEntries(entries, c.command);
        if (!c.message) {
            EXPECT_FALSE(refused.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(refused.has_value()) << c.name;
        EXPECT_EQ(refused->message, c.message) << c.name;
    }
    YearEntries apostrophe = good;
    apostrophe.txtName = "O'Day";
    // The refusal also asks for the whole name to be selected, so that typing replaces it.
    EXPECT_TRUE(checkYearEntries(apostrophe, EntryCommand::Save)->selectAll);

    // The factor is reported although the year is bad too: here the factors are checked before the
    // year.
    YearEntries both = good;
    both.txt2BRate = "x";
    both.txtYear = "x";
    EXPECT_EQ(checkYearEntries(both, EntryCommand::Save)->message, "Invalid 2B Factor.");
}
