// The game-play settings window: showing the settings, the click rules, saving and leaving.
#include "settings/game/windows/frmSettingsGame.h"

#include "game/setup/CmTendencies.h"
#include "game/windows/frmGame.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/sys/FolderListing.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "settings/game/SaveGameSettings.h"
#include "ui/services/FolderProblemWarning.h"
#include "ui/services/SaveChangesQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

const QString Title = QStringLiteral("Game Play Settings");

// Maps the flat index of the six role frames to a flag: 0 to 2 are the visitor's Lineups, Subs and
// Game, 3 to 5 the home side's. Index 4, for instance, gives Home, and 4 % 3 = 1 picks Subs. It
// returns a reference so that readForm can assign through it; true means the computer manages that
// role.
bool& roleAt(ManagerRoles& roles, int i)
{
    SideRoles& side = i < 3 ? roles.Visitor : roles.Home;
    return i % 3 == 0 ? side.Lineups : i % 3 == 1 ? side.Subs : side.Game;
}

// Fills the box with ":00" up to and including last, so the index of an entry equals its seconds.
// ShowGameSettings and readForm use the index directly as the value, so an entry added in front
// would shift both settings.
void fillSeconds(QComboBox* box, int last)
{
    box->clear();
    for (int seconds = 0; seconds <= last; ++seconds)
        box->addItem(QStringLiteral(":%1").arg(seconds, 2, 10, QLatin1Char('0')));
}

// Index 0 stands for MinFontSize, and the sizes follow without gaps. selectSize and chosenSize
// convert between size and index by that offset alone.
void fillSizes(QComboBox* box, int last)
{
    box->clear();
    for (int size = MinFontSize; size <= last; ++size)
        box->addItem(QString::number(size));
}

// A missing size clears the selection with -1, which chosenSize turns back into nullopt, so an
// unset size survives showing and saving.
void selectSize(QComboBox* box, std::optional<int> size)
{
    box->setCurrentIndex(size ? *size - MinFontSize : -1);
}

std::optional<int> chosenSize(const QComboBox* box)
{
    if (box->currentIndex() < 0)
        return std::nullopt;
    return box->currentIndex() + MinFontSize;
}

// For lists whose index is itself the value or a position in a table; no selection becomes nullopt
// rather than -1.
std::optional<int> chosenIndex(const QComboBox* box)
{
    if (box->currentIndex() < 0)
        return std::nullopt;
    return box->currentIndex();
}

} // namespace

// The game screen is disabled before the window shows, so no play can be made by hand behind it.
// It stays disabled until leave() enables it again, directly or through returnToGame().
frmSettingsGame* frmSettingsGame::openFromGame(Program& program, frmGame& screen)
{
    screen.setEnabled(false);
    auto* window = new frmSettingsGame(program, &screen);
    window->show();
    return window;
}

void frmSettingsGame::fillLists()
{
    fillSeconds(cmbResultDelay, MaxResultDelay);
    fillSeconds(cmbOppWaitTime, MaxOpponentWait);
    cmbAnimationSpeed->clear();
    // The order must match AnimationSpeeds: entry i stands for AnimationSpeeds[i] both when the
    // settings are shown and when they are read back.
    cmbAnimationSpeed->addItems({QStringLiteral("Fastest"), QStringLiteral("Faster"), QStringLiteral("Average"),
        QStringLiteral("Slower"), QStringLiteral("Slowest")});
    cmbChartType->clear();
    // The position is stored as ChartType, so reordering these entries would change the meaning of
    // saved settings.
    cmbChartType->addItems(
        {QStringLiteral("Legacy Chart"), QStringLiteral("Probability Chart"), QStringLiteral("Results Chart")});
    fillSizes(cmbScoreBoardFontSize, MaxScoreBoardFontSize);
    fillSizes(cmbPlayByPlayFontSize, MaxFontSize);
    fillSizes(cmbReportsFontSize, MaxFontSize);

    FileList->clear();
    // Only the file names go into the list; the chosen name is what ends up in MainMenuImage. A
    // problem with the folder is reported after the names found have been added.
    const FilesToChoose pictures
        = listFilesToChoose(joinPath(program_.app.DataPath, QStringLiteral("\\Ballpark Images")),
            {QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QStringLiteral("picture"));
    FileList->addItems(pictures.names);
    warnOfFolderProblem(program_, pictures, Title);
}

// Wires the change tracking and the rules between controls. findChildren sees only controls that
// are already descendants of the window, so the layout has to be in place before this runs. From
// then on a change made by code counts as a user's change too, since toggled and
// currentIndexChanged do not tell them apart.
void frmSettingsGame::connectControls()
{
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, &frmSettingsGame::settingChanged);
    // The two sound sources exclude each other, yet both may be off. Switching one on unchecks the
    // other, whose own handler then gets false and does nothing, so the pair cannot loop.
    connect(chkGamePlaySounds, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkUserGameSounds->setChecked(false);
    });
    connect(chkUserGameSounds, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkGamePlaySounds->setChecked(false);
    });
    // Runner animation depends on game animation: switching the game animation off takes the
    // runners with it, and switching the runners on brings the game animation back.
    connect(chkGameAninmation, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            chkBaseRunnerAnimation->setChecked(false);
    });
    connect(chkBaseRunnerAnimation, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !chkGameAninmation->isChecked())
            chkGameAninmation->setChecked(true);
    });
    // The same dependency as with the animations: chkPlayByPlayAndZOLT cannot stay checked without
    // chkPlayByPlay. Checking the former with both off leaves both on; unchecking the latter
    // clears both.
    connect(chkPlayByPlay, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            chkPlayByPlayAndZOLT->setChecked(false);
    });
    connect(chkPlayByPlayAndZOLT, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkPlayByPlay->setChecked(true);
    });
    // The condensed box score is unavailable with the Excel format. The box is only disabled, so
    // its check mark is kept and still saved. A radio button also emits toggled when it loses its
    // mark, hence the test of on.
    connect(optExcel, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chkCondensedBoxScore->setEnabled(false);
    });
    for (QRadioButton* option : {optText, optHTML})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                chkCondensedBoxScore->setEnabled(true);
        });
    for (QRadioButton* option : findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, &frmSettingsGame::settingChanged);
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, &frmSettingsGame::settingChanged);
    connect(txtInternetPort, &QLineEdit::textChanged, this, &frmSettingsGame::settingChanged);
    connect(txtAddressEchoUrl, &QLineEdit::textChanged, this, &frmSettingsGame::settingChanged);
    // Only a double click chooses the main menu picture. Moving the highlight changes neither
    // mainMenuImage_ nor the changed flag.
    connect(FileList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        mainMenuImage_ = item->text();
        settingChanged();
    });
    for (int i = 0; i < ColorSampleCount; ++i) {
        connect(backColorButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { chooseSampleColor(i, true); });
        connect(foreColorButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { chooseSampleColor(i, false); });
    }
    connect(chkDefaults, &QPushButton::clicked, this, &frmSettingsGame::colorAndFontDefaults);
    connect(cmdSave, &QPushButton::clicked, this, &frmSettingsGame::saveClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSettingsGame::cancelClicked);
}

// Loads the settings into shown_ and from there into the controls. shown_ is kept because readForm
// starts from it. With the rules of connectControls active, the order of the assignments matters:
// where stored values contradict each other, the box set later wins, so chkUserGameSounds in the
// second group would clear chkGamePlaySounds from the first.
void frmSettingsGame::ShowGameSettings()
{
    shown_ = showGameSettings(program_, bool(gameScreen_));
    const GameSettingsForm& f = shown_;
    const std::pair<QCheckBox*, bool> first[]
        = {{chkManualDiceRolls, f.ManualDiceRolls}, {chkAutoRollVsComputer, f.ComputerMgrAutoClick},
            {chkCompMgr1Click, f.AuxChartsAutoClick}, {chkPromptSpectator, f.PromptSpectatorMode},
            {chkSoundWhenMsgReceived, f.SoundWhenMsgReceived}, {chkGamePlaySounds, f.GameSounds},
            {chkDiceRollSounds, f.DiceRollSounds}, {chkBetweenInnSounds, f.BetweenInningsSounds},
            {chkSoundsRandom, f.BetweeInnRandom}, {chkResultChances, f.DisplayChances},
            {chkCompMgrChanges, f.DisplayCompMgrChanges}, {chkQuickPlay, f.QuickPlayMode},
            {chkSaveBoxScore, f.SaveBoxScore}, {chkSaveScoreSheet, f.SaveScoreSheet}, {chkSaveStats, f.SaveStats}};
    for (auto [box, on] : first)
        box->setChecked(on);
    // Any other stored format marks none of the three buttons here. If none is marked at saving,
    // readForm writes an empty string.
    if (f.ResultsFormat == QLatin1String("X"))
        optExcel->setChecked(true);
    else if (f.ResultsFormat == QLatin1String("H"))
        optHTML->setChecked(true);
    else if (f.ResultsFormat == QLatin1String("T"))
        optText->setChecked(true);
    chkCondensedBoxScore->setChecked(f.CondensedBoxScore);
    chkUseGameSettingsReportColors->setChecked(f.UseReportColors);
    chkBanner->setChecked(f.Banner);
    // The index equals the seconds, so 3 selects ":03"; an unset delay gives -1 and an empty box.
    cmbResultDelay->setCurrentIndex(f.PlayResultDelay.value_or(-1));
    cmbOppWaitTime->setCurrentIndex(f.InternetPauseTime.value_or(-1));
    samples_ = f.Colors;
    for (int i = 0; i < ColorSampleCount; ++i)
        showSample(i);
    // roleAt needs a modifiable object and f is const, so the roles are copied just for reading.
    // One button of each pair is marked here.
    ManagerRoles roles = f.Roles;
    for (int i = 0; i < 6; ++i)
        (roleAt(roles, i) ? roleComputer : roleHuman)[size_t(i)]->setChecked(true);
    const std::pair<QCheckBox*, bool> second[]
        = {{chkUserGameSounds, f.UserGamePlaySounds}, {chkGameAninmation, f.GameAnimation},
            {chkBaseRunnerAnimation, f.BaseRunnerAnimation}, {chkPitcherRestWarning, f.PitcherRestWarning},
            {chkPitcherBatterWarning, f.PitcherBatterWarning}, {chkPlayByPlay, f.PlayByPlayResults},
            {chkPlayByPlayAndZOLT, f.PlayByPlayAndZOLTResults}, {chkHideChart, f.HideChartDuringGame}};
    for (auto [box, on] : second)
        box->setChecked(on);
    // Looks up the list position of the stored speed. A speed that is unset or not in
    // AnimationSpeeds leaves -1, so the box shows nothing and a save then stores the speed as
    // unset.
    int speed = -1;
    for (int i = 0; i < int(AnimationSpeeds.size()); ++i)
        if (f.GameAniSpeed2 && *f.GameAniSpeed2 == AnimationSpeeds[size_t(i)])
            speed = i;
    cmbAnimationSpeed->setCurrentIndex(speed);
    txtInternetPort->setText(QString::number(f.InternetLocalPort));
    txtAddressEchoUrl->setText(f.AddressEchoUrl);
    cmbChartType->setCurrentIndex(f.ChartType);
    selectSize(cmbScoreBoardFontSize, f.ScoreBoardFontSize);
    selectSize(cmbPlayByPlayFontSize, f.PlayByPlayFontSize);
    selectSize(cmbReportsFontSize, f.ReportsFontSize);
    // The stored name is kept apart from the list selection. If the picture is no longer in the
    // folder, nothing is highlighted, but saving still writes the old name back instead of losing
    // it.
    mainMenuImage_ = f.MainMenuImage;
    const auto found = FileList->findItems(f.MainMenuImage, Qt::MatchExactly | Qt::MatchCaseSensitive);
    FileList->setCurrentItem(found.isEmpty() ? nullptr : found.first());
}

// In an internet game, as guest or host, manual dice and the manager roles are locked. The early
// return leaves the other controls as they were; outside internet play the roles and the four
// boxes below are enabled.
void frmSettingsGame::enableForPlay()
{
    const bool internet = program_.app.InternetGuest || program_.app.InternetHost;
    if (internet) {
        chkManualDiceRolls->setEnabled(false);
        for (int i = 0; i < 6; ++i) {
            roleComputer[size_t(i)]->setEnabled(false);
            roleHuman[size_t(i)]->setEnabled(false);
        }
        return;
    }
    for (QCheckBox* box : {chkCompMgr1Click, chkAutoRollVsComputer, chkManualDiceRolls, chkHideChart})
        box->setEnabled(true);
    for (int i = 0; i < 6; ++i) {
        roleComputer[size_t(i)]->setEnabled(true);
        roleHuman[size_t(i)]->setEnabled(true);
    }
}

// The flag makes Cancel ask before leaving. It is not a comparison with shown_: setting a control
// back to its first value still counts as a change.
void frmSettingsGame::settingChanged()
{
    GameSettingsChanged = true;
    cmdSave->setEnabled(true);
}

void frmSettingsGame::showSample(int sample)
{
    QLabel* label = colorSamples[size_t(sample)];
    const ColorPair& pair = samples_[size_t(sample)];
    setBackColor(*label, std::uint32_t(pair.back));
    setForeColor(*label, std::uint32_t(pair.fore));
}

// A close event goes through QWidget first, because whether it was accepted is known only after
// closeEvent has run. The hold is told afterwards and can then act on the final state.
bool frmSettingsGame::event(QEvent* event)
{
    if (event->type() != QEvent::Close)
        return QWidget::event(event);
    const bool handled = QWidget::event(event);
    deletionHold_.closeHandled(*event);
    return handled;
}

void frmSettingsGame::chooseSampleColor(int sample, bool back)
{
    // The chooser can run for a long time while the game goes on, and pair refers to a member, so
    // the window must not be deleted before the chooser returns.
    const DeletionHold::Scope held(deletionHold_);
    ColorPair& pair = samples_[size_t(sample)];
    const auto chosen = chooseColor_(back ? pair.back : pair.fore);
    if (!chosen)
        return;
    (back ? pair.back : pair.fore) = *chosen;
    showSample(sample);
    settingChanged();
}

// Changes only the controls and samples_; nothing is stored until Save Changes. settingChanged is
// called explicitly because the colour samples emit no signal, and a size that was already the
// default emits none either.
void frmSettingsGame::colorAndFontDefaults()
{
    for (int i = 0; i < ColorSampleCount; ++i) {
        samples_[size_t(i)] = builtInColors(ColorSample(i));
        showSample(i);
    }
    selectSize(cmbScoreBoardFontSize, 9);
    selectSize(cmbPlayByPlayFontSize, 9);
    selectSize(cmbReportsFontSize, 8);
    settingChanged();
}

// Starts from a copy of shown_, so a setting without a control here keeps the value it was loaded
// with. The port is not read here: save() fills it in from the checked entry.
GameSettingsForm frmSettingsGame::readForm() const
{
    GameSettingsForm f = shown_;
    f.ManualDiceRolls = chkManualDiceRolls->isChecked();
    f.ComputerMgrAutoClick = chkAutoRollVsComputer->isChecked();
    f.AuxChartsAutoClick = chkCompMgr1Click->isChecked();
    f.PromptSpectatorMode = chkPromptSpectator->isChecked();
    f.SoundWhenMsgReceived = chkSoundWhenMsgReceived->isChecked();
    f.GameSounds = chkGamePlaySounds->isChecked();
    f.UserGamePlaySounds = chkUserGameSounds->isChecked();
    f.DiceRollSounds = chkDiceRollSounds->isChecked();
    f.BetweenInningsSounds = chkBetweenInnSounds->isChecked();
    f.BetweeInnRandom = chkSoundsRandom->isChecked();
    f.DisplayChances = chkResultChances->isChecked();
    f.DisplayCompMgrChanges = chkCompMgrChanges->isChecked();
    f.QuickPlayMode = chkQuickPlay->isChecked();
    f.SaveBoxScore = chkSaveBoxScore->isChecked();
    f.SaveScoreSheet = chkSaveScoreSheet->isChecked();
    f.SaveStats = chkSaveStats->isChecked();
    f.GameAnimation = chkGameAninmation->isChecked();
    f.BaseRunnerAnimation = chkBaseRunnerAnimation->isChecked();
    f.PitcherRestWarning = chkPitcherRestWarning->isChecked();
    f.PitcherBatterWarning = chkPitcherBatterWarning->isChecked();
    f.PlayByPlayResults = chkPlayByPlay->isChecked();
    f.PlayByPlayAndZOLTResults = chkPlayByPlayAndZOLT->isChecked();
    f.HideChartDuringGame = chkHideChart->isChecked();
    f.CondensedBoxScore = chkCondensedBoxScore->isChecked();
    f.UseReportColors = chkUseGameSettingsReportColors->isChecked();
    f.Banner = chkBanner->isChecked();
    f.ResultsFormat = optExcel->isChecked() ? QStringLiteral("X")
        : optHTML->isChecked()              ? QStringLiteral("H")
        : optText->isChecked()              ? QStringLiteral("T")
                                            : QString();
    for (int i = 0; i < 6; ++i)
        roleAt(f.Roles, i) = roleComputer[size_t(i)]->isChecked();
    f.Colors = samples_;
    // No selection gives -1, which becomes 0, the "Legacy Chart" entry.
    f.ChartType = std::max(0, cmbChartType->currentIndex());
    f.PlayResultDelay = chosenIndex(cmbResultDelay);
    f.InternetPauseTime = chosenIndex(cmbOppWaitTime);
    // The copy of shown_ may hold a speed, so it is cleared first; otherwise an empty box would
    // keep the old one.
    f.GameAniSpeed2 = std::nullopt;
    if (const auto speed = chosenIndex(cmbAnimationSpeed))
        f.GameAniSpeed2 = AnimationSpeeds[size_t(*speed)];
    f.ScoreBoardFontSize = chosenSize(cmbScoreBoardFontSize);
    f.PlayByPlayFontSize = chosenSize(cmbPlayByPlayFontSize);
    f.ReportsFontSize = chosenSize(cmbReportsFontSize);
    f.MainMenuImage = mainMenuImage_;
    f.AddressEchoUrl = txtAddressEchoUrl->text().trimmed();
    return f;
}

// Checks the port, then the address page, then stores the form. The first failure ends it, so with
// both entries wrong only the port is reported. On every failure the changed flag stays as it was
// and the window remains open.
bool frmSettingsGame::save()
{
    const PortEntry port = checkInternetPort(txtInternetPort->text());
    if (!port.port) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(port.message, MsgButtons::OKOnly, MsgIcon::Exclamation, Title);
        txtInternetPort->selectAll();
        txtInternetPort->setFocus();
        return false;
    }
    if (const auto wrongPage = checkAddressEchoUrl(txtAddressEchoUrl->text())) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(*wrongPage, MsgButtons::OKOnly, MsgIcon::Exclamation, Title);
        txtAddressEchoUrl->selectAll();
        txtAddressEchoUrl->setFocus();
        return false;
    }
    GameSettingsForm form = readForm();
    form.InternetLocalPort = *port.port;
    // A failed save goes to the error log and shows no box from here; the caller sees false and
    // does not leave.
    if (const auto error = SaveGameSettings(program_, form, bool(gameScreen_))) {
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmSettingsGame"), QStringLiteral("SaveGameSettings")), error->number(),
            error->message());
        return false;
    }
    GameSettingsChanged = false;
    cmdSave->setEnabled(false);
    return true;
}

void frmSettingsGame::saveClicked()
{
    // save() may open a message box, and leave() still reads members after closing, so the hold
    // covers both.
    const DeletionHold::Scope held(deletionHold_);
    if (save())
        leave(true);
}

void frmSettingsGame::cancelClicked()
{
    const DeletionHold::Scope held(deletionHold_);
    if (GameSettingsChanged) {
        const MsgAnswer answer = askToSaveChanges(program_, QStringLiteral("Game Play settings have changed"), Title);
        // Yes leaves only if the save succeeds, so a wrong port returns the user to the form. No
        // drops the changes, and any other answer keeps the window open with them.
        if (answer == MsgAnswer::Yes) {
            if (save())
                leave(true);
            return;
        }
        if (answer != MsgAnswer::No)
            return;
    }
    leave(false);
}

// Closes the window and gives control back to the opener. gameScreen_ is a QPointer, so if the
// game screen has been destroyed meanwhile it reads as null and the main menu path is taken.
void frmSettingsGame::leave(bool saved)
{
    GameSettingsChanged = false;
    close();
    if (gameScreen_) {
        if (saved) {
            returnToGame();
        } else {
            gameScreen_->setEnabled(true);
            gameScreen_->activateWindow();
        }
        return;
    }
    if (!program_.mainMenu)
        return;
    // The command grids are rebuilt only after a save, since without one no setting has changed.
    program_.mainMenu->returnToMainMenu();
    if (saved)
        program_.mainMenu->BuildCommandGrids();
}

// Applies saved settings to the running game. The caller must have checked gameScreen_, which is
// dereferenced at once.
void frmSettingsGame::returnToGame()
{
    frmGame& screen = *gameScreen_;
    if (program_.season.SeasonDb)
        for (Side side : {Side::Visitor, Side::Home}) {
            const SideRoles& roles = program_.game.Roles.side(side);
            // The computer manager's data is fetched only for a side where the computer runs the
            // game or the substitutions. A side with only Lineups set is skipped. An error is
            // shown to the user and the other side is still handled.
            if (!roles.Game && !roles.Subs)
                continue;
            if (auto error = GetComputerMgr(program_.game, *program_.season.SeasonDb, side))
                screen.engine().seams().prompter->inform(*error);
        }
    screen.SetGamePlayScreen();
    // Switching the window state twice lays the screen out again for the new settings.
    if (screen.isMaximized()) {
        screen.showNormal();
        screen.showMaximized();
    } else if (!screen.isMinimized()) {
        screen.showMaximized();
        screen.showNormal();
    }
    // Enabling has to come before setFocus, because Qt gives no focus to a disabled widget. A
    // minimized screen is left minimized by the branches above.
    screen.setEnabled(true);
    screen.activateWindow();
    screen.setFocus();
}
