// The settings tables upgrade.
#include "data/SettingsTablesUpgrade.h"

#include "data/UpgradeStep.h"
#include "data/schema/CommonSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// The fields of an appended group as an upgrade appends them: without the defaults a new
// database is created with.
std::vector<FieldDef> groupFields(int group)
{
    std::vector<FieldDef> fields;
    for (const auto& field : gameSettingsUpgradeGroup(group))
        fields.push_back(appendedField(field.name, field.type, field.size));
    return fields;
}

} // namespace

void UpgradeGameSettings(Database& commonDb)
{
    // groupFields drops the defaults, so the functions here write the starting values into the
    // settings row. Group 2 has no function, and its fields stay as they were appended. The steps
    // stand in the order of the layouts: a table of 91 fields fails the first two tests and starts
    // at lessThan(95).
    const std::vector<UpgradeStep> steps = {
        {CountTest::lessThan(84), groupFields(1),
            [](Recordset& row) {
                row.setField("GameAnimationLite", false);
                row.setField("PitcherRestWarning", false);
                row.setField("PitcherBatterWarning", false);
                // The new switch takes over the user's existing GameAnimation choice; a Null there
                // counts as off.
                row.setField("BaseRunnerAnimation", row.field("GameAnimation").orIfNull(false).toBool());
            }},
        {CountTest::lessThan(91), groupFields(2), {}},
        {CountTest::lessThan(95), groupFields(3),
            [](Recordset& row) {
                row.setField("InternetPauseTime", 5);
                for (const char* colour : {"ScoreBoardBackColor", "ScoreBoardForeColor", "PlayByPlayBackColor",
                         "PlayByPlayForeColor", "ReportGridsBackColor", "ReportGridsForeColor"})
                    row.setField(QString::fromLatin1(colour), 0);
                row.setField("ReportsFontSize", 8);
                row.setField("PlayByPlayFontSize", 9);
                row.setField("ScoreBoardFontSize", 9);
                row.setField("PlayByPlaySpeech", false);
            }},
        {CountTest::lessThan(97), groupFields(4),
            [](Recordset& row) {
                row.setField("MainGridsBackColor", 0);
                row.setField("MainGridsForeColor", 0);
            }},
        {CountTest::notEqualTo(99), groupFields(5),
            [](Recordset& row) {
                row.setField("PlayerCardMode", false);
                row.setField("PlayerImageMode", false);
            }},
        {CountTest::lessThan(100), groupFields(6), [](Recordset& row) { row.setField("AddressEchoUrl", QString()); }},
    };
    runUpgradeChain(commonDb, QStringLiteral("GameSettings"), steps);

    // Reached only when the GameSettings chain raised nothing. The step has no row function, so no
    // starting value is written for CondensedBoxScore here.
    const UpgradeStep condensedBoxScore{
        CountTest::atMost(51), {appendedField("CondensedBoxScore", FieldType::Boolean)}, {}};
    runUpgradeChain(commonDb, QStringLiteral("ScreenSettings"), {condensedBoxScore});
}
