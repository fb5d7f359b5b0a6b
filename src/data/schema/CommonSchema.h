// The tables of the common database "ZOLT Common.mdb".
#pragma once

#include "data/schema/TableSchema.h"

#include <array>
#include <vector>

// Every table a new common database is created with, with its rows.
std::vector<TableSchema> commonTables();

TableSchema gameSettingsTable();
// The fields that each upgrade of GameSettings appended (groups 1 to kGameSettingsUpgradeGroups),
// with the values a new database starts with; the table's current layout ends with them, in order.
inline constexpr int kGameSettingsUpgradeGroups = 6;
std::vector<FieldDef> gameSettingsUpgradeGroup(int group);

TableSchema screenSettingsTable();
// The seventeen screens whose H, W and S fields make up ScreenSettings, in stored order.
const std::vector<QString>& screenSettingsScreens();

TableSchema seasonsDbTable();

inline constexpr int DefensiveEraBands = 18;
// Not part of a new common database: season activation creates it from its text file.
TableDef defensiveErasTable();
// "Ten" to "Fifteen": the cells of chart numbers 10 to 15 in an era's band.
const std::array<QString, 6>& defensiveEraCellNames();

// The seven common charts of the game, delivered filled and never written by the program.
TableSchema mgrDecChartTable();
TableSchema buntChartTable();
TableSchema stolenBaseChartTable();
TableSchema errorRatingTable();
TableSchema fieldingDeterminationTable();
TableSchema yellowXChartBasicTable();
TableSchema yellowXChartInjuriesTable();

// Year effects and their baselines; ballparks.
TableSchema yearsTable();
// The last fields of ZOLTYears, which a common database of an earlier layout lacks (its readers
// take 1 for them, the calibration appends them): the scales that the calibration by replay found
// for the era, each 1 by default. SFScale: the out-cell rule's sacrifice-fly share of outs;
// StealScale: the base-stealing classes' attempt rates; WalkScale: the pitchers' walk cells;
// HBPScale: the batters' hit-by-pitch cells above the era; OutErrorScale: the chance that an out
// becomes an error chance; StealSuccessScale: the steals' success; PErrorScale .. OFErrorScale:
// the fielders' error indexes at each position.
inline constexpr const char* YearEffectScaleFields[]
    = {"SFScale", "StealScale", "WalkScale", "HBPScale", "OutErrorScale", "StealSuccessScale", "PErrorScale",
        "CErrorScale", "1BErrorScale", "2BErrorScale", "3BErrorScale", "SSErrorScale", "OFErrorScale"};
std::vector<FieldDef> yearEffectCalibrationFields();
TableSchema ballparksTable();

TableSchema gamePlaySoundsTable();

// The e-mail directory: name, address, team and instant-messaging ID of each recipient.
TableSchema emailRecipientsTable();
// The 27 events of GamePlaySounds in stored order; each has a "Visitor" and a "Home" field.
const std::vector<QString>& gamePlaySoundEvents();
