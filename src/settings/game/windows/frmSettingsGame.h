// The game-play settings window: the game-play, display, result-file and internet settings and a
// few sound switches, opened from the main menu or from the game screen during a game.
#pragma once

#include "platform/forms/DeletionHold.h"
#include "settings/game/GameSettingsForm.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class CommandButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class frmGame;
struct Program;

// Asks for a colour, starting from the current one (0x00BBGGRR); nothing when cancelled.
using ColorChooser = std::function<std::optional<qint32>(qint32 current)>;

// Shown modeless after its opener disabled itself: the main menu, or the game screen when
// `gameScreen` is given (a game is under way). Left only through Save Changes and Cancel, which
// return to the opener; a save that returns to the game screen applies the settings to it.
class frmSettingsGame : public QWidget {
    Q_OBJECT
public:
    frmSettingsGame(Program& program, frmGame* gameScreen = nullptr, ColorChooser chooseColor = {});

    // Disables the game screen and opens the window over it.
    static frmSettingsGame* openFromGame(Program& program, frmGame& screen);

    bool settingsChanged() const { return GameSettingsChanged; }

    QLabel* const lblInstruction;
    QCheckBox* const chkManualDiceRolls;
    QCheckBox* const chkAutoRollVsComputer;
    QCheckBox* const chkCompMgr1Click;
    QCheckBox* const chkCompMgrChanges;
    QCheckBox* const chkResultChances;
    QCheckBox* const chkPromptSpectator;
    QCheckBox* const chkQuickPlay;
    QCheckBox* const chkHideChart;
    QCheckBox* const chkPitcherRestWarning;
    QCheckBox* const chkPitcherBatterWarning;
    QCheckBox* const chkPlayByPlay;
    QCheckBox* const chkPlayByPlayAndZOLT;
    QCheckBox* const chkGameAninmation;
    QCheckBox* const chkBaseRunnerAnimation;
    QCheckBox* const chkBanner;
    QCheckBox* const chkGamePlaySounds;
    QCheckBox* const chkUserGameSounds;
    QCheckBox* const chkDiceRollSounds;
    QCheckBox* const chkBetweenInnSounds;
    QCheckBox* const chkSoundsRandom;
    QCheckBox* const chkSoundWhenMsgReceived;
    QCheckBox* const chkSaveBoxScore;
    QCheckBox* const chkSaveScoreSheet;
    QCheckBox* const chkSaveStats;
    QCheckBox* const chkCondensedBoxScore;
    QCheckBox* const chkUseGameSettingsReportColors;

    QComboBox* const cmbResultDelay;
    QComboBox* const cmbOppWaitTime;
    QComboBox* const cmbAnimationSpeed;
    QComboBox* const cmbChartType;
    QComboBox* const cmbScoreBoardFontSize;
    QComboBox* const cmbPlayByPlayFontSize;
    QComboBox* const cmbReportsFontSize;
    QLineEdit* const txtInternetPort;
    QLineEdit* const txtAddressEchoUrl;

    QGroupBox* const framResultsFormat;
    QRadioButton* const optText;
    QRadioButton* const optHTML;
    QRadioButton* const optExcel;
    // framVisitorLineups, framVisitorSubs, framVisitorGame, framHomeLineups, framHomeSubs,
    // framHomeGame, with their "Computer Manager" and "Human Manager" options.
    std::array<QGroupBox*, 6> roleFrames{};
    std::array<QRadioButton*, 6> roleComputer{};
    std::array<QRadioButton*, 6> roleHuman{};

    // lblScoreBoardColors, lblPlayByPlayColors, lblReportsColors, lblMainColors.
    std::array<QLabel*, ColorSampleCount> colorSamples{};
    // chkScoreBoardBackColor, chkPlayByPlayBackColor, ...; chkScoreBoardForeColor, ...
    std::array<CommandButton*, ColorSampleCount> backColorButtons{};
    std::array<CommandButton*, ColorSampleCount> foreColorButtons{};
    CommandButton* const chkDefaults;

    QListWidget* const FileList;
    CommandButton* const cmdSave;
    CommandButton* const cmdCancel;

protected:
    bool event(QEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    void fillLists();
    void ShowGameSettings();
    void enableForPlay();
    void settingChanged();
    void showSample(int sample);
    void chooseSampleColor(int sample, bool back);
    void colorAndFontDefaults();
    GameSettingsForm readForm() const;

    void saveClicked();
    void cancelClicked();
    // The port check and the save; false when the window must stay open.
    bool save();
    void leave(bool saved);
    void returnToGame();

    Program& program_;
    QPointer<frmGame> gameScreen_;
    // Held while a box or the colour dialog stands open: the opponent's play in an internet game
    // closes the window under it.
    DeletionHold deletionHold_{*this};
    ColorChooser chooseColor_;
    GameSettingsForm shown_; // what the window opened with
    std::array<ColorPair, ColorSampleCount> samples_{};
    QString mainMenuImage_;
    bool GameSettingsChanged = false;
};
