// GameSettings: the one row of the user's game-play, display, result-file, internet and sound
// preferences, in the common database.
#include "data/schema/CommonSchema.h"

namespace {

// Describes one table in two parts: the 80 fields of the first layout, then the groups that
// upgrades added, which gameSettingsTable appends in group order to reach 100.
// gameSettingsUpgradeGroup is public, so one definition can serve both a new database and the
// upgrade of an old one. Field order is part of the layout, so a new setting belongs in a new last
// group rather than among the original fields.
std::vector<FieldDef> originalFields()
{
    std::vector<FieldDef> fields = {
        // The key and four spare fields keep the first layout at the 80 fields the upgrade counts.
        counterField("SettingsID"),
        yesNoField("ChartMode", false),
        yesNoField("DisplayChances", true),
        yesNoField("QuickPlayMode", false),
        yesNoField("DisplayCompMgrChanges", false),
        yesNoField("GameAnimation", true),
        yesNoField("ManualDiceRolls", false),
        yesNoField("PromptSpectatorMode", true),
        yesNoField("HideChartDuringGame", false),
        yesNoField("PlayByPlayResults", true),
        yesNoField("PlayByPlayAndZOLTResults", false),
        yesNoField("ComputerMgrAutoClick", true),
        yesNoField("AuxChartsAutoClick", false),
        byteField("PlayResultDelay", 1),
        doubleField("GameAniSpeed2", 1.0),
        textField("DefaultChartType", 1, "C"),
        yesNoField("CompRoadMgrLineups", true),
        yesNoField("CompRoadMgrSubs", true),
        yesNoField("CompRoadMgrGame", true),
        yesNoField("CompHomeMgrLineups", false),
        yesNoField("CompHomeMgrSubs", false),
        yesNoField("CompHomeMgrGame", false),
        yesNoField("SaveBoxScore", true),
        yesNoField("SaveScoreSheet", true),
        yesNoField("SaveStats", true),
        textField("ResultsFormat", 1, "H"),
        longField("FieldZ", 1),
        textField("MainMenuImage", 255, ""),
        yesNoField("MiscSounds", true),
        yesNoField("GameSounds", true),
        yesNoField("UserGamePlaySounds", false),
        yesNoField("DiceRollSounds", true),
        yesNoField("BetweenInningsSounds", false),
        yesNoField("BetweeInnRandom", false),
        yesNoField("SoundWhenMsgReceived", true),
        textField("IntroSound", 255, ""),
        textField("LeagueOrgDropSound", 255, ""),
        textField("LineupDropSound", 255, ""),
        textField("LineupRemoveSound", 255, ""),
        textField("AnthemCASound", 255, ""),
        textField("AnthemUSSound", 255, ""),
        textField("AnthemOtherSound", 255, ""),
        integerField("AnthemDuration", 30),
        textField("SeventhInnStretchSound", 255, ""),
    };
    // Sound1 to Sound25 follow the 44 fields above and bring the list to 69; their place in the
    // middle is why the remainder is held apart and inserted afterwards.
    for (int i = 1; i <= 25; ++i)
        fields.push_back(textField(QStringLiteral("Sound%1").arg(i), 255, ""));
    // These eleven complete the 80, as 44 + 25 + 11; one more or one fewer would break the count
    // that the upgrade relies on.
    const std::vector<FieldDef> rest = {
        integerField("SoundDuration", 15),
        longField("InternetLocalPort", 51001),
        integerField("DBVersion", 2),
        textField("BoxScoreType", 1, "O"),
        yesNoField("GameSoundFromEvents", false),
        yesNoField("AuxFilesConverted", true),
        yesNoField("PlayerImagesExtracted", true),
        longField("Spare1", 0),
        longField("Spare2", 0),
        longField("Spare3", 0),
        longField("Spare4", 0),
    };
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

} // namespace

// Groups hold 4, 7, 4, 2, 2 and 1 fields, so a table upgraded through group 3 has 80 + 15 = 95. A
// further group needs its own case and a higher kGameSettingsUpgradeGroups, since the loop in
// gameSettingsTable stops at that constant.
std::vector<FieldDef> gameSettingsUpgradeGroup(int group)
{
    switch (group) {
    case 1:
        return {yesNoField("BaseRunnerAnimation", true), yesNoField("GameAnimationLite", false),
            yesNoField("PitcherRestWarning", true), yesNoField("PitcherBatterWarning", true)};
    case 2:
        return {byteField("InternetPauseTime", 5), longField("ScoreBoardBackColor", 0),
            longField("ScoreBoardForeColor", 0), longField("PlayByPlayBackColor", 0),
            longField("PlayByPlayForeColor", 0), longField("ReportGridsBackColor", 0),
            longField("ReportGridsForeColor", 0)};
    case 3:
        return {integerField("ScoreBoardFontSize", 9), integerField("PlayByPlayFontSize", 9),
            integerField("ReportsFontSize", 8), yesNoField("PlayByPlaySpeech", false)};
    case 4:
        return {longField("MainGridsBackColor", 0), longField("MainGridsForeColor", 0)};
    case 5:
        return {yesNoField("PlayerCardMode", false), yesNoField("PlayerImageMode", false)};
    case 6:
        // The page that echoes the caller's public address; empty: nothing is asked of the internet.
        return {textField("AddressEchoUrl", 255, "")};
    // A number outside 1 to 6 yields an empty list, not an error, so raising the constant without
    // adding a case would append nothing.
    default:
        return {};
    }
}

TableSchema gameSettingsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("GameSettings");
    table.def.fields = originalFields();
    for (int group = 1; group <= kGameSettingsUpgradeGroups; ++group) {
        const auto fields = gameSettingsUpgradeGroup(group);
        table.def.fields.insert(table.def.fields.end(), fields.begin(), fields.end());
    }
    // A single row that names no values: the settings start from the defaults given with the
    // fields, so a changed default needs no edit here.
    table.rows = {SeedRow{}};
    return table;
}
