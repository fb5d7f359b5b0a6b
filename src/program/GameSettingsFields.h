// The Yes/No and colour fields of the GameSettings row, each with its member: the one list that
// the start-up reads the row by and the game settings window writes it by.
#pragma once

#include "program/GameSettings.h"

// When a flag is read and written. The first row layout holds the Always, Roles and ReadOnly
// flags; a row whose DBVersion is above 1 also the Later ones. The window writes the Always and
// Later flags, and the Roles only while no game or internet session holds the roles.
enum class SettingsFlagUse { Always, Later, Roles, ReadOnly };

struct SettingsFlagField {
    const char* name;
    qint16 GameSettings::*member;
    SettingsFlagUse use;
};

inline constexpr SettingsFlagField SettingsFlagFields[] = {
    {"ChartMode", &GameSettings::ChartMode, SettingsFlagUse::ReadOnly},
    {"DisplayChances", &GameSettings::DisplayChances, SettingsFlagUse::Always},
    {"QuickPlayMode", &GameSettings::QuickPlayMode, SettingsFlagUse::Always},
    {"DisplayCompMgrChanges", &GameSettings::DisplayCompMgrChanges, SettingsFlagUse::Always},
    {"GameAnimation", &GameSettings::GameAnimation, SettingsFlagUse::Always},
    {"BaseRunnerAnimation", &GameSettings::BaseRunnerAnimation, SettingsFlagUse::Always},
    {"PitcherRestWarning", &GameSettings::PitcherRestWarning, SettingsFlagUse::Always},
    {"PitcherBatterWarning", &GameSettings::PitcherBatterWarning, SettingsFlagUse::Always},
    {"ManualDiceRolls", &GameSettings::ManualDiceRolls, SettingsFlagUse::Always},
    {"PromptSpectatorMode", &GameSettings::PromptSpectatorMode, SettingsFlagUse::Always},
    {"CompRoadMgrLineups", &GameSettings::CompRoadMgrLineups, SettingsFlagUse::Roles},
    {"CompRoadMgrSubs", &GameSettings::CompRoadMgrSubs, SettingsFlagUse::Roles},
    {"CompRoadMgrGame", &GameSettings::CompRoadMgrGame, SettingsFlagUse::Roles},
    {"CompHomeMgrLineups", &GameSettings::CompHomeMgrLineups, SettingsFlagUse::Roles},
    {"CompHomeMgrSubs", &GameSettings::CompHomeMgrSubs, SettingsFlagUse::Roles},
    {"CompHomeMgrGame", &GameSettings::CompHomeMgrGame, SettingsFlagUse::Roles},
    {"SaveBoxScore", &GameSettings::SaveBoxScore, SettingsFlagUse::Always},
    {"SaveScoreSheet", &GameSettings::SaveScoreSheet, SettingsFlagUse::Always},
    {"SaveStats", &GameSettings::SaveStats, SettingsFlagUse::Always},
    {"MiscSounds", &GameSettings::MiscSounds, SettingsFlagUse::Always},
    {"GameSounds", &GameSettings::GameSounds, SettingsFlagUse::Always},
    {"DiceRollSounds", &GameSettings::DiceRollSounds, SettingsFlagUse::Always},
    {"BetweenInningsSounds", &GameSettings::BetweenInningsSounds, SettingsFlagUse::Always},
    {"BetweeInnRandom", &GameSettings::BetweeInnRandom, SettingsFlagUse::Always},
    {"SoundWhenMsgReceived", &GameSettings::SoundWhenMsgReceived, SettingsFlagUse::Always},
    {"GameAnimationLite", &GameSettings::GameAnimationLite, SettingsFlagUse::Always},
    {"HideChartDuringGame", &GameSettings::HideChartDuringGame, SettingsFlagUse::Later},
    {"PlayByPlayResults", &GameSettings::PlayByPlayResults, SettingsFlagUse::Later},
    {"PlayByPlayAndZOLTResults", &GameSettings::PlayByPlayAndZOLTResults, SettingsFlagUse::Later},
    {"ComputerMgrAutoClick", &GameSettings::ComputerMgrAutoClick, SettingsFlagUse::Later},
    {"AuxChartsAutoClick", &GameSettings::AuxChartsAutoClick, SettingsFlagUse::Later},
    {"UserGamePlaySounds", &GameSettings::UserGamePlaySounds, SettingsFlagUse::Later},
};

// A back and fore colour, in the order of the window's samples: score board, play-by-play,
// report grids, main grids.
struct SettingsColorFields {
    const char* back;
    const char* fore;
    qint32 GameSettings::*backMember;
    qint32 GameSettings::*foreMember;
};

inline constexpr SettingsColorFields SettingsColorPairs[] = {
    {"ScoreBoardBackColor", "ScoreBoardForeColor", &GameSettings::ScoreBoardBackColor,
        &GameSettings::ScoreBoardForeColor},
    {"PlayByPlayBackColor", "PlayByPlayForeColor", &GameSettings::PlayByPlayBackColor,
        &GameSettings::PlayByPlayForeColor},
    {"ReportGridsBackColor", "ReportGridsForeColor", &GameSettings::ReportGridsBackColor,
        &GameSettings::ReportGridsForeColor},
    {"MainGridsBackColor", "MainGridsForeColor", &GameSettings::MainGridsBackColor, &GameSettings::MainGridsForeColor},
};
