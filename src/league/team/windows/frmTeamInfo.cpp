// The team settings window.
#include "league/team/windows/frmTeamInfo.h"

#include "game/pregame/ListFamilies.h"
#include "league/team/PlayerSettings.h"
#include "league/team/TeamSettings.h"
#include "league/team/windows/TeamWindowParts.h"
#include "platform/db/DbError.h"
#include "platform/forms/ColorPickButton.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/PictureFile.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/FolderListing.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/FolderProblemWarning.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/SaveChangesQuestion.h"
#include "ui/services/ShowWhole.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>

namespace {

// The caption after the window's load and after a save; a team switch drops the dash.
const QString Caption = QStringLiteral("Tarquel PC Baseball - Team Settings:  ");
const QString SwitchCaption = QStringLiteral("Tarquel PC Baseball Team Settings:  ");
// Looked for in the program folder, unlike the teams' own pictures, which come from the data
// folder.
const QString DefaultLogo = QStringLiteral("TarquelBaseballLogo15b.jpg");

// Shared by the picture list and the logo display, so a name picked from the list is looked up in
// the folder it was listed from.
QString teamImageFolder(const Program& program)
{
    return joinPath(program.app.DataPath, QStringLiteral("Team Images"));
}

// Takes the background first, then the text colour. QColor::name() gives the #rrggbb form that the
// style sheet reads.
void setSampleColors(QLabel& sample, std::uint32_t back, std::uint32_t fore)
{
    sample.setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; }")
                             .arg(winColor(back).name(), winColor(fore).name()));
}

} // namespace

// The controls are placed and connected before data is loaded into them. Caption and changed state
// come after the load, because the caption needs the loaded team name and setChanged ignores calls
// made during loading.
frmTeamInfo::frmTeamInfo(Program& program, TeamInfoLinks links, QWidget* parent)
    : QWidget(parent)
    , Label2(new QLabel(QStringLiteral("Apply Team Settings, then Click Save."), this))
    , cmbParks(new QComboBox(this))
    , chkBallparkEditor(
          new CommandButton(QStringLiteral("chkBallparkEditor"), QStringLiteral("&Ballpark Ediitor"), this))
    , txtName(new QLineEdit(this))
    , txtShortName(new QLineEdit(this))
    , cmbAnthem(new QComboBox(this))
    , chkCompMgr(new QCheckBox(QStringLiteral("Team is Computer Managed"), this))
    , chkHumanMgr(new QCheckBox(QStringLiteral("Team is Human Managed"), this))
    , chkHomeDH(new QCheckBox(this))
    , lblHomeDH(new QLabel(QStringLiteral("Use DH for Home Games"), this))
    , FileList(new QListWidget(this))
    , aicTeam(new QLabel(this))
    , lblFileName(new QLabel(this))
    , chkRdForeColor(new ColorPickButton(
          QStringLiteral("chkRdForeColor"), QStringLiteral("Set Road Text Color"), program.colors(), this))
    , chkRdBackColor(new ColorPickButton(
          QStringLiteral("chkRdBackColor"), QStringLiteral("Set Road Back Color"), program.colors(), this))
    , lblRoadColors(new QLabel(this))
    , chkHmForeColor(new ColorPickButton(
          QStringLiteral("chkHmForeColor"), QStringLiteral("Set Home Text Color"), program.colors(), this))
    , chkHmBackColor(new ColorPickButton(
          QStringLiteral("chkHmBackColor"), QStringLiteral("Set Home Back Color"), program.colors(), this))
    , lblHomeColors(new QLabel(this))
    , cmbTeams(new QComboBox(this))
    , chkSave(new CommandButton(QStringLiteral("chkSave"), QStringLiteral("&Save Changes"), this))
    , chkCancel(new CommandButton(QStringLiteral("chkCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmTeamInfo"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // At 96 dots per inch a pixel is 15 twips, so 10710 by 6540 twips is 714 by 436 pixels.
    setFixedSize(twipsSize(10710, 6540));
    // close() also deletes the window, so it has to be created with new, and pointers to it end
    // with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, Palette::DarkGreen);
    layOut();
    connectEdits();

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    fillFileList();
    // When no team can be loaded, LoadTeamSettings returns before setting the park, yet
    // LoadBallparkList still looks it up. Zero gives it a defined value.
    TeamParkID = 0;
    LoadTeamSettingsScreen();
    setCaption(Caption);
    // Also turns Save off until the first edit.
    setChanged(false);
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
}

void frmTeamInfo::layOut()
{
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(240, 120, 6000, 300));
    Label2->setFont(windowsFont(QStringLiteral("Verdana"), 9.75, true));
    setForeColor(*Label2, Palette::White);

    whiteLabel(QStringLiteral("Team Name"), twipsRect(240, 540, 3000, 255), this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(twipsRect(240, 800, 3000, 315));
    txtName->setMaxLength(25);
    keepOneLine(*txtName);
    whiteLabel(QStringLiteral("Short Name"), twipsRect(240, 1200, 3000, 255), this);
    txtShortName->setObjectName(QStringLiteral("txtShortName"));
    txtShortName->setGeometry(twipsRect(240, 1460, 3000, 315));
    // QLineEdit applies this limit to text set by code as well as to typing.
    txtShortName->setMaxLength(20);
    keepOneLine(*txtShortName);
    whiteLabel(QStringLiteral("Ballpark"), twipsRect(240, 1860, 3000, 255), this);
    cmbParks->setObjectName(QStringLiteral("cmbParks"));
    // 240 twips wider than the boxes above, so that " 1985 Launching Pad Stadium" reads whole.
    cmbParks->setGeometry(twipsRect(240, 2120, 3240, 315));
    chkBallparkEditor->setGeometry(twipsRect(240, 2520, 1800, 420));
    whiteLabel(QStringLiteral("Anthem"), twipsRect(240, 3060, 3000, 255), this);
    cmbAnthem->setObjectName(QStringLiteral("cmbAnthem"));
    cmbAnthem->setGeometry(twipsRect(240, 3320, 1800, 315));

    const QFont labelFont = windowsFont(QStringLiteral("Verdana"), 8.25, true);
    chkCompMgr->setObjectName(QStringLiteral("chkCompMgr"));
    chkCompMgr->setGeometry(twipsRect(240, 3840, 3200, 300));
    chkHumanMgr->setObjectName(QStringLiteral("chkHumanMgr"));
    chkHumanMgr->setGeometry(twipsRect(240, 4200, 3200, 300));
    chkHomeDH->setObjectName(QStringLiteral("chkHomeDH"));
    chkHomeDH->setGeometry(twipsRect(240, 4560, 255, 300));
    lblHomeDH->setObjectName(QStringLiteral("lblHomeDH"));
    lblHomeDH->setGeometry(twipsRect(540, 4560, 2900, 300));
    for (QWidget* white :
        {static_cast<QWidget*>(chkCompMgr), static_cast<QWidget*>(chkHumanMgr), static_cast<QWidget*>(lblHomeDH)}) {
        white->setFont(labelFont);
        setForeColor(*white, Palette::White);
    }

    whiteLabel(QStringLiteral("Double Click to set Team Image"), twipsRect(3600, 540, 3000, 255), this);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setGeometry(twipsRect(3600, 800, 3000, 1900));
    aicTeam->setObjectName(QStringLiteral("aicTeam"));
    aicTeam->setGeometry(twipsRect(3600, 2820, 2100, 2100));
    // Stretches the picture to the square label without keeping its proportions.
    aicTeam->setScaledContents(true);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(twipsRect(3600, 5000, 3000, 255));
    setForeColor(*lblFileName, Palette::White);

    chkRdForeColor->setGeometry(twipsRect(6960, 540, 1680, 555));
    chkRdBackColor->setGeometry(twipsRect(8760, 540, 1680, 555));
    lblRoadColors->setObjectName(QStringLiteral("lblRoadColors"));
    lblRoadColors->setGeometry(twipsRect(6960, 1200, 3480, 495));
    chkHmForeColor->setGeometry(twipsRect(6960, 1920, 1680, 555));
    chkHmBackColor->setGeometry(twipsRect(8760, 1920, 1680, 555));
    lblHomeColors->setObjectName(QStringLiteral("lblHomeColors"));
    lblHomeColors->setGeometry(twipsRect(6960, 2580, 3480, 495));
    for (QLabel* sample : {lblRoadColors, lblHomeColors}) {
        sample->setAlignment(Qt::AlignCenter);
        sample->setWordWrap(true);
        sample->setFont(windowsFont(QStringLiteral("Verdana"), 9.75, true));
    }
    whiteLabel(QStringLiteral("Select another Team"), twipsRect(6960, 3300, 3480, 255), this);
    cmbTeams->setObjectName(QStringLiteral("cmbTeams"));
    cmbTeams->setGeometry(twipsRect(6960, 3560, 3480, 315));

    chkSave->setGeometry(twipsRect(6960, 5700, 1680, 495));
    chkCancel->setGeometry(twipsRect(8760, 5700, 1680, 495));
    for (CommandButton* button : {chkBallparkEditor, static_cast<CommandButton*>(chkRdForeColor),
             static_cast<CommandButton*>(chkRdBackColor), static_cast<CommandButton*>(chkHmForeColor),
             static_cast<CommandButton*>(chkHmBackColor), chkSave, chkCancel})
        button->setColors(Palette::DarkBlue, Palette::White);
    chkCancel->setCancelRole();
}

// textEdited, activated and clicked come from the user and not from setText, setCurrentIndex or
// setChecked, so filling the window does not count as an edit. Swapping in textChanged or
// currentIndexChanged would lose that and leave loading_ as the sole guard.
void frmTeamInfo::connectEdits()
{
    connect(txtName, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    connect(txtShortName, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    connect(cmbAnthem, &QComboBox::activated, this, [this] { setChanged(true); });
    connect(cmbParks, &QComboBox::activated, this, &frmTeamInfo::parkChosen);
    connect(chkHomeDH, &QCheckBox::clicked, this, [this] { setChanged(true); });
    connect(chkCompMgr, &QCheckBox::clicked, this, [this] { managerClicked(chkCompMgr, chkHumanMgr); });
    connect(chkHumanMgr, &QCheckBox::clicked, this, [this] { managerClicked(chkHumanMgr, chkCompMgr); });
    // The samples are repainted from the buttons' colours, so a new colour shows at once, though
    // it is stored only on saving.
    for (ColorPickButton* button : {chkRdForeColor, chkRdBackColor, chkHmForeColor, chkHmBackColor})
        connect(button, &ColorPickButton::colorChosen, this, [this] {
            showSampleColors();
            setChanged(true);
        });
    connect(FileList, &QListWidget::itemDoubleClicked, this, &frmTeamInfo::fileChosen);
    connect(cmbTeams, &QComboBox::activated, this, &frmTeamInfo::teamChosen);
    connect(chkBallparkEditor, &QPushButton::clicked, this, &frmTeamInfo::parkEditorClicked);
    connect(chkSave, &QPushButton::clicked, this, [this] { SaveTeamSettings(); });
    connect(chkCancel, &QPushButton::clicked, this, &frmTeamInfo::cancelClicked);
}

// The order matters: the team list settles CurrentTeamIdx, the settings are read for that team and
// supply TeamParkID, and the ballpark list then selects that park.
void frmTeamInfo::LoadTeamSettingsScreen()
{
    LoadTeamList();
    LoadTeamSettings();
    LoadBallparkList();
}

// Every team by teamID. The current team is chosen; when it is not listed, the first team
// becomes the current one.
void frmTeamInfo::LoadTeamList()
{
    loading_ = true;
    cmbTeams->clear();
    const std::vector<ComboEntry> teams
        = ::LoadTeamList(seasonDatabase(program_), {.tourneyTeams = false, .orderByTeamId = true});
    for (const ComboEntry& team : teams)
        cmbTeams->addItem(team.text, team.itemData);
    // With teams 3, 7 and 9 listed and CurrentTeamIdx at 5, row 0 is chosen and CurrentTeamIdx
    // becomes 3. An empty list leaves CurrentTeamIdx as it was.
    if (!teams.empty()) {
        const int chosen = findComboEntry(teams, program_.roster.CurrentTeamIdx).value_or(0);
        cmbTeams->setCurrentIndex(chosen);
        program_.roster.CurrentTeamIdx = teams[size_t(chosen)].itemData;
    }
    loading_ = false;
}

// Fills the window from the team in CurrentTeamIdx. The park is just noted in TeamParkID; callers
// run LoadBallparkList afterwards to show it.
void frmTeamInfo::LoadTeamSettings()
{
    const TeamSettingsLoad loaded
        = loadTeamSettings(seasonDatabase(program_), program_.roster.CurrentTeamIdx, program_.flags.OpenedFromMainMenu);
    // Set before the early return and in both directions, so a good load after a failed one makes
    // the controls usable again.
    enableTeamEdits(loaded.settings.has_value());
    if (!loaded.settings) {
        warn(loaded.error, teamSettingsTitle());
        return;
    }
    const TeamSettings& team = *loaded.settings;
    loading_ = true;
    TeamFullName = team.fullName;
    showWhole(*txtName, team.fullName);
    txtShortName->setText(team.shortName);
    // Keeps the shared team ID in step with CurrentTeamIdx, which selected this team.
    program_.roster.CurrentTeamID = team.teamID;
    // The colour buttons work with unsigned values. The cast keeps the bits and SaveTeamSettings
    // casts back, so a stored -1 passes through as 4294967295 and returns as -1.
    chkRdBackColor->setColor(std::uint32_t(team.RdBackClr));
    chkRdForeColor->setColor(std::uint32_t(team.RdForeClr));
    chkHmBackColor->setColor(std::uint32_t(team.HmBackClr));
    chkHmForeColor->setColor(std::uint32_t(team.HmForeClr));
    lblRoadColors->setText(team.fullName);
    lblHomeColors->setText(team.fullName);
    // Has to follow the four setColor calls, since the samples take their colours from the
    // buttons.
    showSampleColors();
    // Without the home team DH rule the box is hidden and unchecked, and SaveTeamSettings then
    // leaves homeDH out of the edit.
    const bool homeDHShown = program_.rules.HometeamDH != 0;
    chkHomeDH->setVisible(homeDHShown);
    lblHomeDH->setVisible(homeDHShown);
    chkHomeDH->setChecked(homeDHShown && team.HomeDH);
    chkCompMgr->setChecked(team.ComputerManaged);
    chkHumanMgr->setChecked(team.AlwaysHumanManaged);
    TeamParkID = team.ParkID;
    // Rebuilding clears the list and its selection, so it comes before the index is set.
    BuildAnthemList();
    cmbAnthem->setCurrentIndex(anthemIndex(team.AnthemType));
    // The name is kept only when its picture could be shown. Otherwise the default logo appears
    // while ImageFileName stays empty, so the default's file name is never taken for the team's
    // setting. The default must come after showLogo, which blanks the label when it fails.
    if (!team.ImageFile.isEmpty() && showLogo(team.ImageFile)) {
        lblFileName->setText(team.ImageFile);
        ImageFileName = team.ImageFile;
    } else {
        showDefaultLogo();
        ImageFileName.clear();
        lblFileName->clear();
    }
    loading_ = false;
}

// Without a team shown nothing can be edited or saved; Cancel is left.
void frmTeamInfo::enableTeamEdits(bool enabled)
{
    // cmbTeams is left out so another team can still be picked. The park editor button follows
    // cmbParks in updateParkEditorButton, and Save follows setChanged.
    for (QWidget* edit : std::initializer_list<QWidget*>{txtName, txtShortName, cmbParks, cmbAnthem, chkCompMgr,
             chkHumanMgr, chkHomeDH, FileList, chkRdForeColor, chkRdBackColor, chkHmForeColor, chkHmBackColor})
        edit->setEnabled(enabled);
}

// Parks come from the common database, while teams come from the season's.
void frmTeamInfo::LoadBallparkList()
{
    loading_ = true;
    cmbParks->clear();
    const std::vector<ComboEntry> parks = ::LoadBallparkList(*program_.CommonDb);
    for (const ComboEntry& park : parks)
        cmbParks->addItem(park.text, park.itemData);
    // A park that is not listed leaves the box blank (-1). TeamParkID keeps its value, so saving
    // does not alter the team's park merely because it could not be shown.
    cmbParks->setCurrentIndex(findComboEntry(parks, TeamParkID).value_or(-1));
    loading_ = false;
    // Reads the box's selection and enabled state, so it runs after the list is filled and after
    // enableTeamEdits.
    updateParkEditorButton();
}

// Rows are addressed by position: anthemIndex turns a stored code into a row and anthemCode turns
// the row back, so both depend on the order of anthemNames.
void frmTeamInfo::BuildAnthemList()
{
    cmbAnthem->clear();
    cmbAnthem->addItems(anthemNames());
}

// The team image folder's pictures; a data folder without one lists none and says so.
void frmTeamInfo::fillFileList()
{
    FileList->clear();
    const FilesToChoose pictures
        = listFilesToChoose(teamImageFolder(program_), pictureFilePatterns(), QStringLiteral("picture"));
    FileList->addItems(pictures.names);
    warnOfFolderProblem(program_, pictures, teamSettingsTitle());
}

// Returns whether a picture appeared. The name matches in any letter case, so "Reds.JPG" finds
// reds.jpg. A file that is missing and one that cannot be read both give a null pixmap, which
// empties the label.
bool frmTeamInfo::showLogo(const QString& imageFile)
{
    const std::optional<QString> path = findFileIgnoringCase(teamImageFolder(program_), imageFile);
    const QPixmap picture = path ? pictureFromFile(*path) : QPixmap();
    const bool shown = !picture.isNull();
    aicTeam->setPixmap(picture);
    return shown;
}

void frmTeamInfo::showDefaultLogo()
{
    aicTeam->setPixmap(pictureFromFile(joinPath(programFolder(), DefaultLogo)));
}

void frmTeamInfo::showSampleColors()
{
    setSampleColors(*lblRoadColors, chkRdBackColor->color(), chkRdForeColor->color());
    setSampleColors(*lblHomeColors, chkHmBackColor->color(), chkHmForeColor->color());
}

// Returns true only when the settings were stored. Each failure returns before setChanged(false),
// so the edits still count as unsaved and Save stays on.
bool frmTeamInfo::SaveTeamSettings()
{
    TeamSettingsEdit edit;
    edit.fullName = txtName->text();
    edit.shortName = txtShortName->text();
    // Park and picture come from the members, not the controls, because the park box may be blank
    // and the label may show the default logo.
    edit.parkID = TeamParkID;
    edit.imageFile = ImageFileName;
    edit.RdBackClr = qint32(chkRdBackColor->color());
    edit.RdForeClr = qint32(chkRdForeColor->color());
    edit.HmBackClr = qint32(chkHmBackColor->color());
    edit.HmForeClr = qint32(chkHmForeColor->color());
    // isHidden() tells whether the box itself was hidden by the rule. isVisible() would also be
    // false whenever the window around it is not showing.
    if (!chkHomeDH->isHidden())
        edit.homeDH = chkHomeDH->isChecked();
    // With no anthem selected, anthemType stays as TeamSettingsEdit sets it up.
    if (cmbAnthem->currentIndex() >= 0)
        edit.anthemType = anthemCode(cmbAnthem->currentIndex());
    edit.computerManaged = chkCompMgr->isChecked();
    edit.alwaysHumanManaged = chkHumanMgr->isChecked();

    ActionResult result;
    try {
        result = saveTeamSettings(
            seasonDatabase(program_), program_.rules.TourneyMode != 0, program_.roster.CurrentTeamIdx, edit);
    } catch (const DbError& error) {
        // A database error goes to the log and shows no message here; a refused edit, below, is
        // explained to the user.
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SaveTeamSettings")), error);
        return false;
    }
    if (!result.ok()) {
        warn(result.message, result.title);
        // A refusal names the field by object name, so these comparisons rely on the names given
        // in layOut.
        if (result.focus == txtName->objectName())
            txtName->setFocus();
        else if (result.focus == txtShortName->objectName())
            txtShortName->setFocus();
        return false;
    }
    // Updated only after a successful save, so captions carry the stored name and not one still
    // being typed.
    TeamFullName = txtName->text();
    setCaption(Caption);
    setChanged(false);
    settingsSaved_ = true;
    return true;
}

// True means the caller may leave the team. With nothing changed no question is asked; No leaves
// without writing, and Yes leaves only if the save succeeds.
bool frmTeamInfo::confirmLeaving()
{
    if (!TeamDataChanged)
        return true;
    const MsgAnswer answer
        = askToSaveChanges(program_, QStringLiteral("Team data has changed"), QStringLiteral("Team Information"));
    if (answer == MsgAnswer::Cancel)
        return false;
    // A save that was refused keeps the team, as Cancel does.
    return answer == MsgAnswer::No || SaveTeamSettings();
}

// The flag and the Save button change together here. Calls made while loading_ is set are dropped,
// so callers clear loading_ first.
void frmTeamInfo::setChanged(bool changed)
{
    if (loading_)
        return;
    TeamDataChanged = changed;
    chkSave->setEnabled(changed);
}

void frmTeamInfo::setCaption(const QString& prefix)
{
    setWindowTitle(prefix + TeamFullName);
}

void frmTeamInfo::warn(const QString& message, const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

// Needs an editor to open, a usable park box and a selected park. Called after whatever changes
// the selection.
void frmTeamInfo::updateParkEditorButton()
{
    chkBallparkEditor->setEnabled(links_.parkEditor && cmbParks->isEnabled() && cmbParks->currentIndex() >= 0);
}

// Leaving is settled before CurrentTeamIdx moves, because SaveTeamSettings writes to the team it
// holds. Going from team 4 to team 9 with a Yes, the edits are saved under 4 and only then does 9
// become current.
void frmTeamInfo::teamChosen(int index)
{
    if (loading_ || index < 0)
        return;
    const qint32 chosen = cmbTeams->itemData(index).toInt();
    if (!confirmLeaving()) {
        // The list goes back to the team the window still holds.
        loading_ = true;
        cmbTeams->setCurrentIndex(cmbTeams->findData(program_.roster.CurrentTeamIdx));
        loading_ = false;
        return;
    }
    // The settings load reads this index, the caption needs the name it loads, and the park list
    // needs its TeamParkID. Clearing the changed state comes last.
    program_.roster.CurrentTeamIdx = chosen;
    LoadTeamSettings();
    setCaption(SwitchCaption);
    LoadBallparkList();
    setChanged(false);
}

void frmTeamInfo::parkChosen(int index)
{
    if (loading_ || index < 0)
        return;
    TeamParkID = cmbParks->itemData(index).toInt();
    updateParkEditorButton();
    setChanged(true);
}

// At most one of the two boxes is checked, and both may be off. Checking Computer while Human is
// on turns Human off; unchecking one leaves the other alone. setChecked does not emit clicked, so
// the handlers do not call each other.
void frmTeamInfo::managerClicked(QCheckBox* clicked, QCheckBox* other)
{
    if (clicked->isChecked())
        other->setChecked(false);
    setChanged(true);
}

// The row's text serves as the file name and is held in ImageFileName until the next save.
void frmTeamInfo::fileChosen()
{
    const QListWidgetItem* item = FileList->currentItem();
    if (!item)
        return;
    ImageFileName = item->text();
    showLogo(ImageFileName);
    lblFileName->setText(ImageFileName);
    setChanged(true);
}

void frmTeamInfo::parkEditorClicked()
{
    // Repeats the button's conditions, as the link is called and the selection read below.
    if (!links_.parkEditor || cmbParks->currentIndex() < 0)
        return;
    TeamParkID = cmbParks->currentData().toInt();
    // The flag and the park are set before the editor is created, so both are in place when it
    // starts.
    program_.flags.ParkEditorFromTeamInfo = true;
    program_.pregame.GameParkID = std::int16_t(TeamParkID);
    // Blocks this window while the editor is open; returnFromParkEditor lifts the block, so it has
    // to be called when the editor is done.
    setEnabled(false);
    links_.parkEditor(program_, *this)->show();
}

void frmTeamInfo::returnFromParkEditor()
{
    setEnabled(true);
    activateWindow();
}

// The opener is brought back before close(), which starts this window's deletion. Clearing the
// changed state after a No keeps the discarded edits from counting as unsaved.
void frmTeamInfo::cancelClicked()
{
    if (!confirmLeaving())
        return;
    setChanged(false);
    returnToOpener(program_, links_.returnToOpener);
    close();
}
