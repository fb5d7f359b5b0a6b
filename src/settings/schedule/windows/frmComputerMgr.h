// The computer manager's settings: a team's seven tendencies set by hand, another team chosen,
// and the team's computer manager generated with the chosen parts.
#pragma once

#include "charts/manager/ManagerOptions.h"

#include <QWidget>

#include <array>
#include <functional>

class CommandButton;
class QCheckBox;
class QComboBox;
class QLabel;
struct Program;

// Opened modeless by the team screen for program.roster's current team; left only through
// Cancel (or Esc), which makes the team of the opening current again and calls `returnToTeam`
// with whether that team's computer manager was generated meanwhile.
class frmComputerMgr : public QWidget {
    Q_OBJECT
public:
    frmComputerMgr(Program& program, std::function<void(bool generated)> returnToTeam, QWidget* parent = nullptr);

    QLabel* const Label2;
    QComboBox* const cmbBunting;
    QComboBox* const cmbStealing;
    QComboBox* const cmbRunning;
    QComboBox* const cmbPinchHit;
    QComboBox* const cmbPinchRun;
    QComboBox* const cmbRelief;
    QComboBox* const cmbDefSubs;
    QLabel* const lblAnother;
    QComboBox* const cmbTeams;
    QLabel* const lblGenerate;
    QCheckBox* const chkIgnoreInactive;
    QCheckBox* const chkGenLineups;
    QCheckBox* const chkIncludeDH;
    QCheckBox* const chkNoDH;
    QCheckBox* const chkDHAndNoDH;
    QCheckBox* const chkGenDepth;
    QCheckBox* const chkGenStarters;
    QCheckBox* const chkGenRelievers;
    QCheckBox* const chkGenClosers;
    QCheckBox* const chkGenBasedOnUsage;
    CommandButton* const chkSave;
    CommandButton* const chkGenerateMgr;
    CommandButton* const chkCancel;

    bool changed() const { return CompMgrChanged; }
    const ManagerTendencies& tendencies() const { return tendencies_; }

private:
    std::array<QComboBox*, 7> combos() const;
    bool LoadCompMgrTeam();
    void LoadComputerManager();
    void FillTendencyCombos();
    void LoadCompMgrTeamList();
    void ShowUsageOption();
    bool SaveComputerManager();
    // Asks whether to save a change: false when the user stays.
    bool confirmLeaving(const QString& title);
    void setChanged(bool changed);
    void tendencyChosen(int field, int index);
    void lineupKindClicked(QCheckBox* box);
    void teamChosen(int index);
    void generateClicked();
    void cancelClicked();
    void warn(const QString& text, const QString& title);

    Program& program_;
    std::function<void(bool)> returnToTeam_;
    QString OpenedTeamID;
    qint32 openedTeamIdx_ = 0;
    QString CompMgrTeamName;
    ManagerTendencies tendencies_;
    bool CompMgrChanged = false;
    bool FillingTeams = false;
    bool generatedOpenedTeam_ = false;
};
