// The year effect editor: one year effect of ZOLTYears at a time, its baseline era, name, year,
// six factors and defensive adjustment, its effect chart filled from a palette of codes, new year
// effects and saves.
#pragma once

#include "charts/effects/EffectSummary.h"
#include "charts/effects/EffectTargets.h"
#include "platform/forms/ChartStripView.h"
#include "settings/parks/EntryRefusal.h"
#include "settings/parks/windows/EffectEditorParts.h"
#include "settings/parks/windows/EffectPaletteDrops.h"
#include "state/gamedata/BaselineAverages.h"
#include "state/gamedata/YearEffectData.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class ChartPaletteView;
class CommandButton;
class QComboBox;
class QLabel;
class QLineEdit;
struct YearEntries;
struct Program;

// Shown modeless by the main menu, which disables itself; left only through Cancel (or Esc),
// back to the main menu.
class frmYearEffectEditor : public QWidget {
    Q_OBJECT
public:
    explicit frmYearEffectEditor(Program& program, QWidget* parent = nullptr);

    bool yearEffectChanged() const { return YearEffectChanged; }
    bool newYearEffect() const { return NewYearEffect; }
    // The row the shown year effect is saved into; nothing for one not yet stored.
    std::optional<std::int16_t> shownEraID() const { return shownEraID_; }
    const YearEffectData& shownEra() const { return era_; }
    const BaselineAverages& baseline() const { return baseline_; }
    const EffectSummary& summary() const { return summary_; }

    QLabel* const Label2;
    QComboBox* const cmbEra1;
    QComboBox* const cmbNormalize;
    QLabel* const lblYearEff;
    QLabel* const lbl1BVar;
    QLabel* const lbl2BVar;
    QLabel* const lbl3BVar;
    QLabel* const lblHRVar;
    QLabel* const lblHitVar;
    QLabel* const lblSOVar;
    QLabel* const lblAutoOutVar;
    QLineEdit* const txt1BRate;
    QLineEdit* const txt2BRate;
    QLineEdit* const txt3BRate;
    QLineEdit* const txtHRRate;
    QLineEdit* const txtHitRate;
    QLineEdit* const txtSOAdj;
    QLineEdit* const txtDefAdj;
    CommandButton* const cmdEffects;
    CommandButton* const cmdOriginal;
    QLineEdit* const txtName;
    QLineEdit* const txtYear;
    CommandButton* const cmdSave;
    CommandButton* const cmdCreate;
    CommandButton* const cmdCancel;
    QLabel* const lblAdjusters;
    ChartPaletteView* const grdAdjusters;
    ChartStripView* const grdYearEffectChart;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    std::array<QLineEdit*, 9> textFields() const;
    YearEntries entries() const;
    void showEntries(const YearEntries& entries);

    void LoadYearEffectCombo();
    void LoadNormalizationCombo();
    void setEntriesEnabled(bool enabled);
    void EnableYearEffectButtons();
    void setChanged(bool changed);
    bool refused(const std::optional<EntryRefusal>& refusal);

    void eraChosen(int index);
    void normalizeChosen(int index);
    void ShowYearEffects();
    void showFactors();
    void computeTargets(EffectOccasion occasion);
    void BuildYearAdjusters();
    void CountEffectCells();
    void ShowVarianceLines();

    void cancelClicked();
    bool saveShownEra(bool checked);
    void createClicked();
    void originalClicked();
    void effectsClicked();

    void codeDropped();

    effecteditor::SavePrompt askToSave();

    Program& program_;
    YearEffectData era_;
    BaselineAverages baseline_;
    std::optional<std::int16_t> shownEraID_;
    EffectSummary summary_;
    EffectPaletteDrops drops_;
    bool NewYearEffect = false;
    bool YearEffectChanged = false;
    bool IgnoreNormalizeClick = false;
};
