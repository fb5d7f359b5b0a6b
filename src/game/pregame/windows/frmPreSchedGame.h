// The scheduled-games window: the season's schedule by day, a game picked with its six manager
// roles and started on the lineup window, or every unplayed game through it played by the
// computer one game at a time while the window stays responsive.
#pragma once

#include "game/pregame/GameStart.h"
#include "game/pregame/ScheduleList.h"
#include "game/pregame/windows/ManagerRoleFrames.h"
#include "game/pregame/windows/PreGameLinks.h"
#include "ui/controls/frmProgress2.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <memory>

class CommandButton;
class GridView;
class QCalendarWidget;
class QCheckBox;
class QLabel;
class SeasonRunner;
struct Program;

class frmPreSchedGame : public QWidget {
    Q_OBJECT
public:
    // Opened by the main menu, which it shows again when it closes.
    explicit frmPreSchedGame(Program& program, PreGameLinks links = {}, QWidget* parent = nullptr);
    ~frmPreSchedGame() override;

    // The schedule editor closed: the schedule and teams read again, the day listed, the window
    // shown and enabled.
    void returnFromEditor();

    // The game chosen in the grid, as the game buttons read it.
    const SelectedGame& selection() const { return selected_; }
    // Whether a play-to run is under way.
    bool playToRunning() const { return runner_ != nullptr; }
    int playToGamesPlayed() const { return runGames_; }

    QLabel* const lblLineupInfo;
    QLabel* const lblResultsMsg;
    QCalendarWidget* const Calendar;
    GridView* const grdSched;
    CommandButton* const cmdEditSched;
    ManagerRoleFrames roles;
    QCheckBox* const chkQuickPlayMinimized;
    QLabel* const lblQuickPlayMinimized;
    CommandButton* const cmdQuitQuickPlay;
    CommandButton* const chkPlayTo;
    CommandButton* const chkNext;
    CommandButton* const chkHostInternet;
    CommandButton* const cmdCancel;
    QPointer<frmProgress2> progress; // the run's progress window while a run is under way

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // frmPreSchedGame.cpp
    void layOut();
    void connectControls();
    // Runs the handler; an error is reported and answers false.
    bool guarded(const char* procedure, const std::function<void()>& handler);
    void load();
    // The title and the editor button of the season's mode: a set-up through the editor turns the
    // season into a tournament while this window waits.
    void showModeCaptions();
    void readSchedule();
    // The calendar on the first game to play of the list as it stands, without reading it again.
    void startFromList();
    void listDay();
    // The role frames and the game buttons off until a game of the day shown is picked.
    void waitForAGame();
    void fitTeamColumns();
    void widenBy(int pixels);
    void relistDay();
    void showCounter();
    void grdSched_Click(int row);
    void grdSched_MouseMove(int row, int col);
    void grdSched_DblClick(int row);
    void chkNext_Click();
    void chkHostInternet_Click();
    void cmdEditSched_Click();
    void offerTourneySetup();
    bool editLinkAvailable() const;
    void cmdCancel_Click();
    void refuse(const PreGameRefusal& refusal);
    PreGameContext context();
    // What the season's journal could not write told, with the choice to discard its damaged
    // entries: whether a game may be played.
    bool journalAllowsPlay();
    void leaveForGame();

    // frmPreSchedGamePlayTo.cpp
    void chkPlayTo_Click();
    void startRun();
    void playToStep();
    void showGameProgress();
    void nameGameInProgress();
    void endRun();
    void setRunControls(bool running);

    Program& program_;
    PreGameLinks links_;
    SelectedGame selected_;
    ManagerRoles savedRoles_; // the roles when the window opened
    ScheduleStart start_;
    int SelRow = 0;
    std::unique_ptr<SeasonRunner> runner_;
    int runGames_ = 0;
    // When a run last showed its games in the list and last painted its progress window: at most
    // every links_.playToShowEveryMs, however fast the games go.
    QElapsedTimer listShown_;
    QElapsedTimer progressShown_;
    bool leaving_ = false; // closed for a game: the main menu is not shown again
};
