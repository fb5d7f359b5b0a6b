// The exhibition-game window: any two of the season's teams in any ballpark, the six manager
// roles, and Next to the lineup window; a saved exhibition game offered for resuming.
#pragma once

#include "game/pregame/GameStart.h"
#include "game/pregame/ListFamilies.h"
#include "game/pregame/windows/ManagerRoleFrames.h"
#include "game/pregame/windows/PreGameLinks.h"

#include <QWidget>

#include <vector>

class CommandButton;
class QComboBox;
class QLabel;
struct Program;

class frmPreExGame : public QWidget {
    Q_OBJECT
public:
    // Opened by the main menu, which it shows again when it closes.
    explicit frmPreExGame(Program& program, PreGameLinks links = {}, QWidget* parent = nullptr);

    // The resume offer of a saved exhibition game, made each time the window becomes active.
    void offerSavedGame();

    QLabel* const lblLineupInfo;
    QLabel* const lblVisitors;
    QComboBox* const cmbVisitorTeam;
    QLabel* const lblHome;
    QComboBox* const cmbHomeTeam;
    QLabel* const lblParks;
    QComboBox* const cmbParks;
    ManagerRoleFrames roles;
    CommandButton* const cmdNext;
    CommandButton* const cmdHostInternet;
    CommandButton* const cmdCancel;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void connectControls();
    // Runs the handler; an error is reported and answers false.
    bool guarded(const char* procedure, const std::function<void()>& handler);
    void load();
    void teamChosen(Side side, int index);
    void cmbParks_Click(int index);
    void cmdNext_Click();
    void cmdHostInternet_Click();
    PreGameContext context();
    void leaveForGame();

    Program& program_;
    PreGameLinks links_;
    ManagerRoles savedRoles_;
    std::vector<ComboEntry> teams_;
    std::vector<ComboEntry> parks_;
    bool SavedExhibitionFound = false;
    bool ParkListLoading = false;
    bool offering_ = false;
    bool leaving_ = false;
};
