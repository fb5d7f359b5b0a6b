// The sound preferences window: switches, drops, removals, the preview, saving and leaving.
#include "settings/sound/windows/frmSettingsSound.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/SaveChangesQuestion.h"
#include "ui/services/SoundPlayback.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Handles what the user does in the sound preferences window. Drops and removals change only the
// window's own grids_, and switches and durations stay in their controls, until save hands all of
// them to SaveSoundSettings. Each change goes through soundsChanged_, which enables Save and makes
// Cancel ask first. Play works on the last row clicked, while Del works on the current row of the
// grid that receives the key. Save and Cancel both end in leave, which closes the window and
// returns to the main menu.
const QString Title = QStringLiteral("Sound Preferences");

} // namespace

void frmSettingsSound::connectControls()
{
    for (QCheckBox* box : {chkMiscSounds, chkGamePlaySounds, chkUserGameSounds, chkBetweenInnSounds, chkSoundsRandom})
        connect(box, &QCheckBox::toggled, this, &frmSettingsSound::soundsChanged_);
    // The two game sound switches exclude each other, though both may be off. Switching one on
    // switches the other off, and that second signal does nothing further, so they can't call each
    // other endlessly.
    connect(chkGamePlaySounds, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkUserGameSounds->setChecked(false);
    });
    connect(chkUserGameSounds, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkGamePlaySounds->setChecked(false);
    });
    for (QComboBox* list : {cmbAnthemDuration, cmbSoundDuration})
        connect(list, &QComboBox::currentIndexChanged, this, &frmSettingsSound::soundsChanged_);
    // The grid is captured by value because the handler runs long after this loop has ended.
    for (SoundGrid which :
        {SoundGrid::Sounds, SoundGrid::BetweenInnings, SoundGrid::VisitorSounds, SoundGrid::HomeSounds})
        connect(gridView(which), &GridView::cellClicked, this, [this, which](int row, int) {
            ClickedSoundGrid = which;
            ClickedSoundRow = row;
        });
    connect(imgPlay, &QPushButton::clicked, this, &frmSettingsSound::playClicked);
    connect(imgStop, &QPushButton::clicked, this, [this] { StopSoundFile(program_); });
    connect(cmdSave, &QPushButton::clicked, this, &frmSettingsSound::saveClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSettingsSound::cancelClicked);
}

// An entry's index is its length in seconds, from 0 to MaxSoundDuration: 5 reads 0:05 and 75 reads
// 1:15. ShowSoundSwitches and save use the index directly, so an entry left out or put in between
// would shift the stored durations.
void frmSettingsSound::FillDurationLists()
{
    for (QComboBox* list : {cmbAnthemDuration, cmbSoundDuration}) {
        list->clear();
        for (int seconds = 0; seconds <= MaxSoundDuration; ++seconds)
            list->addItem(QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
    }
}

void frmSettingsSound::ShowSoundSwitches()
{
    // The leading :: picks the free function; without it the name would mean this method.
    const SoundSwitches shown = ::ShowSoundSwitches(program_);
    chkBetweenInnSounds->setChecked(shown.BetweenInningsSounds);
    chkSoundsRandom->setChecked(shown.BetweeInnRandom);
    chkMiscSounds->setChecked(shown.MiscSounds);
    // A duration without a value selects nothing, and save then passes none on.
    cmbAnthemDuration->setCurrentIndex(shown.AnthemDuration.value_or(-1));
    cmbSoundDuration->setCurrentIndex(shown.SoundDuration.value_or(-1));
    chkGamePlaySounds->setChecked(shown.GameSounds);
    // Set after chkGamePlaySounds, so if both are stored as on, the user's own sounds win:
    // checking this box unchecks the other through its signal.
    chkUserGameSounds->setChecked(shown.UserGamePlaySounds);
}

void frmSettingsSound::soundsChanged_()
{
    // Nothing is compared with the stored settings, so a switch turned on and off again still
    // counts as a change.
    SoundsChanged = true;
    cmdSave->setEnabled(true);
}

bool frmSettingsSound::eventFilter(QObject* watched, QEvent* event)
{
    // A drag is a press on a file name and a release elsewhere. Qt sends the release to the widget
    // that took the press, so it arrives here even when the pointer is over a grid.
    if (watched == FileList->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QListWidgetItem* item = FileList->itemAt(press->position().toPoint());
            // A press on the empty part of the list clears the name, so the release that follows
            // drops nothing.
            pickedFile_ = item ? item->text() : QString();
        } else if (event->type() == QEvent::MouseButtonRelease && !pickedFile_.isEmpty()) {
            const auto* release = static_cast<QMouseEvent*>(event);
            fileReleased(release->globalPosition().toPoint());
            pickedFile_.clear();
        }
        // The list still has to see its events, or clicking would no longer select a file.
        return false;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        for (SoundGrid which :
            {SoundGrid::Sounds, SoundGrid::BetweenInnings, SoundGrid::VisitorSounds, SoundGrid::HomeSounds})
            if (watched == gridView(which)) {
                removeRowSound(which);
                return true;
            }
    return QWidget::eventFilter(watched, event);
}

// Looks for the grid under the pointer by translating the screen position into each viewport in
// turn. A plain click is released over the list, finds no grid and changes nothing.
void frmSettingsSound::fileReleased(QPoint globalPos)
{
    for (SoundGrid which :
        {SoundGrid::Sounds, SoundGrid::BetweenInnings, SoundGrid::VisitorSounds, SoundGrid::HomeSounds}) {
        GridView* view = gridView(which);
        const QPoint at = view->viewport()->mapFromGlobal(globalPos);
        if (!view->viewport()->rect().contains(at))
            continue;
        const int row = view->rowAt(at.y());
        const GameSettings& settings = program_.settings;
        if (row < 0)
            return;
        if (!settings.LineupDropSound.isEmpty() && settings.MiscSounds != 0)
            PlaySoundFile(program_, settings.LineupDropSound, 0);
        if (dropSoundFile(grids_, which, row, pickedFile_, program_.app.DataPath))
            soundsChanged_();
        return;
    }
}

void frmSettingsSound::removeRowSound(SoundGrid which)
{
    // Below 1 is either the header or no current row at all.
    const int row = gridView(which)->row();
    if (row < 1)
        return;
    const GameSettings& settings = program_.settings;
    if (!settings.LineupRemoveSound.isEmpty() && settings.MiscSounds != 0)
        PlaySoundFile(program_, settings.LineupRemoveSound, 0);
    if (removeSoundFile(grids_, which, row))
        soundsChanged_();
}

void frmSettingsSound::playClicked()
{
    // 0 is the starting value, before any row has been clicked, and also the header's row.
    if (ClickedSoundRow == 0)
        return;
    const QString file = soundFileOfRow(grids_, ClickedSoundGrid, ClickedSoundRow, program_.app.DataPath);
    if (file.isEmpty())
        return;
    // A folder of the file's name is no sound either.
    if (QFileInfo(file).isFile()) {
        PlaySoundFile(program_, file, 0);
        return;
    }
    // Reached only when the row names a file that isn't there; the path is noted for the program,
    // while the message shows just the name in the grid.
    program_.app.SoundFile = file;
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(QStringLiteral("Sound File ")
            + grids_.grid(ClickedSoundGrid).text(ClickedSoundRow, SoundNameCol)
            + QStringLiteral(" no longer exists. Please check your Sound Files folder."),
        MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Sound Preferences: Play Sound File"));
}

// Returns false when the settings could not be stored. The error is logged, and the change flag
// and Save button stay as they were, so the user can try again.
bool frmSettingsSound::save()
{
    SoundSwitches switches;
    switches.MiscSounds = chkMiscSounds->isChecked();
    switches.GameSounds = chkGamePlaySounds->isChecked();
    switches.UserGamePlaySounds = chkUserGameSounds->isChecked();
    switches.BetweenInningsSounds = chkBetweenInnSounds->isChecked();
    switches.BetweeInnRandom = chkSoundsRandom->isChecked();
    if (cmbAnthemDuration->currentIndex() >= 0)
        switches.AnthemDuration = cmbAnthemDuration->currentIndex();
    if (cmbSoundDuration->currentIndex() >= 0)
        switches.SoundDuration = cmbSoundDuration->currentIndex();
    if (const auto error = SaveSoundSettings(program_, switches, grids_)) {
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmSettingsSound"), QStringLiteral("SaveSoundSettings")),
            error->number(), error->message());
        return false;
    }
    SoundsChanged = false;
    cmdSave->setEnabled(false);
    return true;
}

void frmSettingsSound::saveClicked()
{
    if (save())
        leave();
}

void frmSettingsSound::cancelClicked()
{
    if (SoundsChanged) {
        const MsgAnswer answer = askToSaveChanges(program_, QStringLiteral("Sound Preferences have changed"), Title);
        // Yes leaves only if the save succeeds, No leaves and drops the changes with the window,
        // and any other answer keeps it open.
        if (answer == MsgAnswer::Yes) {
            if (save())
                leave();
            return;
        }
        if (answer != MsgAnswer::No)
            return;
    }
    leave();
}

void frmSettingsSound::leave()
{
    SoundsChanged = false;
    // Closing schedules the deletion for the event loop instead of doing it at once, so program_
    // can still be read below.
    close();
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
}
