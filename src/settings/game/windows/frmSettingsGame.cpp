// The game-play settings window: its controls and their layout.
#include "settings/game/windows/frmSettingsGame.h"

#include "game/windows/frmGame.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/forms/WrappingCheckBox.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

constexpr std::uint32_t WindowBack = Palette::DarkGreen;
constexpr std::uint32_t FrameBack = Palette::Brown;
constexpr std::uint32_t ButtonBack = Palette::DarkBlue;

// Sizes and positions are in twips, 1440 to the inch. At 96 dots per inch, 15 twips make a pixel
// and the window is 1000 by 688 pixels.
constexpr int WindowWidth = 15000;
constexpr int WindowHeight = 10320;
// The left edges leave room for what stands in each column: check boxes end at 240 + 4560 = 4800,
// before the second column at 4980; that one's widest controls end at 9780, before 10080; the
// third column's frames end at 14760, which leaves 240 on the right.
constexpr int ColumnLeft[3] = {240, 4980, 10080};
constexpr int CheckWidth = 4560;
constexpr int RowPitch = 320;
constexpr int Top = 600;

// The parent owns the box and deletes it, as with the other helpers here. Name and caption are
// read as Latin-1, so other characters do not belong in these literals.
QCheckBox* checkBox(const char* name, const char* caption, QWidget* parent)
{
    auto* box = new QCheckBox(QLatin1String(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Not editable, so the user can choose only from the items. Such a list can also have no current
// item (index -1), which suits a stored value that it does not offer.
QComboBox* list(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(false);
    return box;
}

// The white text is meant for the dark window background. Wrapping lets a long caption take a
// second line, so callers must give such a label enough height.
QLabel* label(const QString& text, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    setForeColor(*shown, Palette::White);
    shown->setWordWrap(true);
    return shown;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    return new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
}

// Object names and caption of one role frame with its two options. The entry's position in Roles
// is also its position in roleFrames, roleComputer and roleHuman, so reordering the table moves a
// frame to another role: entry 4 is the home team's substitutions.
struct RoleSpec {
    const char* frame;
    const char* caption;
    const char* computer;
    const char* human;
};

// In the order of ManagerRoles' fields: visitors' lineups, substitutions, game play, then home.
constexpr RoleSpec Roles[6] = {
    {"framVisitorLineups", "Visitor Team Lineups", "optRdCompLineups", "optRdHumanLineups"},
    {"framVisitorSubs", "Visitor Team Substitutions", "optRdCompSubs", "optRdHumanSubs"},
    {"framVisitorGame", "Visitor Team Game Play", "optRdCompGame", "optRdHumanGame"},
    {"framHomeLineups", "Home Team Lineups", "optHomeCompLineups", "optHomeHumanLineups"},
    {"framHomeSubs", "Home Team Substitutions", "optHomeCompSubs", "optHomeHumanSubs"},
    {"framHomeGame", "Home Team Game Play", "optHomeCompGame", "optHomeHumanGame"},
};

// Object names and captions of one colour row: the sample and its two buttons. The entries of
// Samples must keep the order of ColorSample, because their index is the one used for colorSamples
// and both button arrays.
struct SampleSpec {
    const char* sample;
    const char* caption;
    const char* back;
    const char* backCaption;
    const char* fore;
    const char* foreCaption;
};

constexpr SampleSpec Samples[ColorSampleCount] = {
    {"lblScoreBoardColors", "Score Board colors", "chkScoreBoardBackColor", "Score Board Back Color",
        "chkScoreBoardForeColor", "Score Board Text Color"},
    {"lblPlayByPlayColors", "Play by Play colors", "chkPlayByPlayBackColor", "Play by Play Back Color",
        "chkPlayByPlayForeColor", "Play by Play Text Color"},
    {"lblReportsColors", "Report Grid colors", "chkReportsBackColor", "Report Grids Back Color", "chkReportsForeColor",
        "Report Grids Text Color"},
    {"lblMainColors", "Main Grid colors", "chkMainBackColor", "Main Grids Back Color", "chkMainForeColor",
        "Main Grids Text Color"},
};

// Only an area of exactly 1024 by 768 counts; 1280 by 768 does not.
bool smallScreen(const QWidget& window)
{
    return screenArea(window).size() == QSize(1024, 768);
}

// The default colour chooser: a modal dialog that opens on the current colour. Cancelling gives an
// invalid QColor, returned as nullopt, so that "nothing chosen" cannot be mistaken for black,
// which is 0.
std::optional<qint32> standardColorDialog(qint32 current)
{
    const QColor chosen = QColorDialog::getColor(winColor(std::uint32_t(current)));
    if (!chosen.isValid())
        return std::nullopt;
    return qint32(winColorNumber(chosen));
}

} // namespace

// Creates all the fixed controls, then sets them up in an order that matters. Members are
// initialised in the order the class declares them, not in the order of this list, so
// framResultsFormat must be declared before the three format options that take it as their parent.
// An empty chooseColor is replaced by the standard dialog; a caller may pass its own function
// instead.
frmSettingsGame::frmSettingsGame(Program& program, frmGame* gameScreen, ColorChooser chooseColor)
    : lblInstruction(label(QStringLiteral("Apply Game Play Settings, then Click Save."), this))
    , chkManualDiceRolls(checkBox("chkManualDiceRolls", "Manual Dice Rolls", this))
    , chkAutoRollVsComputer(checkBox("chkAutoRollVsComputer", "Use 1-Click Results during Games", this))
    , chkCompMgr1Click(checkBox("chkCompMgr1Click", "Confirm/Override Computer Mgr Strategies", this))
    , chkCompMgrChanges(checkBox("chkCompMgrChanges", "Confirm/Override Comp Mgr Lineup Changes", this))
    , chkResultChances(checkBox("chkResultChances", "Display Play Result Chances", this))
    , chkPromptSpectator(checkBox("chkPromptSpectator", "Prompt for Spectator Mode", this))
    , chkQuickPlay(checkBox("chkQuickPlay", "Use Quick Play for Computer Games", this))
    , chkHideChart(checkBox("chkHideChart", "Hide ZOLT Chart During Game", this))
    , chkPitcherRestWarning(checkBox("chkPitcherRestWarning", "Pitcher Rest Warning", this))
    , chkPitcherBatterWarning(checkBox("chkPitcherBatterWarning", "Pitcher Batting Warning", this))
    , chkPlayByPlay(checkBox("chkPlayByPlay", "Play-by-Play Results", this))
    , chkPlayByPlayAndZOLT(checkBox("chkPlayByPlayAndZOLT", "Play-by-Play and ZOLT Results", this))
    , chkGameAninmation(checkBox("chkGameAninmation", "Game Play Animation", this))
    , chkBaseRunnerAnimation(checkBox("chkBaseRunnerAnimation", "Base Runner Animation", this))
    , chkBanner(checkBox("chkBanner", "Game Play Instruction Banner", this))
    , chkGamePlaySounds(checkBox("chkGamePlaySounds", "Game Play Sounds", this))
    , chkUserGameSounds(checkBox("chkUserGameSounds", "User Defined Game Play Sounds", this))
    , chkDiceRollSounds(checkBox("chkDiceRollSounds", "Dice Roll Sounds", this))
    , chkBetweenInnSounds(checkBox("chkBetweenInnSounds", "Play Sounds Between Innings", this))
    , chkSoundsRandom(checkBox("chkSoundsRandom", "Between Inning Sounds Random", this))
    , chkSoundWhenMsgReceived(new WrappingCheckBox(
          QStringLiteral("Play Sound When Receiving Chat Msg              (Intermet Play) "), this))
    , chkSaveBoxScore(checkBox("chkSaveBoxScore", "Save Box Score", this))
    , chkSaveScoreSheet(checkBox("chkSaveScoreSheet", "Save Score Sheet", this))
    , chkSaveStats(checkBox("chkSaveStats", "Save Stats", this))
    , chkCondensedBoxScore(checkBox("chkCondensedBoxScore", "Condensed BoxScore", this))
    , chkUseGameSettingsReportColors(
          checkBox("chkUseGameSettingsReportColors", "Use Report Grid Colors for Export", this))
    , cmbResultDelay(list("cmbResultDelay", this))
    , cmbOppWaitTime(list("cmbOppWaitTime", this))
    , cmbAnimationSpeed(list("cmbAnimationSpeed", this))
    , cmbChartType(list("cmbChartType", this))
    , cmbScoreBoardFontSize(list("cmbScoreBoardFontSize", this))
    , cmbPlayByPlayFontSize(list("cmbPlayByPlayFontSize", this))
    , cmbReportsFontSize(list("cmbReportsFontSize", this))
    , txtInternetPort(new QLineEdit(this))
    , txtAddressEchoUrl(new QLineEdit(this))
    , framResultsFormat(new QGroupBox(QStringLiteral("Game Results Format"), this))
    , optText(new QRadioButton(QStringLiteral("Text"), framResultsFormat))
    , optHTML(new QRadioButton(QStringLiteral("HTML"), framResultsFormat))
    , optExcel(new QRadioButton(QStringLiteral("Excel"), framResultsFormat))
    , chkDefaults(button("chkDefaults", "Color and Font Defaults", this))
    , FileList(new QListWidget(this))
    , cmdSave(button("cmdSave", "&Save Changes", this))
    , cmdCancel(button("cmdCancel", "Cancel", this))
    , program_(program)
    , gameScreen_(gameScreen)
    , chooseColor_(chooseColor ? std::move(chooseColor) : ColorChooser(standardColorDialog))
{
    setObjectName(QStringLiteral("frmSettingsGame"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Game Play Settings"));
    // Closing deletes the window, so it must be created with new, and a pointer to it is not valid
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    chkSoundWhenMsgReceived->setObjectName(QStringLiteral("chkSoundWhenMsgReceived"));
    txtInternetPort->setObjectName(QStringLiteral("txtInternetPort"));
    txtAddressEchoUrl->setObjectName(QStringLiteral("txtAddressEchoUrl"));
    // The same limit as in checkAddressEchoUrl, so a longer text is cut while it is entered.
    txtAddressEchoUrl->setMaxLength(255);
    framResultsFormat->setObjectName(QStringLiteral("framResultsFormat"));
    optText->setObjectName(QStringLiteral("optText"));
    optHTML->setObjectName(QStringLiteral("optHTML"));
    optExcel->setObjectName(QStringLiteral("optExcel"));
    FileList->setObjectName(QStringLiteral("FileList"));
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));

    // Gives the window its fixed size, which the centring that follows depends on, and creates the
    // colour and role controls that the constructor's list does not.
    buildLayout();
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // Without Excel the option stays visible but cannot be picked.
    optExcel->setEnabled(program_.app.ExcelAvailable);
    // The lists are created empty, so they need their items before a stored value can be selected
    // in them.
    fillLists();
    // The click rules run while the settings are shown, so an inconsistent stored pair settles.
    connectControls();
    ShowGameSettings();
    // Reset only after the settings are shown: the handlers are already connected and can run
    // while the controls are being filled, which could otherwise leave the window marked as
    // changed.
    GameSettingsChanged = false;
    cmdSave->setEnabled(false);
    enableForPlay();
}

// Places the controls by running down each of the three columns with `top` as the cursor, then
// sets colours and fonts. A new row moves everything below it in the same column, so check the
// column's end against WindowHeight, 10320. Meant to run once, since it also creates the labels,
// samples, colour buttons and role frames.
void frmSettingsGame::buildLayout()
{
    setFixedSize(twipsSize(WindowWidth, WindowHeight));
    // The plain colour is used only when the picture cannot be set.
    if (!setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg")))
        setBackColor(*this, WindowBack);
    const QFont font = windowsFont(QStringLiteral("Calibri"), 9);
    const QFont bold = windowsFont(QStringLiteral("Calibri"), 9, true);
    // The window's font passes to children without a font of their own, which covers the labels
    // and lists created here.
    setFont(font);

    lblInstruction->setGeometry(twipsRect(240, 120, WindowWidth - 480, 360));
    lblInstruction->setAlignment(Qt::AlignCenter);
    lblInstruction->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));

    // First column: game play, then sounds.
    QCheckBox* const column[]
        = {chkManualDiceRolls, chkAutoRollVsComputer, chkCompMgr1Click, chkCompMgrChanges, chkResultChances,
            chkPromptSpectator, chkQuickPlay, chkHideChart, chkPitcherRestWarning, chkPitcherBatterWarning,
            chkPlayByPlay, chkPlayByPlayAndZOLT, chkGameAninmation, chkBaseRunnerAnimation, chkBanner, nullptr,
            chkGamePlaySounds, chkUserGameSounds, chkDiceRollSounds, chkBetweenInnSounds, chkSoundsRandom};
    // The 21 entries take 320 twips each, so the next control stands at 600 + 21 * 320 = 7320.
    int top = Top;
    for (QCheckBox* box : column) {
        // The null entry draws nothing but still takes a row, which makes the gap between the
        // game-play boxes and the sound boxes.
        if (box)
            box->setGeometry(twipsRect(ColumnLeft[0], top, CheckWidth, 285));
        top += RowPitch;
    }
    // Placed outside the loop because its long caption needs two lines: it is 480 high instead of
    // 285, and the cursor moves on by 600 instead of 320.
    chkSoundWhenMsgReceived->setGeometry(twipsRect(ColumnLeft[0], top, CheckWidth - 600, 480));
    top += 600;
    label(QStringLiteral("Address Echo Page (optional, for internet play)"), this)
        ->setGeometry(twipsRect(ColumnLeft[0], top, CheckWidth, 300));
    txtAddressEchoUrl->setGeometry(twipsRect(ColumnLeft[0], top + 330, CheckWidth, 330));

    // Second column: the lists, the port, the result files, the colours and fonts.
    const int labelWidth = 2940;
    const int listWidth = 1500;
    // A caption with its control. QWidget is the common base that lets the port's text field stand
    // in the same table as the lists.
    struct Row {
        const char* caption;
        QWidget* control;
    };
    const Row lists[] = {
        {"Play Result Delay  (in seconds)", cmbResultDelay},
        {"Internet Opponent Wait Time (in seconds)", cmbOppWaitTime},
        {"Animation Speed", cmbAnimationSpeed},
        {"Default Chart Type", cmbChartType},
        {"Internet Local Port", txtInternetPort},
    };
    top = Top;
    for (const Row& row : lists) {
        // The label starts 60 above its control and is 450 high, room for two lines. It ends at
        // top + 390, just before the next label at top + 420.
        label(QLatin1String(row.caption), this)->setGeometry(twipsRect(ColumnLeft[1], top - 60, labelWidth, 450));
        // The right edge is 4980 + 3000 + 1800 = 9780, in line with the results frame below.
        row.control->setGeometry(twipsRect(ColumnLeft[1] + labelWidth + 60, top, listWidth + 300, 330));
        top += 480;
    }
    framResultsFormat->setGeometry(twipsRect(ColumnLeft[1], top, 4800, 600));
    framResultsFormat->setFont(bold);
    setForeColor(*framResultsFormat, Palette::White);
    // Positions are relative to the frame, the options' parent. Sharing that parent also makes the
    // three exclude one another without touching the role options.
    for (auto [option, left] : {std::pair{optText, 240}, std::pair{optHTML, 1680}, std::pair{optExcel, 3120}}) {
        option->setGeometry(twipsRect(left, 270, 1320, 285));
        // The options would otherwise take the bold font from their frame.
        option->setFont(font);
        setForeColor(*option, Palette::White);
    }
    top += 690;
    QCheckBox* const results[] = {chkSaveBoxScore, chkSaveScoreSheet, chkSaveStats, chkCondensedBoxScore};
    // Two boxes to a row: i % 2 picks the column and i / 2 the row. Box 3 goes to the second
    // column of the second row, at left 4980 + 2400 and top + 320.
    for (int i = 0; i < 4; ++i)
        results[i]->setGeometry(twipsRect(ColumnLeft[1] + (i % 2) * 2400, top + (i / 2) * RowPitch, 2340, 285));
    top += 2 * RowPitch + 120;

    for (int i = 0; i < ColorSampleCount; ++i) {
        const SampleSpec& spec = Samples[i];
        auto* sample = new QLabel(QLatin1String(spec.caption), this);
        sample->setObjectName(QLatin1String(spec.sample));
        sample->setAlignment(Qt::AlignCenter);
        // A label does not paint its own background by default, and without this the sample's back
        // colour would not be seen.
        sample->setAutoFillBackground(true);
        sample->setGeometry(twipsRect(ColumnLeft[1], top, 1560, 510));
        // Slot i belongs to ColorSample(i), here and in the two button arrays.
        colorSamples[size_t(i)] = sample;
        backColorButtons[size_t(i)] = button(spec.back, spec.backCaption, this);
        // Sample and buttons are each 1560 wide with gaps of 60, so the row runs from 4980 to 4980
        // + 3240 + 1560 = 9780.
        backColorButtons[size_t(i)]->setGeometry(twipsRect(ColumnLeft[1] + 1620, top, 1560, 510));
        foreColorButtons[size_t(i)] = button(spec.fore, spec.foreCaption, this);
        foreColorButtons[size_t(i)]->setGeometry(twipsRect(ColumnLeft[1] + 3240, top, 1560, 510));
        top += 570;
    }
    const Row fonts[] = {
        {"Score Board    Font Size", cmbScoreBoardFontSize},
        {"Play by Play    Font Size", cmbPlayByPlayFontSize},
        {"Reports           Font Size", cmbReportsFontSize},
    };
    for (const Row& row : fonts) {
        label(QLatin1String(row.caption), this)->setGeometry(twipsRect(ColumnLeft[1], top, labelWidth, 360));
        row.control->setGeometry(twipsRect(ColumnLeft[1] + labelWidth + 60, top, 900, 330));
        top += 420;
    }
    chkDefaults->setGeometry(twipsRect(ColumnLeft[1], top, 2340, 420));
    chkUseGameSettingsReportColors->setGeometry(twipsRect(ColumnLeft[1], top + 480, 4800, 285));

    // Third column: the manager roles, the main menu picture and the buttons.
    const double optionSize = smallScreen(*this) ? 8 : 9;
    top = Top;
    // Six frames at steps of 690 put the picture list's caption at 600 + 6 * 690 = 4740.
    for (int i = 0; i < 6; ++i) {
        auto* frame = new QGroupBox(QLatin1String(Roles[i].caption), this);
        frame->setObjectName(QLatin1String(Roles[i].frame));
        frame->setGeometry(twipsRect(ColumnLeft[2], top, 4680, 615));
        frame->setFont(bold);
        setBackColor(*frame, FrameBack);
        setForeColor(*frame, Palette::White);
        frame->setAutoFillBackground(true);
        roleFrames[size_t(i)] = frame;
        // Both options have the frame as parent, so choosing one clears the other within that role
        // and leaves the other five frames alone.
        auto* computer = new QRadioButton(QStringLiteral("Computer Manager"), frame);
        computer->setObjectName(QLatin1String(Roles[i].computer));
        auto* human = new QRadioButton(QStringLiteral("Human Manager"), frame);
        human->setObjectName(QLatin1String(Roles[i].human));
        for (auto [option, left] : {std::pair{computer, 180}, std::pair{human, 2460}}) {
            option->setGeometry(twipsRect(left, 270, 2160, 285));
            // Set on each option, since the frame's bold font would otherwise pass to it.
            option->setFont(windowsFont(QStringLiteral("Calibri"), optionSize));
            setForeColor(*option, Palette::White);
        }
        // Kept under the role's index, so that code working on the roles can go through the arrays
        // instead of looking up object names.
        roleComputer[size_t(i)] = computer;
        roleHuman[size_t(i)] = human;
        top += 690;
    }
    if (smallScreen(*this))
        for (QComboBox* box : {cmbAnimationSpeed, cmbChartType})
            box->setFont(windowsFont(QStringLiteral("Calibri"), 9));
    label(QStringLiteral("Double Click to choose Main Menu Image"), this)
        ->setGeometry(twipsRect(ColumnLeft[2], top, 4680, 300));
    // Ends at 5070 + 2700 = 7770, well above the buttons.
    FileList->setGeometry(twipsRect(ColumnLeft[2], top + 330, 4680, 2700));

    for (auto [command, left] : {std::pair{cmdSave, ColumnLeft[2] + 600}, std::pair{cmdCancel, ColumnLeft[2] + 2580}}) {
        // Measured from the bottom of the window, not from `top`: the buttons span 9420 to 10020
        // and stay there when rows above are added or removed.
        command->setGeometry(twipsRect(left, WindowHeight - 900, 1500, 600));
        command->setColors(ButtonBack, Palette::White);
        command->setFont(bold);
    }
    cmdCancel->setCancelRole();

    // Finds the boxes by type, at any depth, so a new one needs no entry here. It has to come
    // after they are all created.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        setForeColor(*box, Palette::White);
        box->setFont(font);
    }
    for (CommandButton* command : {chkDefaults}) {
        command->setColors(ButtonBack, Palette::White);
        command->setFont(font);
    }
    for (int i = 0; i < ColorSampleCount; ++i)
        for (CommandButton* command : {backColorButtons[size_t(i)], foreColorButtons[size_t(i)]}) {
            command->setColors(ButtonBack, Palette::White);
            // One point smaller than the other buttons, as captions like "Play by Play Back Color"
            // share a width of 1560 twips.
            command->setFont(windowsFont(QStringLiteral("Calibri"), 8));
        }
}
