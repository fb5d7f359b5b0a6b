// The sound preferences window: the sound switches, the two durations, and the sound file of
// every program sound, play-list slot and game event, set by dragging a file name onto a row.
#pragma once

#include "settings/sound/SaveSoundSettings.h"
#include "settings/sound/SoundGrids.h"

#include <QWidget>

#include <array>

class CommandButton;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
struct Program;

// Shown modeless by the main menu, which disables itself; left only through Save Changes and
// Cancel, both of which return to the main menu.
class frmSettingsSound : public QWidget {
    Q_OBJECT
    // First, so that the grid views can show it as they are made.
    SoundGrids grids_;

public:
    explicit frmSettingsSound(Program& program, QWidget* parent = nullptr);
    ~frmSettingsSound() override;

    bool soundsChanged() const { return SoundsChanged; }
    // The grid shown for each SoundGrid, in that order.
    GridView* gridView(SoundGrid which) const;

    QLabel* const Label2;
    GridView* const grdSounds;
    GridView* const grdBetweenInnings;
    GridView* const grdVisitorSounds;
    GridView* const grdHomeSounds;
    QListWidget* const FileList;
    QPushButton* const imgPlay;
    QPushButton* const imgStop;
    CommandButton* const cmdSave;
    CommandButton* const cmdCancel;
    QCheckBox* const chkMiscSounds;
    QCheckBox* const chkGamePlaySounds;
    QCheckBox* const chkUserGameSounds;
    QCheckBox* const chkBetweenInnSounds;
    QCheckBox* const chkSoundsRandom;
    QComboBox* const cmbAnthemDuration;
    QComboBox* const cmbSoundDuration;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    void FillDurationLists();
    void ShowSoundSwitches();
    void soundsChanged_();
    // A file name picked in the list and released over a grid row.
    void fileReleased(QPoint globalPos);
    void removeRowSound(SoundGrid which);
    void playClicked();
    void saveClicked();
    void cancelClicked();
    bool save();
    void leave();

    Program& program_;
    QString pickedFile_;
    SoundGrid ClickedSoundGrid = SoundGrid::Sounds;
    int ClickedSoundRow = 0;
    bool SoundsChanged = false;
};
