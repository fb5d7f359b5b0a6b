// The game settings in memory: one member for each field of the GameSettings row the start-up
// loads, under the field's name. Flags are -1 true and 0 false; one-character settings hold one
// character; sound settings hold full paths, empty when no sound is set.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int BetweenInningsSoundCount = 25;

struct GameSettings {
    // Game-play and display switches
    qint16 ChartMode = 0;
    qint16 DisplayChances = 0;
    qint16 QuickPlayMode = 0;
    qint16 DisplayCompMgrChanges = 0;
    qint16 GameAnimation = 0;
    qint16 BaseRunnerAnimation = 0;
    qint16 PitcherRestWarning = 0;
    qint16 PitcherBatterWarning = 0;
    qint16 ManualDiceRolls = 0;
    qint16 PromptSpectatorMode = 0;
    qint16 HideChartDuringGame = 0;
    qint16 PlayByPlayResults = 0;
    qint16 PlayByPlayAndZOLTResults = 0;
    qint16 ComputerMgrAutoClick = 0;
    qint16 AuxChartsAutoClick = 0;
    quint8 PlayResultDelay = 0;
    double GameAniSpeed2 = 0.0;
    QString DefaultChartType = QStringLiteral(" ");

    // Computer manager roles, the defaults of a new game
    qint16 CompRoadMgrLineups = 0;
    qint16 CompRoadMgrSubs = 0;
    qint16 CompRoadMgrGame = 0;
    qint16 CompHomeMgrLineups = 0;
    qint16 CompHomeMgrSubs = 0;
    qint16 CompHomeMgrGame = 0;

    // Game-over defaults
    qint16 SaveBoxScore = 0;
    qint16 SaveScoreSheet = 0;
    qint16 SaveStats = 0;
    QString ResultsFormat = QStringLiteral(" "); // "X" Excel, "H" HTML, "T" text

    // Colours (0x00BBGGRR), fonts, banner and pictures
    qint32 ScoreBoardBackColor = 0;
    qint32 ScoreBoardForeColor = 0;
    qint32 PlayByPlayBackColor = 0;
    qint32 PlayByPlayForeColor = 0;
    qint32 ReportGridsBackColor = 0;
    qint32 ReportGridsForeColor = 0;
    qint32 MainGridsBackColor = 0;
    qint32 MainGridsForeColor = 0;
    qint16 PlayByPlayFontSize = 9;
    qint16 ScoreBoardFontSize = 9;
    qint16 ReportsFontSize = 8;
    qint16 GameAnimationLite = 0;
    qint16 UseReportColors = 0; // starts as GameAnimationLite
    qint16 ShowBanner = 0; // -1 when FieldZ holds 1
    QString MainMenuImage; // a file name in "Ballpark Images"

    // Sounds
    qint16 MiscSounds = 0;
    qint16 GameSounds = 0;
    qint16 UserGamePlaySounds = 0;
    qint16 DiceRollSounds = 0;
    qint16 BetweenInningsSounds = 0;
    qint16 BetweeInnRandom = 0;
    qint16 SoundWhenMsgReceived = 0;
    QString IntroSound;
    QString LeagueOrgDropSound;
    QString LineupDropSound;
    QString LineupRemoveSound;
    QString AnthemCASound;
    QString AnthemUSSound;
    QString AnthemOtherSound;
    qint16 AnthemDuration = 0;
    QString SeventhInnStretchSound;
    std::array<QString, BetweenInningsSoundCount + 1> Sound; // Sound[n] holds Soundn (1 to 25); Sound[0] is unused
    qint16 SoundDuration = 0;

    // Internet play
    qint32 InternetLocalPort = 0;
    quint8 InternetPauseTime = 5;
    QString AddressEchoUrl; // empty: no page is asked for the public address

    qint16 DBVersion = 0;
};
