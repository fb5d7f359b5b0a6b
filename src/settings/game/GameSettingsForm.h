// What the game-play settings window shows and hands to the save: one value per control, read
// from the settings in memory and written back by SaveGameSettings.
#pragma once

#include "state/game/ManagerRoles.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct Program;

// A colour sample of the window: its back and text colour (0x00BBGGRR).
struct ColorPair {
    qint32 back = 0;
    qint32 fore = 0;
    bool operator==(const ColorPair&) const = default;
};

// The four samples, in the order of the settings' colour fields.
enum class ColorSample { ScoreBoard, PlayByPlay, ReportGrids, MainGrids };
inline constexpr int ColorSampleCount = 4;

// The colours a screen uses while its pair is stored as 0 and 0.
ColorPair builtInColors(ColorSample sample);

// The five animation speed factors, "Fastest" to "Slowest".
inline constexpr std::array<double, 5> AnimationSpeeds = {0.33, 0.67, 1.0, 1.33, 1.67};
// The chart types "Legacy Chart", "Probability Chart", "Results Chart" as stored.
inline constexpr std::array<char, 3> ChartTypeLetters = {'C', 'P', 'R'};

inline constexpr int MaxResultDelay = 10;
inline constexpr int MaxOpponentWait = 15;
inline constexpr int MinFontSize = 8;
inline constexpr int MaxScoreBoardFontSize = 10;
inline constexpr int MaxFontSize = 12;

struct GameSettingsForm {
    bool ManualDiceRolls = false;
    bool ComputerMgrAutoClick = false;
    bool AuxChartsAutoClick = false;
    bool PromptSpectatorMode = false;
    bool SoundWhenMsgReceived = false;
    bool GameSounds = false;
    bool UserGamePlaySounds = false;
    bool DiceRollSounds = false;
    bool BetweenInningsSounds = false;
    bool BetweeInnRandom = false;
    bool DisplayChances = false;
    bool DisplayCompMgrChanges = false;
    bool QuickPlayMode = false;
    bool SaveBoxScore = false;
    bool SaveScoreSheet = false;
    bool SaveStats = false;
    bool GameAnimation = false;
    bool BaseRunnerAnimation = false;
    bool PitcherRestWarning = false;
    bool PitcherBatterWarning = false;
    bool PlayByPlayResults = false;
    bool PlayByPlayAndZOLTResults = false;
    bool HideChartDuringGame = false;
    bool CondensedBoxScore = false;
    bool UseReportColors = false; // GameAnimationLite
    bool Banner = false; // FieldZ 1

    QString ResultsFormat; // "T", "H" or "X"; empty when no format is chosen
    ManagerRoles Roles;
    std::array<ColorPair, ColorSampleCount> Colors; // as the samples show them
    int ChartType = 0; // index into ChartTypeLetters

    // A list without a chosen item (a stored value it does not offer) keeps the stored value.
    std::optional<int> PlayResultDelay; // seconds
    std::optional<int> InternetPauseTime; // seconds
    std::optional<double> GameAniSpeed2; // one of AnimationSpeeds
    std::optional<int> ScoreBoardFontSize;
    std::optional<int> PlayByPlayFontSize;
    std::optional<int> ReportsFontSize;

    qint32 InternetLocalPort = 0;
    QString AddressEchoUrl;
    QString MainMenuImage; // a picture's file name; empty keeps the stored one

    bool operator==(const GameSettingsForm&) const = default;
};

// What the window shows when it opens: the settings in memory, the roles of the game under way
// when `gameUnderWay` (else the standing roles), and the built-in colours for a pair whose
// values are not above 0.
GameSettingsForm showGameSettings(const Program& program, bool gameUnderWay);
