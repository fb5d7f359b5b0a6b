// The settings tables upgrade, on GameSettings and ScreenSettings in their older layouts.
#include "data/SettingsTablesUpgrade.h"
#include "OlderLayouts.h"
#include "data/schema/CommonSchema.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Rebuilds GameSettings or ScreenSettings with the first so many fields of their current layout,
// runs UpgradeGameSettings and checks the fields and values it leaves. The field count decides
// where the upgrade starts: each step appends fields and so brings the table to the count of the
// next one, up to 100 for GameSettings. Steps also write values into the settings row, which
// therefore has to exist. Tests set a value first and read it afterwards to tell whether a step
// wrote over it.
struct SettingsUpgradeTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.commonDbPath());

    // Replaces the table, so values stored with set() before this call are lost; call it first.
    void olderGameSettings(int count) { createOlderLayout(*db, gameSettingsTable(), count); }
    Value setting(const char* field) { return db->openRecordset("SELECT * FROM GameSettings")[field]; }
    void set(const char* field, const Value& value)
    {
        // A field name cannot be bound as a parameter, so it is put into the statement's text,
        // while the value is bound.
        db->execute(QStringLiteral("UPDATE GameSettings SET %1 = ?").arg(field), {value});
    }
    // Names from position from, counted from 0, to the end of the current layout: 80 gives the
    // last 20 of 100.
    QStringList currentNames(int from)
    {
        QStringList names;
        const TableDef def = gameSettingsTable().def;
        for (size_t i = size_t(from); i < def.fields.size(); ++i)
            names << def.fields[i].name;
        return names;
    }
};

} // namespace

TEST_F(SettingsUpgradeTest, EightyFieldsRunEveryStep)
{
    // BaseRunnerAnimation takes its value from GameAnimation, so both values are tried; with one
    // alone, a fixed default could pass. Each pass builds the table anew with 80 fields.
    for (bool animation : {true, false}) {
        olderGameSettings(80);
        set("GameAnimation", animation);
        UpgradeGameSettings(*db);
        EXPECT_EQ(fieldNamesFrom(*db, "GameSettings", 80), currentNames(80));
        EXPECT_EQ(setting("BaseRunnerAnimation").toBool(), animation);
    }
    // From here on the values are those of the second pass, where GameAnimation was false.
    EXPECT_EQ(setting("GameAnimationLite").toFlag(), 0);
    EXPECT_EQ(setting("PitcherRestWarning").toFlag(), 0);
    EXPECT_EQ(setting("InternetPauseTime").toByte(), 5);
    EXPECT_EQ(setting("ScoreBoardBackColor").toLong(), 0);
    EXPECT_EQ(setting("ReportGridsForeColor").toLong(), 0);
    EXPECT_EQ(setting("ScoreBoardFontSize").toInteger(), 9);
    EXPECT_EQ(setting("PlayByPlayFontSize").toInteger(), 9);
    EXPECT_EQ(setting("ReportsFontSize").toInteger(), 8);
    EXPECT_EQ(setting("PlayByPlaySpeech").toFlag(), 0);
    EXPECT_EQ(setting("MainGridsBackColor").toLong(), 0);
    EXPECT_EQ(setting("PlayerCardMode").toFlag(), 0);
    EXPECT_EQ(setting("PlayerImageMode").toFlag(), 0);
    EXPECT_EQ(setting("AddressEchoUrl").toText(), "");
}

TEST_F(SettingsUpgradeTest, AStepThatFailsPartWayLeavesTheTableAsItWasForTheNextStart)
{
    olderGameSettings(80);
    set("GameAnimation", true);
    // The step's values cannot be written after its fields were appended.
    db->execute("CREATE TRIGGER Refuse BEFORE UPDATE ON GameSettings BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The fields are appended first and the trigger then refuses the UPDATE, so the step fails
    // between its two halves.
    EXPECT_THROW(UpgradeGameSettings(*db), DbError);
    // Back at 80, not at the count after the append. Since the count chooses the steps, a table
    // left wider would skip this step at the next start and keep its new fields without values.
    EXPECT_EQ(db->fieldCount("GameSettings"), 80);
    // The failed step's transaction is closed, so the next run does not start inside it.
    EXPECT_EQ(db->transactionDepth(), 0);

    db->execute("DROP TRIGGER Refuse");
    UpgradeGameSettings(*db);
    EXPECT_EQ(db->fieldCount("GameSettings"), 100);
    EXPECT_EQ(setting("BaseRunnerAnimation").toFlag(), -1);
    EXPECT_FALSE(setting("InternetPauseTime").isNull());
    EXPECT_EQ(setting("InternetPauseTime").toByte(), 5);
}

TEST_F(SettingsUpgradeTest, NinetyOneFieldsRunStepsThreeToFiveAndStepThreeRewritesItsValues)
{
    olderGameSettings(91);
    set("InternetPauseTime", 12);
    set("ScoreBoardBackColor", 255);
    set("GameAnimationLite", true);
    UpgradeGameSettings(*db);
    EXPECT_EQ(db->fieldCount("GameSettings"), 100);
    // Step three sets its values even where the fields were there already: 12 becomes 5, and the
    // colour 255 becomes 0. GameAnimationLite is not among them and stays true, which toFlag gives
    // as -1.
    EXPECT_EQ(setting("InternetPauseTime").toByte(), 5);
    EXPECT_EQ(setting("ScoreBoardBackColor").toLong(), 0);
    EXPECT_EQ(setting("GameAnimationLite").toFlag(), -1);
    EXPECT_EQ(setting("ReportsFontSize").toInteger(), 8);
}

TEST_F(SettingsUpgradeTest, NinetyNineFieldsGainAnEmptyAddressEchoPage)
{
    olderGameSettings(99);
    set("PlayerCardMode", true);
    UpgradeGameSettings(*db);
    // The count of 99 lacks one field, and PlayerCardMode, appended by the step before, keeps its
    // value.
    EXPECT_EQ(fieldNamesFrom(*db, "GameSettings", 99), QStringList({"AddressEchoUrl"}));
    EXPECT_EQ(setting("AddressEchoUrl").toText(), "");
    EXPECT_EQ(setting("PlayerCardMode").toFlag(), -1);
}

TEST_F(SettingsUpgradeTest, NinetySevenFieldsRunOnlyStepsFiveAndSix)
{
    olderGameSettings(97);
    set("MainGridsForeColor", 255);
    UpgradeGameSettings(*db);
    EXPECT_EQ(
        fieldNamesFrom(*db, "GameSettings", 97), QStringList({"PlayerCardMode", "PlayerImageMode", "AddressEchoUrl"}));
    // Still 255, so the step that gives the main grids their colours did not run again.
    EXPECT_EQ(setting("MainGridsForeColor").toLong(), 255);
}

TEST_F(SettingsUpgradeTest, CurrentTablesAreNotChanged)
{
    set("PlayerCardMode", true);
    set("InternetPauseTime", 9);
    UpgradeGameSettings(*db);
    EXPECT_EQ(db->fieldCount("GameSettings"), 100);
    EXPECT_EQ(db->fieldCount("ScreenSettings"), 52);
    EXPECT_EQ(setting("PlayerCardMode").toFlag(), -1);
    // Step three would have put 5 here, so 9 shows that it was not run.
    EXPECT_EQ(setting("InternetPauseTime").toByte(), 9);
}

TEST_F(SettingsUpgradeTest, AWiderTableKeepsTheFieldsOfStepFiveAndItsValues)
{
    // Makes 101 fields, one more than the current layout. The upgrade must neither remove the
    // extra field nor run a step on the table.
    db->appendField("GameSettings", plainField("LaterSetting", FieldType::Long));
    set("PlayerCardMode", true);
    UpgradeGameSettings(*db);
    EXPECT_EQ(db->fieldCount("GameSettings"), 101);
    EXPECT_EQ(setting("PlayerCardMode").toFlag(), -1);
    EXPECT_EQ(setting("PlayerImageMode").toFlag(), 0);
}

TEST_F(SettingsUpgradeTest, ScreenSettingsOfFiftyOneFieldsGainCondensedBoxScore)
{
    // UpgradeGameSettings looks after this table as well: 51 fields become 52, while GameSettings
    // is already current.
    createOlderLayout(*db, screenSettingsTable(), 51);
    UpgradeGameSettings(*db);
    EXPECT_EQ(fieldNamesFrom(*db, "ScreenSettings", 51), QStringList({"CondensedBoxScore"}));
    EXPECT_EQ(db->openRecordset("SELECT * FROM ScreenSettings")["CondensedBoxScore"].toFlag(), 0);
}

TEST_F(SettingsUpgradeTest, ASettingsTableWithoutItsRowFails)
{
    olderGameSettings(95);
    // With 95 fields there are steps left that write values, and no row to write them to. This has
    // to raise an error, not pass unnoticed.
    db->execute("DELETE FROM GameSettings");
    EXPECT_THROW(UpgradeGameSettings(*db), DbError);
    // A missing table is an error too; it is not created.
    db->dropTable("GameSettings");
    EXPECT_THROW(UpgradeGameSettings(*db), DbError);
}
