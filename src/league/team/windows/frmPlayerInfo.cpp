// The player settings window.
#include "league/team/windows/frmPlayerInfo.h"

#include "league/team/PlayerSettings.h"
#include "league/team/windows/TeamWindowParts.h"
#include "league/team/windows/frmTeam.h"
#include "platform/db/DbError.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>

namespace {

// addItem stores the player ID under Qt::UserRole, so the kind needs a role of its own beside it.
constexpr int KindRole = Qt::UserRole + 1;

const QString Caption = QStringLiteral("Tarquel PC Baseball - Player Information:  ");

// Both the file list and the path of a chosen picture are built from this folder, so a listed name
// can be joined to it again.
QString pictureFolder(const Program& program)
{
    return joinPath(program.app.DataPath, QStringLiteral("Player Images"));
}

} // namespace

// Lays out the controls, connects them, then loads the player who is current on the team screen.
// The program and the team screen are kept by reference and must outlive this window.
frmPlayerInfo::frmPlayerInfo(Program& program, frmTeam& team, QWidget* parent)
    : QWidget(parent)
    , txtName(new QLineEdit(this))
    , FileList(new QListWidget(this))
    , aicPlayer(new QLabel(this))
    , lblFileName(new QLabel(this))
    , chkShowAllImages(new QCheckBox(this))
    , chkRefresh(new CommandButton(QStringLiteral("chkRefresh"), QStringLiteral("&Refresh List"), this))
    , cmbPlayers(new QComboBox(this))
    , chkSave(new CommandButton(QStringLiteral("chkSave"), QStringLiteral("&Save Changes"), this))
    , chkCancel(new CommandButton(QStringLiteral("chkCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , team_(team)
{
    setObjectName(QStringLiteral("frmPlayerInfo"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(6660, 5550));
    // Closing destroys the window, so it must be created with new and close() must be the last
    // step of leaving.
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, Palette::DarkGreen);

    whiteLabel(QStringLiteral("Player Name"), twipsRect(240, 120, 3000, 255), this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(twipsRect(240, 400, 3000, 315));
    txtName->setMaxLength(25);
    keepOneLine(*txtName);
    whiteLabel(QStringLiteral("Double Click to set Player Image"), twipsRect(240, 840, 3240, 255), this);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setGeometry(twipsRect(240, 1120, 3000, 2100));
    chkShowAllImages->setObjectName(QStringLiteral("chkShowAllImages"));
    chkShowAllImages->setGeometry(twipsRect(240, 3300, 255, 255));
    whiteLabel(QStringLiteral("Show All Images"), twipsRect(540, 3300, 1700, 255), this);
    chkRefresh->setGeometry(twipsRect(240, 3660, 1500, 420));
    aicPlayer->setObjectName(QStringLiteral("aicPlayer"));
    aicPlayer->setGeometry(twipsRect(3600, 400, 2700, 2800));
    // The picture is stretched to fill the label, whatever its own proportions.
    aicPlayer->setScaledContents(true);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(twipsRect(3600, 3300, 2700, 255));
    setForeColor(*lblFileName, Palette::White);
    whiteLabel(QStringLiteral("Select another Player"), twipsRect(3600, 3660, 2700, 255), this);
    cmbPlayers->setObjectName(QStringLiteral("cmbPlayers"));
    cmbPlayers->setGeometry(twipsRect(3600, 3940, 2700, 315));
    chkSave->setGeometry(twipsRect(1500, 4680, 1500, 495));
    chkCancel->setGeometry(twipsRect(3600, 4680, 1500, 495));
    for (CommandButton* button : {chkRefresh, chkSave, chkCancel})
        button->setColors(Palette::DarkBlue, Palette::White);
    chkCancel->setCancelRole();

    // textEdited fires for the user's typing only, not for setText, so loading a name does not
    // count as a change.
    connect(txtName, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    connect(FileList, &QListWidget::itemDoubleClicked, this, &frmPlayerInfo::fileChosen);
    connect(chkShowAllImages, &QCheckBox::clicked, this, &frmPlayerInfo::SetPlayerImageFilter);
    connect(chkRefresh, &QPushButton::clicked, this, &frmPlayerInfo::SetPlayerImageFilter);
    // activated fires only when the user picks an entry. LoadPlayerList can therefore set the
    // current index without calling playerChosen.
    connect(cmbPlayers, &QComboBox::activated, this, &frmPlayerInfo::playerChosen);
    connect(chkSave, &QPushButton::clicked, this, [this] { SavePlayerSettings(); });
    connect(chkCancel, &QPushButton::clicked, this, &frmPlayerInfo::cancelClicked);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // The kind comes from the team screen and the ID from the roster state. Both are needed before
    // the loads below, which search for this pair.
    player_ = {team_.CurrentPlayerIsBatter ? PlayerKind::Batter : PlayerKind::Pitcher, program_.roster.CurrentPlayerID};
    LoadPlayerList();
    // Must come before the caption and the picture filter, as both use the ShownPlayerName it
    // sets.
    LoadPlayerSettings();
    applyCaption();
    SetPlayerImageFilter();
    setChanged(false);
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
}

// Fills the box with the team's batters, then its pitchers, and selects player_. It also serves to
// put the selection back after a refused change of player.
void frmPlayerInfo::LoadPlayerList()
{
    loading_ = true;
    cmbPlayers->clear();
    int chosen = -1;
    const RosterState& roster = program_.roster;
    // A player released or traded keeps his roster entry, marked, and is no player of the team.
    for (const BatterRecord& batter : roster.TeamBatters) {
        if (batter.NoLongerWithTeam != 0)
            continue;
        // The count before the item is added is the index it will get: with three players in the
        // box, the next one is index 3. Kind and ID are compared together, so a pitcher with a
        // batter's ID is not taken for him.
        if (player_ == PlayerRef{PlayerKind::Batter, batter.playerID})
            chosen = cmbPlayers->count();
        cmbPlayers->addItem(batter.playerName, batter.playerID);
        cmbPlayers->setItemData(cmbPlayers->count() - 1, int(PlayerKind::Batter), KindRole);
    }
    for (const PitcherRecord& pitcher : roster.TeamPitchers) {
        if (pitcher.NoLongerWithTeam != 0)
            continue;
        if (player_ == PlayerRef{PlayerKind::Pitcher, pitcher.playerID})
            chosen = cmbPlayers->count();
        cmbPlayers->addItem(pitcher.playerName, pitcher.playerID);
        cmbPlayers->setItemData(cmbPlayers->count() - 1, int(PlayerKind::Pitcher), KindRole);
    }
    // Stays -1 when player_ is not among those listed, which leaves the box with nothing selected.
    cmbPlayers->setCurrentIndex(chosen);
    loading_ = false;
}

// Shows the name and picture of player_ from the roster in memory. If he is not in the list of his
// kind, it returns early and the controls keep what they showed.
void frmPlayerInfo::LoadPlayerSettings()
{
    const RosterState& roster = program_.roster;
    QString name;
    QString imagePath;
    bool found = false;
    if (player_.kind == PlayerKind::Batter) {
        for (const BatterRecord& batter : roster.TeamBatters)
            if (batter.playerID == player_.playerID) {
                name = batter.playerName, imagePath = batter.ImagePath, found = true;
                break;
            }
    } else {
        for (const PitcherRecord& pitcher : roster.TeamPitchers)
            if (pitcher.playerID == player_.playerID) {
                name = pitcher.playerName, imagePath = pitcher.ImagePath, found = true;
                break;
            }
    }
    if (!found)
        return;
    loading_ = true;
    txtName->setText(name);
    loading_ = false;
    ShownPlayerName = name;
    // Empty means that no new picture has been picked for this player. A path left from the
    // previous player would be saved to this one.
    ChosenImagePath.clear();
    // A path that yields no picture falls through to the default image for the player's kind, with
    // the file name left blank.
    if (const QPixmap picture = pictureFromFile(imagePath); !picture.isNull()) {
        aicPlayer->setPixmap(picture);
        ImageFileName = QFileInfo(imagePath).fileName();
        lblFileName->setText(ImageFileName);
        return;
    }
    showPicture(joinPath(programFolder(),
        player_.kind == PlayerKind::Batter ? QStringLiteral("default-batter.jpg")
                                           : QStringLiteral("Default-pitcher.jpg")));
    ImageFileName.clear();
    lblFileName->clear();
}

void frmPlayerInfo::showPicture(const QString& path)
{
    aicPlayer->setPixmap(pictureFromFile(path));
}

// Lists either all pictures in the folder or those matching the player's name. The name is the
// loaded or last saved one, so text still being typed in the name box does not affect the filter.
void frmPlayerInfo::SetPlayerImageFilter()
{
    FileList->clear();
    const QStringList patterns
        = chkShowAllImages->isChecked() ? pictureFilePatterns() : QStringList{playerImagePattern(ShownPlayerName)};
    const FilesToChoose pictures = listFilesToChoose(pictureFolder(program_), patterns, QStringLiteral("picture"));
    FileList->addItems(pictures.names);
    // Told once: the list is filled again on every player, filter and refresh.
    if (!pictures.problem.isEmpty() && !pictureProblemTold_) {
        pictureProblemTold_ = true;
        warnOfFolderProblem(program_, pictures, playerInformationTitle());
    }
}

// Previews the picked file and marks the player as changed; nothing is stored until
// SavePlayerSettings runs.
void frmPlayerInfo::fileChosen()
{
    const QListWidgetItem* item = FileList->currentItem();
    if (!item)
        return;
    ImageFileName = item->text();
    // The full path serves the preview and the roster in memory, while the save is given the bare
    // file name.
    ChosenImagePath = QDir(pictureFolder(program_)).filePath(ImageFileName);
    showPicture(ChosenImagePath);
    lblFileName->setText(ImageFileName);
    setChanged(true);
}

// Stores the name and any new picture, first in the database and then in the roster in memory. It
// returns true only when the save went through, which confirmLeaving relies on. After an error or
// a refusal the edits stay in the window, still marked as changed.
bool frmPlayerInfo::SavePlayerSettings()
{
    const QString name = txtName->text();
    ActionResult result;
    try {
        // ImageFileName may hold the name of the picture already stored, so ChosenImagePath
        // decides whether one is passed. If only the name was edited on a player with "smith.jpg",
        // an empty string goes in.
        result = savePlayerSettings(seasonDatabase(program_), program_.rules.TourneyMode != 0,
            program_.roster.CurrentTeamID, player_, name, ChosenImagePath.isEmpty() ? QString() : ImageFileName);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SavePlayerSettings")), error);
        return false;
    }
    if (!result.ok()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, result.title);
        if (!result.focus.isEmpty())
            txtName->setFocus();
        return false;
    }
    // The roster in memory takes what was stored, so the team screen shows it.
    RosterState& roster = program_.roster;
    // The lambda is generic because batters and pitchers have different record types that share
    // these field names. It updates the first record with the ID and stops.
    auto apply = [&](auto& records) {
        for (auto& record : records)
            if (record.playerID == player_.playerID) {
                record.playerName = name;
                // Without a new pick the record keeps the picture path it had.
                if (!ChosenImagePath.isEmpty())
                    record.ImagePath = ChosenImagePath;
                break;
            }
    };
    if (player_.kind == PlayerKind::Batter)
        apply(roster.TeamBatters);
    else
        apply(roster.TeamPitchers);
    ShownPlayerName = name;
    applyCaption();
    setChanged(false);
    return true;
}

// Tells whether the window may drop the current player. With no changes it agrees without asking.
bool frmPlayerInfo::confirmLeaving()
{
    if (!PlayerDataChanged)
        return true;
    const MsgAnswer answer
        = askToSaveChanges(program_, QStringLiteral("Player data has changed"), playerInformationTitle());
    if (answer == MsgAnswer::Cancel)
        return false;
    // A save that was refused keeps the player, as Cancel does.
    return answer == MsgAnswer::No || SavePlayerSettings();
}

// Keeps the changed flag and the Save button in step, so the button is enabled just while there is
// something to save. Calls made during loading are ignored.
void frmPlayerInfo::setChanged(bool changed)
{
    if (loading_)
        return;
    PlayerDataChanged = changed;
    chkSave->setEnabled(changed);
}

// Uses the name last loaded or saved, so the title does not follow the typing.
void frmPlayerInfo::applyCaption()
{
    setWindowTitle(Caption + ShownPlayerName);
}

// Moves to the player picked in the box, once unsaved edits are settled. The order matters: the
// settings set the name that the filter and the caption use, and clearing the changed flag comes
// last.
void frmPlayerInfo::playerChosen(int index)
{
    if (loading_ || index < 0)
        return;
    const PlayerRef chosen{
        PlayerKind(cmbPlayers->itemData(index, KindRole).toInt()), cmbPlayers->itemData(index).toInt()};
    if (!confirmLeaving()) {
        // The box already shows the new pick, so it is rebuilt to select the player who is still
        // being edited.
        LoadPlayerList();
        return;
    }
    player_ = chosen;
    // The ID and the kind are changed together, since the team screen's current player is read
    // from the pair.
    program_.roster.CurrentPlayerID = chosen.playerID;
    team_.CurrentPlayerIsBatter = chosen.kind == PlayerKind::Batter;
    LoadPlayerSettings();
    SetPlayerImageFilter();
    applyCaption();
    setChanged(false);
}

// Leaves only when confirmLeaving agrees. The team screen is refreshed to show saved names and
// pictures, then enabled and shown before this window closes.
void frmPlayerInfo::cancelClicked()
{
    if (!confirmLeaving())
        return;
    setChanged(false);
    team_.refreshViews();
    team_.setEnabled(true);
    team_.show();
    close();
}
