// The year-effect load and the lookup of its baseline.
#include "game/data/YearEffect.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Loads year effects from the common database into the program's game data and checks both the
// era's own values and the baseline they are compared with. The value of NormalizeEraID before the
// call picks the path: a positive id loads only that baseline's averages, while zero or a negative
// value loads the era and then looks for its baseline. A load writes that field as well, so a test
// that loads twice resets it in between.
class YearEffect : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        program->rules.UseYearEffects = -1;
    }

    std::int16_t eraId(const char* name)
    {
        return std::int16_t(db().scalar("SELECT EraId FROM ZOLTYears WHERE EraName = ?", {name}).toInt64());
    }
    // A copy of a shipped row under another name; returns its EraId.
    std::int16_t copyEra(const char* from, const char* name)
    {
        // Copying through a temporary table carries over every column without naming it. The id is
        // set to null so that the insert gives the row a new one, and the table is dropped so that
        // another copy can be made.
        db().execute("CREATE TEMP TABLE Copy AS SELECT * FROM ZOLTYears WHERE EraName = ?", {from});
        db().execute("UPDATE Copy SET EraId = NULL, EraName = ?", {name});
        db().execute("INSERT INTO ZOLTYears SELECT * FROM Copy");
        db().execute("DROP TABLE Copy");
        return eraId(name);
    }
    Database& db() { return *program->CommonDb; }
    GameDataState& data() { return program->gameData; }
    // Any value but zero turns the effects on. The game data is passed twice because it takes both
    // the era's values and the baseline's.
    bool load(std::int16_t id) { return LoadYearEffects(db(), program->rules.UseYearEffects != 0, id, data(), data()); }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(YearEffect, ASeasonFindsTheSpanThatHoldsItsYear)
{
    // The names are matched exactly, and this one begins with a space.
    ASSERT_TRUE(load(eraId(" 1985 Combined")));
    EXPECT_EQ(data().EraName, " 1985 Combined");
    EXPECT_EQ(data().EraYearID, 1985);
    EXPECT_NEAR(data().EraHitAvg, 0.2294, 0.0001);
    EXPECT_NEAR(data().EraSSErrorsRate, 0.153, 0.001);
    EXPECT_EQ(data().EraRoll[30], " ");
    EXPECT_EQ(data().NormalizeEraID, eraId("All Seasons Average"));
    EXPECT_DOUBLE_EQ(data().NormalizeHitAvg, DefaultHitAvg);
    EXPECT_DOUBLE_EQ(data().NormalizeBBAvg, DefaultBBAvg);
}

TEST_F(YearEffect, OffOrNoEraChangesNothing)
{
    data().EraName = "kept";
    program->rules.UseYearEffects = 0;
    // Effects switched off, or era 0, count as success with nothing to do. False is kept for an
    // era that was asked for and not found.
    EXPECT_TRUE(load(eraId("1985 AL")));
    program->rules.UseYearEffects = -1;
    EXPECT_TRUE(load(0));
    EXPECT_EQ(data().EraName, "kept");
    EXPECT_TRUE(folder.fakes.messages->shown.empty());
}

TEST_F(YearEffect, AMissingEraClearsTheLastEra)
{
    ASSERT_TRUE(load(eraId("1985 NL")));
    // The first load left a positive baseline id here. Without the reset the second call would
    // load only averages and never look for era 77.
    data().NormalizeEraID = 0;
    EXPECT_FALSE(load(77));
    EXPECT_TRUE(folder.fakes.messages->shown.empty()) << "the caller shows the message";
    EXPECT_EQ(YearEffectNotFound.text, "Error reading Year Effect data - contact Tarquel");
    EXPECT_EQ(YearEffectNotFound.title, "ZOLT Year Effects");
    EXPECT_EQ(data().EraName, "");
    EXPECT_EQ(data().EraDefAdjustment, 0);
}

TEST_F(YearEffect, AnEraWithoutAveragesKeepsTheDefaultsAndTheCallersBaseline)
{
    const auto id = copyEra("1985 AL", "Editor Era");
    // Zero averages stand for an era that has none to offer. The era itself still loads, but the
    // baseline stays at the defaults and the caller's -3 is left as it was.
    db().execute("UPDATE ZOLTYears SET HitAvg = 0, SinglesAvg = 0, DoublesAvg = 0, TriplesAvg = 0, HRAvg = 0 "
                 "WHERE EraId = ?",
        {id});
    data().NormalizeEraID = -3;
    ASSERT_TRUE(load(id));
    EXPECT_EQ(data().EraName, "Editor Era");
    EXPECT_DOUBLE_EQ(data().NormalizeSOAvg, DefaultSOAvg);
    EXPECT_EQ(data().NormalizeEraID, -3);
}

TEST_F(YearEffect, AStoredBaselineIsFoundByItsNegatedId)
{
    const auto baseline = eraId("1985 NL");
    const auto id = copyEra("1985 AL", "Saved Era");
    // A negative range start names a baseline instead of a year: the row with id 77 would be
    // stored as -77, and the load turns the sign back.
    db().execute("UPDATE ZOLTYears SET EraRangeStart = ? WHERE EraId = ?", {-baseline, id});
    ASSERT_TRUE(load(id));
    EXPECT_EQ(data().NormalizeEraID, baseline);
    EXPECT_NEAR(data().NormalizeHitAvg, 0.2247, 0.0001);

    db().execute("UPDATE ZOLTYears SET EraRangeStart = -77 WHERE EraId = ?", {id});
    data().NormalizeEraID = 0;
    ASSERT_TRUE(load(id));
    EXPECT_EQ(data().NormalizeEraID, 77) << "set whether or not the row exists";
    EXPECT_DOUBLE_EQ(data().NormalizeHitAvg, DefaultHitAvg);
}

TEST_F(YearEffect, TwoSpansHoldingTheYearLeaveTheDefaults)
{
    // The copy has the same range of years, so two spans now hold 1985. The load takes neither of
    // them, and the id stays 0.
    copyEra("All Seasons Average", "Second Span");
    data().NormalizeEraID = 0;
    ASSERT_TRUE(load(eraId(" 1985 Combined")));
    EXPECT_EQ(data().NormalizeEraID, 0);
    EXPECT_DOUBLE_EQ(data().NormalizeHitAvg, DefaultHitAvg);
}

TEST_F(YearEffect, ASpanLoadedForItselfLooksForANegativeId)
{
    data().NormalizeEraID = 0;
    ASSERT_TRUE(load(eraId("All Seasons Average")));
    // The start of the span's range, 1871, is negated as if it were a stored baseline id. No row
    // has the id -1871, so the averages stay at the defaults.
    EXPECT_EQ(data().NormalizeEraID, -1871);
    EXPECT_DOUBLE_EQ(data().NormalizeHitAvg, DefaultHitAvg);
}

TEST_F(YearEffect, AChosenBaselineLoadsOnlyItsAverages)
{
    data().EraName = "edited by the caller";
    data().NormalizeHitAvg = 0.5;
    // A positive id before the call takes the short path: the averages come from this era, and the
    // era passed to load does not replace the name.
    data().NormalizeEraID = eraId("1985 AL");
    ASSERT_TRUE(load(eraId("1985 NL")));
    EXPECT_EQ(data().EraName, "edited by the caller");
    EXPECT_NEAR(data().NormalizeHitAvg, 0.2335, 0.0001);

    data().NormalizeHitAvg = 0.5;
    // No row has this id. The call still succeeds and leaves the averages as the caller set them.
    data().NormalizeEraID = 4000;
    ASSERT_TRUE(load(eraId("1985 NL")));
    EXPECT_EQ(data().NormalizeHitAvg, 0.5) << "no defaults first on this path";
}

TEST_F(YearEffect, ANullFieldFailsTheLoad)
{
    const auto id = copyEra("1985 AL", "Broken Era");
    // Unlike a null among the game sounds, a null here is an error and not a value to skip. The
    // baseline id is 0 so that the era's own fields are read.
    db().execute("UPDATE ZOLTYears SET SHRate = NULL WHERE EraId = ?", {id});
    data().NormalizeEraID = 0;
    EXPECT_THROW(load(id), DbError);
}
