// The import's finish page: a year effect for each league, the generation options and Finish,
// which completes the season and ends the import.
#pragma once

#include "transfer/lahman/import/FinishOptions.h"
#include "transfer/lahman/windows/LahmanPage.h"

#include <QString>

#include <array>

class LahmanWizard;
class QComboBox;
class QFrame;
class SeasonBuild;

// The page has no Cancel and no close box: Finish is the only way on.
class frmLahmanImport5 : public LahmanPage {
    Q_OBJECT
public:
    frmLahmanImport5(LahmanWizard& wizard, SeasonBuild& build, const QString& teamsText);

    QLabel* const lblHeading;
    QLabel* const lblTeams;
    QFrame* const Frame1;
    std::array<QLabel*, 3> lblEra{};
    std::array<QComboBox*, 3> cmbEra{}; // cmbEra1 .. cmbEra3
    QCheckBox* chkAlign = nullptr;
    QCheckBox* chkAssignImages = nullptr;
    QCheckBox* chkGenRatings = nullptr;
    QCheckBox* chkGenLRSplits = nullptr;
    QCheckBox* chkRetro = nullptr;
    QLabel* lblRetro = nullptr;
    QCheckBox* chkRandomDoNotSplit = nullptr;
    QLineEdit* txtLHBvsLHP = nullptr;
    QLineEdit* txtRHBvsLHP = nullptr;
    QCheckBox* chkGenBatterPitcherCells = nullptr;
    QLineEdit* txtPAFactor = nullptr;
    QLineEdit* txtPitcherOut = nullptr;
    QCheckBox* chkGenComputerMgr = nullptr;
    QCheckBox* chkNoDH = nullptr;
    QCheckBox* chkIncludeDH = nullptr;
    QCheckBox* chkDHAndNoDH = nullptr;
    QCheckBox* chkGenBasedOnUsage = nullptr;
    CommandButton* const cmdFinish;

    // The page's entries as the checks and the finish read them.
    FinishOptions currentOptions() const;
    // The entries with the names of the year effects chosen, to be shown again on the page of
    // another import of the same choices.
    struct Choices {
        FinishOptions options;
        std::array<QString, 3> eraNames;
    };
    Choices choices() const;
    void showChoices(const Choices& chosen);

private:
    void buildOptions();
    // A small box with its caption in a label of its own beside it.
    QCheckBox* option(const QString& name, const QString& caption, int left, int top, int width, bool ticked);
    QLineEdit* numberBox(const QString& name, const QString& caption, int left, int top, const QString& text);
    void LoadYearEffectLists();
    void eraChosen(int slot, int index);
    void lineupTypeClicked(QCheckBox* clicked);
    // The seven checks, then the finish sequence; the button does nothing until it is over.
    void finishClicked();

    LahmanWizard& wizard_;
    SeasonBuild& build_;
    std::array<qint32, 3> LeagueEraID{};
    std::array<double, 3> SlotPAFactor{};
    GenerationInputs inputs_;
    bool finishing_ = false;
};
