// The ballpark editor: one park of ZOLTBallparks at a time, its general data, dimensions, factors
// and adjustments, its effect chart filled from a palette of codes, its picture with fourteen
// field markers, new parks and saves.
#pragma once

#include "charts/effects/EffectSummary.h"
#include "platform/forms/ChartStripView.h"
#include "settings/parks/EntryRefusal.h"
#include "settings/parks/windows/EffectEditorParts.h"
#include "settings/parks/windows/EffectPaletteDrops.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/BaselineAverages.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class ChartPaletteView;
class CommandButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
struct ParkEntries;
struct Program;

struct ParkEditorLinks {
    // The way back when the team settings window opened the editor; empty: the main menu.
    std::function<void()> returnToOpener;
};

// Shown modeless; program.flags.ParkEditorFromTeamInfo tells whether the team settings window
// opened it on program.pregame.GameParkID. Left only through Cancel (or Esc).
class frmSettingsPark : public QWidget {
    Q_OBJECT
public:
    explicit frmSettingsPark(Program& program, ParkEditorLinks links = {}, QWidget* parent = nullptr);

    bool parkChanged() const { return ParkChanged; }
    bool newParkMode() const { return NewParkMode; }
    // The row the shown park is saved into; nothing for a park not yet stored.
    std::optional<std::int16_t> shownParkID() const { return shownParkID_; }
    const BallparkData& shownPark() const { return park_; }
    const EffectSummary& summary() const { return summary_; }

    // A field marker (by its row of fieldMarkers()) let go at a point of the picture, in twips.
    void dropMarker(int marker, QPoint twipsInPicture);
    // A picture of the picture list chosen, by its file name.
    void choosePicture(const QString& fileName);

    QLabel* const Label2;
    QComboBox* const cmbParks;
    CommandButton* const cmdImage;
    QListWidget* const FileList;
    QLabel* const lblParkEff;
    QLabel* const lbl1BVar;
    QLabel* const lbl2BVar;
    QLabel* const lbl3BVar;
    QLabel* const lblHRVar;
    QLabel* const lblHitVar;
    QLabel* const lblAutoOutVar;
    QLineEdit* const txt1BRate;
    QLineEdit* const txt2BRate;
    QLineEdit* const txt3BRate;
    QLineEdit* const txtHRRate;
    QLineEdit* const txtHitRate;
    QLineEdit* const txtDefAdj;
    QLineEdit* const txtPitcherTiredAdj;
    QLineEdit* const txt2ndWindAdj;
    CommandButton* const cmdEffects;
    CommandButton* const cmdOriginal;
    QLineEdit* const txtName;
    QLineEdit* const txtLoc;
    QLineEdit* const txtYear;
    QLineEdit* const txtCap;
    QLineEdit* const txtLFFence;
    QLineEdit* const txtCFFence;
    QLineEdit* const txtRFFence;
    QLineEdit* const txtLFGap;
    QLineEdit* const txtRFGap;
    CommandButton* const cmdSave;
    CommandButton* const cmdCancel;
    CommandButton* const cmdCreate;
    QLabel* const lblAdjusters;
    ChartPaletteView* const grdAdjusters;
    ChartStripView* const grdParkChart;
    QLabel* const aicPark;
    QLabel* const lblDragLabels;
    QLabel* const lblNoImage;
    QLabel* const lblBallPark;
    std::array<QLabel*, 14> markers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    std::array<QLineEdit*, 17> textFields() const;
    ParkEntries entries() const;
    void showEntries(const ParkEntries& entries);

    void LoadBallparkList();
    void DisableParkFields() { setParkFieldsEnabled(false); }
    void EnableParkFields();
    void setParkFieldsEnabled(bool enabled);
    void setChanged(bool changed);
    bool refused(const std::optional<EntryRefusal>& refusal);

    void parkChosen(int index);
    void showChosenPark();
    void ShowParkEffects();
    void ShowVarianceLines();
    void CountEffectCells();
    void ShowParkImage();
    void PlaceParkMarkers();
    void showMarkers(bool shown);

    void cancelClicked();
    void saveClicked();
    bool saveShownPark(bool checked);
    void createClicked();
    void originalClicked();
    void effectsClicked();
    void imageClicked();

    void codeDropped();

    // Asks whether to save the changes; Yes saves after the checks (a refused entry stays on
    // screen and counts as Cancel).
    effecteditor::SavePrompt askToSave();
    void leave();

    Program& program_;
    ParkEditorLinks links_;
    BallparkData park_;
    BaselineAverages baseline_;
    std::optional<std::int16_t> shownParkID_;
    EffectSummary summary_;
    EffectPaletteDrops drops_;
    int pickedMarker_ = -1;
    bool NewParkMode = false;
    bool ParkChanged = false;
    bool LoadingParkList = false;
    bool fromTeamInfo_ = false;
};
